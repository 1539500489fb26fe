/*
 * Drives a mouse drag that moves or grows one object, from button press to release. The handlers
 * for the drag's phases are stored in slots of Qv_Move_Grow_Interactor, and each calls the generic
 * method for its phase as well as its own work. State lives in the interactor's slots: Start fills
 * OLD_VALUE and INTERIM_VALUE, and each later Step recomputes INTERIM_VALUE in place and runs the
 * interim do method with it. Outside, Back_Inside and Abort go back to OLD_VALUE, while Finish
 * hands the last computed place to the do method and command registration. Start must therefore
 * have run before the other handlers.
 */
#include "interactors/move_grow/move_grow_interactor.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/move_grow/move_grow_command.h"
#include "interactors/move_grow/move_grow_do.h"
#include "interactors/move_grow/move_grow_geometry.h"
#include "values_objects/values/enum_type.h"

Qv_Object Qv_Move_Grow_Interactor;

namespace {

// Reads AS_LINE by its stored type: an integer or long of 2 gives true, 0 gives false, a bool
// gives itself, and a value of another type, such as a string, gives false.
bool start_obj_as_line(const Qv_Object& self) {
  // The error flags let this run between interactions: a START_OBJECT that is missing, zero or not
  // an object ends in false at the next check.
  const Qv_Value& start = self.Get(START_OBJECT, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  if (!Qv_Object::Value_Is_Object(start) || start.Payload() == 0) return false;
  const Qv_Value& as_line = Qv_Object(start).Get(AS_LINE, Qv_Quiet_Get);
  if (as_line.Type() == Qv_INT_ID || as_line.Type() == Qv_LONG_ID) return as_line.Is_Nonzero();
  if (as_line.Type() == Qv_BOOL_ID) return static_cast<bool>(as_line);
  return false;
}

// With a null object only the text is written, which suits handlers that have nothing to name.
void Trace(const Qv_Object& interactor, const char* text, const Qv_Object* object = nullptr) {
  if (!Qv_Trace_Is_On_For(interactor)) return;
  std::cout << text;
  if (object != nullptr) std::cout << *object;
  std::cout << std::endl;
}

// Reads the state slot afresh on each call, because a do method run since the last check may have
// changed it.
bool Is_Aborted(const Qv_Object& interactor) {
  return Qv_Quiet_Int(interactor, INTERNAL_CURRENT_STATE) == 3;
}

Qv_Object Command_Of(const Qv_Object& interactor) { return Qv_Quiet_Object(interactor, COMMAND); }

// The place recorded by Start, before the drag changed anything.
Qv_Inter_Location Old_Value(const Qv_Object& interactor) {
  return Qv_Inter_Location::From_Value(interactor.Get(OLD_VALUE));
}

// Runs the do slot along the interactor and its command with the location.
void Run_Do(const Qv_Object& interactor, Qv_Slot_Key key, const Qv_Object& object,
            const Qv_Object& window, const Qv_Input_Event& event,
            const Qv_Inter_Location& location) {
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), key, event.x, event.y, window,
                       event.input_char, object, location);
}

// Ends an interaction. Qv_Move_Grow_Make_Implementation is passed along so that the registration
// can fill in the implementation command for this object and location.
void Finish(const Qv_Object& interactor, const Qv_Object& object, const Qv_Object& window,
            const Qv_Input_Event& event, const Qv_Inter_Location& location) {
  Qv_Inter_Do_And_Register(interactor, Command_Of(interactor), event.x, event.y, window,
                           event.input_char, object, location, Qv_Move_Grow_Make_Implementation);
}

Qv_Inter_Location Step(const Qv_Object& interactor, const Qv_Object& object,
                       const Qv_Object& window, const Qv_Input_Event& event) {
  return Qv_Move_Grow_Interim_Step(interactor, Command_Of(interactor), object, event.x, event.y,
                                   window, event.input_char);
}

// The trace line comes before the permission check, so it appears even for a start that is then
// refused.
void Start(Qv_Object interactor, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Trace(interactor, "Move_Grow starting over ", &object);
  // Moving and growing are refused separately: with GROWING true the object is asked about
  // GROW_INACTIVE, otherwise about MOVE_INACTIVE.
  const Qv_Slot_Key inactive = Qv_Quiet_Bool(interactor, GROWING) ? GROW_INACTIVE : MOVE_INACTIVE;
  // A refusal leaves before the generic start method runs and before OLD_VALUE or INTERIM_VALUE is
  // touched.
  if (!Qv_Inter_Allows_Start(object, inactive, interactor)) return;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_START_METHOD, interactor, object, window, event);
  // Must come before Step, which computes from the OLD_VALUE and attach point chosen here and
  // writes into the INTERIM_VALUE set up here.
  const Qv_Inter_Location start =
      Qv_Move_Grow_Start_Location(interactor, object, event.x, event.y, window);
  interactor.Set(OBJECT_MODIFIED, object, Qv_Set_May_Create | Qv_Set_May_Exist);
  Run_Do(interactor, START_DO_METHOD, object, window, event, start);
  // The start do method can abort the interaction; the object must then not be moved by a first
  // step.
  if (Is_Aborted(interactor)) return;
  const Qv_Inter_Location interim = Step(interactor, object, window, event);
  // Without CONTINUOUS no running or stop events are waited for, so the whole interaction
  // completes on this one event. The state is checked again because the interim do method ran
  // inside Step.
  if (!Qv_Quiet_Bool(interactor, CONTINUOUS) && !Is_Aborted(interactor)) {
    Finish(interactor, object, window, event, interim);
  }
}

// The object parameter is ignored here and in the handlers below: the drag stays with START_OBJECT
// even when the mouse passes over another object.
void Running(Qv_Object interactor, Qv_Object, Qv_Object window, const Qv_Input_Event& event) {
  const Qv_Object object = Qv_Quiet_Object(interactor, START_OBJECT);
  Trace(interactor, "Move_Grow running over ", &object);
  Qv_Call_Generic_State_Method(INTERNAL_INTER_RUNNING_METHOD, interactor, object, window, event);
  Step(interactor, object, window, event);
}

void Outside(Qv_Object interactor, Qv_Object, Qv_Object window, const Qv_Input_Event& event) {
  const Qv_Object object = Qv_Quiet_Object(interactor, START_OBJECT);
  Trace(interactor, "Move_Grow Outside");
  Qv_Call_Generic_State_Method(INTERNAL_INTER_OUTSIDE_METHOD, interactor, object, window, event);
  // INTERIM_VALUE is not reset; Back_Inside recomputes it when the mouse returns.
  Run_Do(interactor, ABORT_DO_METHOD, object, window, event, Old_Value(interactor));
}

void Back_Inside(Qv_Object interactor, Qv_Object, Qv_Object window, const Qv_Input_Event& event) {
  const Qv_Object object = Qv_Quiet_Object(interactor, START_OBJECT);
  Trace(interactor, "Move_Grow back inside over ", &object);
  Qv_Call_Generic_State_Method(INTERNAL_INTER_BACK_INSIDE_METHOD, interactor, object, window,
                               event);
  // Outside ran the abort do method, so the start do method has to run again, with the original
  // place, before the next interim step.
  Run_Do(interactor, START_DO_METHOD, object, window, event, Old_Value(interactor));
  Step(interactor, object, window, event);
}

void Abort(Qv_Object interactor, Qv_Object, Qv_Object window, const Qv_Input_Event& event) {
  const Qv_Object object = Qv_Quiet_Object(interactor, START_OBJECT);
  Trace(interactor, "Move_Grow Aborting");
  Qv_Call_Generic_State_Method(INTERNAL_INTER_ABORT_METHOD, interactor, object, window, event);
  Run_Do(interactor, ABORT_DO_METHOD, object, window, event, Old_Value(interactor));
}

void Stop(Qv_Object interactor, Qv_Object, Qv_Object window, const Qv_Input_Event& event) {
  const Qv_Object object = Qv_Quiet_Object(interactor, START_OBJECT);
  Trace(interactor, "Move_Grow stopping over ", &object);
  // A last step for the release point, so that the final place does not depend on an earlier mouse
  // movement having reached the same point.
  const Qv_Inter_Location final_place = Step(interactor, object, window, event);
  Finish(interactor, object, window, event, final_place);
  // Called last, unlike in the other handlers, so the final do methods and the registration run
  // before the generic stop.
  Qv_Call_Generic_State_Method(INTERNAL_INTER_STOP_METHOD, interactor, object, window, event);
}

// The slots are given the addresses of these wrappers, so they need static lifetime.
const Qv_Registered_Method<Qv_Inter_Internal_Method_Type> start_wrapper(
    Start, "Qv_Move_Grow_Start_Method");
const Qv_Registered_Method<Qv_Inter_Internal_Method_Type> abort_wrapper(
    Abort, "Qv_Move_Grow_Abort_Method");
const Qv_Registered_Method<Qv_Inter_Internal_Method_Type> outside_wrapper(
    Outside, "Qv_Move_Grow_Outside_Method");
const Qv_Registered_Method<Qv_Inter_Internal_Method_Type> back_inside_wrapper(
    Back_Inside, "Qv_Move_Grow_Back_Inside_Method");
const Qv_Registered_Method<Qv_Inter_Internal_Method_Type> running_wrapper(
    Running, "Qv_Move_Grow_Running_Method");
const Qv_Registered_Method<Qv_Inter_Internal_Method_Type> stop_wrapper(
    Stop, "Qv_Move_Grow_Stop_Method");

}  // namespace

// Outside the unnamed namespace, and visible to other files only through the header's extern
// declaration, since a namespace-scope const is otherwise internal.
const Qv_Formula start_obj_as_line_formula(start_obj_as_line, "start_obj_as_line_formula");

Qv_Inter_Location Qv_Move_Grow_Interim_Step(const Qv_Object& interactor, const Qv_Object& command,
                                            const Qv_Object& object, int x, int y,
                                            const Qv_Object& event_window,
                                            const Qv_Input_Char& character) {
  // This location shares its data with the slot, so computing into it changes INTERIM_VALUE
  // itself.
  Qv_Inter_Location interim = Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE));
  Qv_Move_Grow_Compute_Location(interactor, object, x, y, event_window, interim);
  // The in-place change bypasses Set, so dependents of INTERIM_VALUE hear of it only through this
  // call. It precedes the do method so that the method sees the new place.
  interactor.Note_Changed(INTERIM_VALUE);
  Qv_Inter_Run_Do_Slot(interactor, command, INTERIM_DO_METHOD, x, y, event_window, character,
                       object, interim);
  return interim;
}

// Uses the INTERIM_VALUE left by the last step, so a start must have filled it first.
void Qv_Move_Grow_Register_Command(const Qv_Object& interactor) {
  Qv_Register_For_Undo(interactor, Command_Of(interactor), Qv_Quiet_Object(interactor, START_OBJECT),
                       Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE)),
                       Qv_Move_Grow_Make_Implementation);
}

void Qv_Set_Up_Move_Grow() {
  // Has to come first: the IMPLEMENTATION_COMMAND part below is an instance of the prototype made
  // here.
  Qv_Create_Move_Grow_Command();
  Qv_Move_Grow_Interactor = Qv_Interactor.Create("Qv_Move_Grow_Interactor");
  const Qv_Object& m = Qv_Move_Grow_Interactor;
  m.Set(INTERNAL_INTER_START_METHOD, &start_wrapper);
  m.Set(INTERNAL_INTER_ABORT_METHOD, &abort_wrapper);
  m.Set(INTERNAL_INTER_OUTSIDE_METHOD, &outside_wrapper);
  m.Set(INTERNAL_INTER_BACK_INSIDE_METHOD, &back_inside_wrapper);
  m.Set(INTERNAL_INTER_RUNNING_METHOD, &running_wrapper);
  m.Set(INTERNAL_INTER_STOP_METHOD, &stop_wrapper);
  m.Set(START_DO_METHOD, &Qv_Move_Grow_Start_Do_Wrapper);
  m.Set(INTERIM_DO_METHOD, &Qv_Move_Grow_Interim_Do_Wrapper);
  m.Set(ABORT_DO_METHOD, &Qv_Move_Grow_Abort_Do_Wrapper);
  m.Set(DO_METHOD, &Qv_Move_Grow_Do_Wrapper);
  for (Qv_Slot_Key key : {GRID_METHOD, GRID_X, GRID_Y, GRID_ORIGIN_X, GRID_ORIGIN_Y, X_OFFSET,
                          Y_OFFSET}) {
    m.Add(key, 0);
  }
  // Wrapped in the enum's holder because the geometry code stops the program on another nonzero
  // type, such as a plain integer.
  m.Add(WHERE_ATTACH,
        Qv_Value(Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>(Qv_ATTACH_WHERE_HIT)));
  for (Qv_Slot_Key key : {MINIMUM_WIDTH, MINIMUM_HEIGHT, MINIMUM_LENGTH}) m.Add(key, 0);
  m.Add(GROWING, false);
  // A formula rather than a fixed value, so the line or rectangle form follows whichever object
  // the drag starts on.
  m.Add(AS_LINE, start_obj_as_line_formula.Make_Constraint());
  m.Add(FEEDBACK_OBJECT, 0);
  m.Add_Part(IMPLEMENTATION_COMMAND,
             Qv_Move_Grow_Interal_Command.Create("Move_Grow_Internal_Command"));
  // The label goes on the COMMAND object, not on the implementation command added above.
  const Qv_Object command = m.Get(COMMAND);
  command.Set(LABEL, "Move_Grow");
  command.Set_Name("Qv_Command_in_Move_Grow");
}

// Only empties the handles; nothing is destroyed here.
void Qv_Clean_Up_Move_Grow() {
  Qv_Move_Grow_Interactor = Qv_Object();
  Qv_Move_Grow_Interal_Command = Qv_Object();
}
