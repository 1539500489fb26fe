/*
 * Reads an interactor's stored state and repairs it in the slot, so a read can also write.
 */
#include "interactors/core/inter_state.h"

#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object_forward.h"

int Qv_Get_Inter_State(const Qv_Object& interactor) {
  const Qv_Value& value =
      interactor.Get(INTERNAL_CURRENT_STATE, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  // The type test comes first, so only an integer is converted.
  if (value.Type() != Qv_INT_ID || static_cast<int>(value) == Qv_INTER_ABORTED) {
    interactor.Set(INTERNAL_CURRENT_STATE, Qv_INTER_WAITING, Qv_Set_May_Create | Qv_Set_May_Exist);
    return Qv_INTER_WAITING;
  }
  return static_cast<int>(value);
}
