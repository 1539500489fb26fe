/*
 * Drives interactors by calling their state methods directly with an event built here, without the
 * priority walk of the dispatch. Start and stop first complete a missing window and point from the
 * object and store what they settled in the interactor's slots, so that the method finds them
 * there. A start method is called only from state 0, a stop or abort method only from any other
 * state.
 */
#include "interactors/dispatch/explicit_operations.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/window/window_update.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_machine.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/values/shared_string.h"
#include "windows_layer/input/input_event.h"

namespace {

void Trace_Explicit(const char* what, const Qv_Object& interactor, const char* after = "") {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) std::cout << what << interactor << after << std::endl;
}

// Completes a missing window, and then the point, from the object.
void Complete_Window_And_Point(const Qv_Object& object, Qv_Object& window, int& x, int& y) {
  // With a valid window the caller's point is kept. Without one, the caller's x and y are
  // overwritten from the object; with no object either, all three stay as passed.
  if (window.Valid() || !object.Valid()) return;
  window = Qv_Quiet_Object(object, WINDOW);
  if (!window.Valid() || !Qv_Convert_Coordinates(object, 0, 0, window, x, y)) {
    x = Qv_Quiet_Int(object, LEFT);
    y = Qv_Quiet_Int(object, TOP);
  }
}

// The ABORT_WHEN character when the slot holds exactly one, else code 0.
Qv_Input_Char Abort_Character(const Qv_Object& interactor) {
  // A value of any other type, such as a list of several characters, falls through to the default
  // character, as does a string without a payload.
  const Qv_Value& value = Qv_Quiet_Slot(interactor, ABORT_WHEN);
  if (value.Type() == Qv_Input_Char_Type()) return Qv_Input_Char(value);
  if (value.Type() == Qv_STRING_ID && value.Payload() != 0) {
    return Qv_Input_Char(Qv_String(value).Text(), false);
  }
  return Qv_Input_Char();
}

}  // namespace

void Qv_Inter_Update_Now() {
  // The queued demons run first, so that what they change is part of the display update.
  if (!Qv_Graphics_Demon_Queue.Is_Empty()) Qv_Graphics_Demon_Queue.Invoke();
  Qv_Update_Display();
}

void Qv_Explicit_Start(const Qv_Object& interactor, const Qv_Object& start_object,
                       const Qv_Input_Char& character, const Qv_Object& window, int x, int y,
                       bool update) {
  if (Qv_Get_Inter_State(interactor) != 0) return;
  Trace_Explicit("Explicitly Starting ", interactor);
  Qv_Trace_If_Next_Interactor(interactor);
  const Qv_Object object = start_object.Valid() ? start_object : Qv_Quiet_Object(interactor, OWNER);
  Qv_Object event_window = window;
  Complete_Window_And_Point(object, event_window, x, y);
  // These slots are filled before the start method is called, so code that it runs can read the
  // object, character and point of this start.
  interactor.Set(WINDOW, event_window);
  interactor.Set(START_OBJECT, object);
  interactor.Set(CURRENT_OBJECT, object);
  interactor.Set(START_CHAR, character.Pack_As_Value());
  interactor.Set(FIRST_X, x);
  interactor.Set(FIRST_Y, y);
  const Qv_Input_Event event{character, x, y, nullptr, 0};
  Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_START_METHOD, object, event_window, event);
  if (update) Qv_Inter_Update_Now();
}

void Qv_Explicit_Stop(const Qv_Object& interactor, const Qv_Object& stop_object,
                      const Qv_Input_Char& character, const Qv_Object& window, int x, int y,
                      bool update) {
  if (Qv_Get_Inter_State(interactor) == 0) {
    Trace_Explicit("Explicitly stopping Interactor ", interactor, " but it is not running");
    return;
  }
  Trace_Explicit("Explicitly Stopping ", interactor);
  Qv_Object object = stop_object;
  // A given object replaces CURRENT_OBJECT; otherwise the stored one is used and the slot is left
  // as it is.
  if (object.Valid()) {
    interactor.Set(CURRENT_OBJECT, object);
  } else {
    object = Qv_Quiet_Object(interactor, CURRENT_OBJECT);
  }
  Qv_Object event_window = window;
  Complete_Window_And_Point(object, event_window, x, y);
  interactor.Set(WINDOW, event_window);
  const Qv_Input_Event event{character, x, y, nullptr, 0};
  Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_STOP_METHOD, object, event_window, event);
  if (update) Qv_Inter_Update_Now();
}

void Qv_Explicit_Abort(const Qv_Object& interactor, bool update) {
  if (Qv_Get_Inter_State(interactor) == 0) {
    Trace_Explicit("Explicitly Aborting ", interactor, " but not running");
    // Only the state slot is written here: no abort method is called, and the display is not
    // updated even when update is true.
    interactor.Set(INTERNAL_CURRENT_STATE, 3, Qv_Set_May_Create | Qv_Set_May_Exist);
    return;
  }
  Trace_Explicit("Explicitly Aborting ", interactor);
  // An abort is tied to no place, so the point is (0, 0) and the method gets null objects.
  const Qv_Input_Event event{Abort_Character(interactor), 0, 0, nullptr, 0};
  Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_ABORT_METHOD, Qv_No_Object, Qv_No_Object,
                             event);
  if (update) Qv_Inter_Update_Now();
}
