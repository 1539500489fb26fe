/*
 * Keeps the books of a running interactor: its state, its raised priority and its windows'
 * requests for mouse moves. A start that enters the running state raises both, and the stop or
 * abort that ends it takes both back; the tests of the stored state keep these steps paired. Each
 * method is a plain function, wrapped in a registered object that an exported constant points to.
 * The move requests spread from the owner's window to all windows or to those of listed objects,
 * as the interactor's slots say.
 */
#include "interactors/core/state_methods.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/window_moves.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"

namespace {

// Lets a Set succeed whether the slot is already there or has to be made.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr float priority_step = 100.0f;

// The stored state as it is, a missing slot read as waiting.
int Stored_State(const Qv_Object& interactor) {
  const Qv_Value& value = Qv_Quiet_Slot(interactor, INTERNAL_CURRENT_STATE);
  return value.Type() == Qv_INT_ID ? static_cast<int>(value) : Qv_INTER_WAITING;
}

// Outside counts as running too, because the raised priority and the move requests last until the
// stop or abort.
bool Running(const Qv_Object& interactor) {
  const int state = Stored_State(interactor);
  return state == Qv_INTER_RUNNING || state == Qv_INTER_RUNNING_OUTSIDE;
}

void Set_State(const Qv_Object& interactor, Qv_Inter_State state) {
  interactor.Set(INTERNAL_CURRENT_STATE, static_cast<int>(state), create_or_set);
}

void Trace(const Qv_Object& interactor, const char* text) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << std::endl;
}

void Trace(const Qv_Object& interactor, const char* text, const Qv_Object& object) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << object << std::endl;
}

void inter_start_method(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Trace(interactor, "Interactor starting over ", object);
  // An interactor that is not continuous is finished with its start: it stays waiting, with no
  // priority raised and no moves requested, so there is nothing for a stop to undo.
  if (!Qv_Quiet_Bool(interactor, CONTINUOUS)) {
    Set_State(interactor, Qv_INTER_WAITING);
    return;
  }
  // A repeated start must not raise the priority by a second 100 or request the moves twice, since
  // one stop takes back only one of each.
  if (Stored_State(interactor) == Qv_INTER_RUNNING) return;
  Set_State(interactor, Qv_INTER_RUNNING);
  Qv_Inter_Shift_Priority(interactor, false, true);
  Qv_Inter_Want_Moves(interactor, true);
}

void inter_running_method(Qv_Object interactor, Qv_Object object, Qv_Object,
                          const Qv_Input_Event&) {
  Trace(interactor, "Interactor running over ", object);
}

void inter_outside_method(Qv_Object interactor, Qv_Object, Qv_Object, const Qv_Input_Event&) {
  Trace(interactor, "Interactor outside");
  // Only the state changes. Priority and move requests stay, so the interactor still gets the
  // events that show the pointer coming back.
  Set_State(interactor, Qv_INTER_RUNNING_OUTSIDE);
}

void inter_back_inside_method(Qv_Object interactor, Qv_Object object, Qv_Object,
                              const Qv_Input_Event&) {
  Trace(interactor, "Interactor back inside over ", object);
  Set_State(interactor, Qv_INTER_RUNNING);
}

void inter_stop_method(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  // The validity test comes first because the state is read from the interactor. Without the
  // running test, a stop after a start that was not continuous would take off 100 that was never
  // added.
  if (!interactor.Valid() || !Running(interactor)) return;
  Trace(interactor, "Interactor stop over ", object);
  Set_State(interactor, Qv_INTER_WAITING);
  Qv_Inter_Shift_Priority(interactor, true, false);
  Qv_Inter_Want_Moves(interactor, false);
}

void inter_outside_stop_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                               const Qv_Input_Event& event) {
  Trace(interactor, "Interactor outside STOP");
  // State, priority and moves are not touched here, so the method in the slot has to reach the
  // generic abort for them to be restored.
  const Qv_Inter_Internal_Method abort(interactor.Get(INTERNAL_INTER_ABORT_METHOD));
  abort(interactor, object, window, event);
}

void inter_abort_method(Qv_Object interactor, Qv_Object, Qv_Object, const Qv_Input_Event&) {
  Trace(interactor, "Interactor aborting");
  // A second abort finds the state no longer running and changes nothing, which keeps the priority
  // from sinking by another 100.
  if (!Running(interactor)) return;
  Set_State(interactor, Qv_INTER_ABORTED);
  Qv_Inter_Shift_Priority(interactor, true, false);
  Qv_Inter_Want_Moves(interactor, false);
}

using State_Wrapper = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
// Objects in one source file are initialised from top to bottom, so the wrappers must stay above
// the constants that take their addresses.
State_Wrapper inter_start_wrapper(inter_start_method, "Qv_Inter_Start_Method");
State_Wrapper inter_running_wrapper(inter_running_method, "Qv_Inter_Running_Method");
State_Wrapper inter_outside_wrapper(inter_outside_method, "Qv_Inter_Outside_Method");
State_Wrapper inter_back_inside_wrapper(inter_back_inside_method, "Qv_Inter_Back_Inside_Method");
State_Wrapper inter_stop_wrapper(inter_stop_method, "Qv_Inter_Stop_Method");
State_Wrapper inter_outside_stop_wrapper(inter_outside_stop_method,
                                         "Qv_Inter_Outside_Stop_Method");
State_Wrapper inter_abort_wrapper(inter_abort_method, "Qv_Inter_Abort_Method");

// Walks the tree of instances below the prototype, which itself is not asked. A hidden window or
// one without an owner is passed over, yet its own instances are still visited.
void Windows_Want_Moves(const Qv_Object& prototype, bool want) {
  Qv_Instance_Iterator instances(prototype);
  for (instances.Move_First(); !instances.Past_End(); instances.Move_Next()) {
    const Qv_Object window = instances.Get();
    if (Qv_Quiet_Bool(window, VISIBLE) && Qv_Quiet_Object(window, OWNER).Valid()) {
      Qv_Window_Want_Moves(window, want);
    }
    Windows_Want_Moves(window, want);
  }
}

int set_old_owner_to_me(const Qv_Object& self) {
  const Qv_Value& value = self.Get(COMMAND, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  // A value of object type may still be null, with payload 0, so both tests come before the Set.
  if (!Qv_Object::Value_Is_Object(value) || value.Payload() == 0) return 0;
  Qv_Object(value).Set(SAVED_OLD_OWNER, self, create_or_set);
  return 1;
}

}  // namespace

const Qv_Inter_Internal_Method Qv_Inter_Start_Method(&inter_start_wrapper);
const Qv_Inter_Internal_Method Qv_Inter_Running_Method(&inter_running_wrapper);
const Qv_Inter_Internal_Method Qv_Inter_Outside_Method(&inter_outside_wrapper);
const Qv_Inter_Internal_Method Qv_Inter_Back_Inside_Method(&inter_back_inside_wrapper);
const Qv_Inter_Internal_Method Qv_Inter_Stop_Method(&inter_stop_wrapper);
const Qv_Inter_Internal_Method Qv_Inter_Outside_Stop_Method(&inter_outside_stop_wrapper);
const Qv_Inter_Internal_Method Qv_Inter_Abort_Method(&inter_abort_wrapper);

const Qv_Formula Qv_Set_Old_Owner_To_Me(set_old_owner_to_me, "Qv_Set_Old_Owner_To_Me");

// Works on the present PRIORITY and keeps no copy of the old one: 1 becomes 101 at the start and 1
// again at the stop. With both flags the value stays the same.
void Qv_Inter_Shift_Priority(const Qv_Object& interactor, bool lower, bool raise) {
  float priority = static_cast<float>(interactor.Get(PRIORITY));
  if (lower) priority -= priority_step;
  if (raise) priority += priority_step;
  interactor.Set(PRIORITY, priority, create_or_set);
}

void Qv_Inter_Want_Moves(const Qv_Object& interactor, bool want) {
  const Qv_Object owner = Qv_Quiet_Object(interactor, OWNER);
  if (!owner.Valid()) return;
  const Qv_Object window = Qv_Quiet_Object(owner, WINDOW);
  Qv_Window_Want_Moves(window, want);
  // MULTI_OWNERS is consulted only when ALL_WINDOWS is zero or missing. The windows are worked out
  // afresh at each call, so these slots and OWNER must be the same at stop as at start for
  // requests and releases to match.
  Qv_Value value = Qv_Quiet_Slot(interactor, ALL_WINDOWS);
  if (!value.Is_Nonzero()) value = Qv_Quiet_Slot(interactor, MULTI_OWNERS);
  const Qv_ID_Tag type = value.Type();
  if ((type == Qv_BOOL_ID || type == Qv_INT_ID || type == Qv_LONG_ID) && value.Is_Nonzero()) {
    Qv_All_Windows_Want_Moves(want);
  } else if (type == Qv_VALUE_LIST_ID) {
    // The owner's window is passed along to be left out, as it was already asked above.
    Qv_Listed_Windows_Want_Moves(value, window, want);
  }
}

void Qv_All_Windows_Want_Moves(bool want) {
  if (Qv_Window.Valid()) Windows_Want_Moves(Qv_Window, want);
}

void Qv_Listed_Windows_Want_Moves(const Qv_Value& objects, const Qv_Object& window, bool want) {
  Qv_Value_List list(objects);
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    const Qv_Value& item = list.Get();
    // Items that are not objects, or whose object has been destroyed, are passed over. Two listed
    // objects in the same other window ask it twice, on request and on release alike.
    if (!Qv_Object::Value_Is_Object(item) || !Qv_Object(item).Valid()) continue;
    const Qv_Object listed_window = Qv_Quiet_Object(Qv_Object(item), WINDOW);
    if (listed_window != window) Qv_Window_Want_Moves(listed_window, want);
  }
}
