/*
 * Runs one creation from the first mouse point to the finished object. The start, running,
 * back-inside and stop methods pass their point to Qv_New_Points_Update_Location, which writes
 * INTERIM_VALUE and TOO_SMALL on the interactor and then runs the interim do method that reads
 * them to place, show or hide the feedback. The start has to come first, as it prepares
 * SAVED_OLD_OWNER and the location that later points build on. The stop either creates and
 * registers the object or, when the result is too small, turns into an abort.
 */
#include "interactors/new_points/new_points_interactor.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/inter_registration.h"
#include "interactors/new_points/new_points_command.h"
#include "interactors/new_points/new_points_geometry.h"
#include "interactors/placement/gridding.h"
#include "interactors/placement/location_slots.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/position_setting.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/method_wrapper.h"

Qv_Object Qv_New_Points_Interactor;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

void New_Points_Start_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                             const Qv_Input_Event& event);
void New_Points_Abort_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                             const Qv_Input_Event& event);
void New_Points_Outside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                               const Qv_Input_Event& event);
void New_Points_Back_Inside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                                   const Qv_Input_Event& event);
void New_Points_Running_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                               const Qv_Input_Event& event);
void New_Points_Stop_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event);
void New_Points_Start_Do(Qv_Object interactor);
void New_Points_Abort_Do(Qv_Object interactor);
void New_Points_Interim_Do(Qv_Object interactor, Qv_Object object,
                           const Qv_Inter_Location& location);
void New_Points_Do(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location);

using State_Method = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
// Qv_Set_Up_New_Points_Interactor stores the addresses of these wrappers in slots, so they have
// static lifetime and must stay alive as long as a slot points at them.
const State_Method start_method_wrapper(New_Points_Start_Method, "Qv_New_Points_Start_Method");
const State_Method abort_method_wrapper(New_Points_Abort_Method, "Qv_New_Points_Abort_Method");
const State_Method outside_method_wrapper(New_Points_Outside_Method,
                                          "Qv_New_Points_Outside_Method");
const State_Method back_inside_method_wrapper(New_Points_Back_Inside_Method,
                                              "Qv_New_Points_Back_Inside_Method");
const State_Method running_method_wrapper(New_Points_Running_Method,
                                          "Qv_New_Points_Running_Method");
const State_Method stop_method_wrapper(New_Points_Stop_Method, "Qv_New_Points_Stop_Method");
const Qv_Registered_Method<Qv_Object_Method_Type> start_do_wrapper(New_Points_Start_Do,
                                                                    "Qv_New_Points_Start_Do");
const Qv_Registered_Method<Qv_Object_Method_Type> abort_do_wrapper(New_Points_Abort_Do,
                                                                    "Qv_New_Points_Abort_Do");
const Qv_Registered_Method<Qv_Current_Location_Method_Type> interim_do_wrapper(
    New_Points_Interim_Do, "Qv_New_Points_Interim_Do");
const Qv_Registered_Method<Qv_Current_Location_Method_Type> do_wrapper(New_Points_Do,
                                                                        "Qv_New_Points_Do");

bool Traced(const Qv_Object& interactor) { return Qv_Trace_Is_On_For(interactor); }

Qv_Object Command_Of(const Qv_Object& interactor) { return Qv_Quiet_Object(interactor, COMMAND); }

bool Is_Window(const Qv_Object& object) { return object.Derives_From(Qv_Window); }

// Runs a do slot along the interactor and its command at the event's point.
void Run_Do_Slot(const Qv_Object& interactor, Qv_Slot_Key key, const Qv_Object& window,
                 const Qv_Input_Event& event) {
  // The do methods run from here get the event's point in window coordinates, but a null object
  // and no location; what else they need comes from the interactor's slots.
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), key, event.x, event.y, window,
                       event.input_char, Qv_Object(), Qv_No_Location);
}

// The point that follows the pointer is a first point only with one point.
bool Follows_As_First(const Qv_Object& interactor) {
  return Qv_Quiet_Int(interactor, HOW_MANY_POINTS) == 1;
}

Qv_Inter_Location Update_At_Event(const Qv_Object& interactor, bool first,
                                  const Qv_Object& window, const Qv_Input_Event& event) {
  return Qv_New_Points_Update_Location(Command_Of(interactor), first, interactor, event.x,
                                       event.y, window, event.input_char);
}

// Hands over Qv_New_Points_Make_Implementation_Command as the function that fills the undo record.
// It reads the new object from VALUE, so the do method must have stored it there first.
void Create_And_Register(const Qv_Object& interactor, const Qv_Object& window,
                         const Qv_Input_Event& event, const Qv_Inter_Location& location) {
  Qv_Inter_Do_And_Register(interactor, Command_Of(interactor), event.x, event.y, window,
                           event.input_char, Qv_Object(), location,
                           Qv_New_Points_Make_Implementation_Command);
}

// Hides the feedback and lets go of a feedback window.
void Hide_Feedback(const Qv_Object& interactor, const Qv_Object& feedback) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    Qv_Trace_Visible_Set(interactor, feedback, false);
  }
  // Takes back the attachment that Qv_New_Points_Prepare_Feedback made for a feedback that is
  // itself a window.
  if (Is_Window(feedback)) Qv_Inter_Attach_To_Window(interactor, feedback, false, false);
  feedback.Set(VISIBLE, false);
}

void New_Points_Start_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                             const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "New_Points starting over " << object << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_START_METHOD, interactor, object, window, event);
  const int points = Qv_Quiet_Int(interactor, HOW_MANY_POINTS);
  // Follows_As_First tests only for 1, so a value such as 3 would silently run as two points; it
  // is refused here instead.
  if (points != 1 && points != 2) {
    std::cerr << "** Quarvel Error: Number of points for " << interactor << " is " << points
              << " but only 1 or 2 are implemented" << std::endl;
    Qv_Fatal_Error();
  }
  // Must run before the first update, which reads SAVED_OLD_OWNER and writes into the interactor's
  // own INTERIM_VALUE.
  Qv_New_Points_Prepare_Feedback(interactor);
  // The default start do method shows the feedback before it has its new place; the update that
  // follows moves it, or hides it again when the first point is too small.
  Run_Do_Slot(interactor, START_DO_METHOD, window, event);
  const Qv_Inter_Location location = Update_At_Event(interactor, true, window, event);
  // Without CONTINUOUS the object is made at once from this one point, so its rectangle or line
  // has exactly the minimum size.
  if (!Qv_Quiet_Bool(interactor, CONTINUOUS)) {
    Create_And_Register(interactor, window, event, location);
  }
}

void New_Points_Running_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                               const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "New_Points running over " << object << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_RUNNING_METHOD, interactor, object, window, event);
  Update_At_Event(interactor, Follows_As_First(interactor), window, event);
}

void New_Points_Outside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                               const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "New_Points Outside" << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_OUTSIDE_METHOD, interactor, object, window, event);
  // The abort do method serves here to hide the feedback. The default one changes nothing else, so
  // the first point stays recorded for a return.
  Run_Do_Slot(interactor, ABORT_DO_METHOD, window, event);
}

void New_Points_Back_Inside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                                   const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "New_Points back inside over " << object << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_BACK_INSIDE_METHOD, interactor, object, window,
                               event);
  // Shows the feedback again; the update then stretches it from the same first point to the
  // pointer, or places it afresh when there is only one point.
  Run_Do_Slot(interactor, START_DO_METHOD, window, event);
  Update_At_Event(interactor, Follows_As_First(interactor), window, event);
}

// Serves real aborts and also stops whose result was too small; no object is made and nothing is
// registered for undo.
void New_Points_Abort_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                             const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "New_Points Aborting" << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_ABORT_METHOD, interactor, object, window, event);
  Run_Do_Slot(interactor, ABORT_DO_METHOD, window, event);
}

void New_Points_Stop_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "New_Points stopping over " << object << std::endl;
  // The last point is taken before the generic method is called, because TOO_SMALL decides whether
  // the interaction ends as a stop or as an abort.
  const Qv_Inter_Location location =
      Update_At_Event(interactor, Follows_As_First(interactor), window, event);
  if (Qv_Quiet_Bool(interactor, TOO_SMALL)) {
    if (Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) std::cout << "Aborting " << interactor << std::endl;
    // Taken from the slot, not called directly, so that an interactor with an abort method of its
    // own gets that one. The creation and the generic stop method are both skipped.
    const Qv_Inter_Internal_Method abort(interactor.Get(INTERNAL_INTER_ABORT_METHOD));
    abort(interactor, object, window, event);
    return;
  }
  Create_And_Register(interactor, window, event, location);
  Qv_Call_Generic_State_Method(INTERNAL_INTER_STOP_METHOD, interactor, object, window, event);
}

void New_Points_Start_Do(Qv_Object interactor) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (!feedback.Valid()) return;
  Qv_Set_Feedback_Visible(interactor, feedback, true);
  Qv_To_Top(feedback);
}

void New_Points_Interim_Do(Qv_Object interactor, Qv_Object, const Qv_Inter_Location& location) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (!feedback.Valid()) {
    if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
      std::cout << "++Create object inter " << interactor
                << " running, but no feedback object to set" << std::endl;
    }
    return;
  }
  // The present visibility is looked up first so that it is set only on a change, not on every
  // move of the pointer.
  const bool visible = Qv_Quiet_Bool(feedback, VISIBLE);
  // A result that is too small leaves the feedback hidden at its old place until a later point is
  // large enough, when the code below shows it again.
  if (Qv_Quiet_Bool(interactor, TOO_SMALL)) {
    if (visible) Qv_Set_Feedback_Visible(interactor, feedback, false);
    return;
  }
  if (!visible) Qv_Set_Feedback_Visible(interactor, feedback, true);
  Qv_Set_Position_From_Location(feedback, location, true);
  // Normally the location is the one INTERIM_VALUE holds already.
  if (Qv_Quiet_Slot(interactor, INTERIM_VALUE).Counted_Data() != location.Get_Data()) {
    // Reached when the method is called with some other location, so that INTERIM_VALUE still
    // matches what the feedback shows.
    Qv_Set_Location_Slot(interactor, INTERIM_VALUE, location);
  }
}

void New_Points_Abort_Do(Qv_Object interactor) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) Hide_Feedback(interactor, feedback);
}

void New_Points_Do(Qv_Object interactor, Qv_Object, const Qv_Inter_Location& location) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) Hide_Feedback(interactor, feedback);
  // With a null command the create method comes from the interactor, and the null old object says
  // that this is a new creation and not a repeat. Without a create method the result is a null
  // object, which both slots below then hold.
  const Qv_Object created =
      Qv_New_Points_Call_Create_Method(interactor, Qv_Object(), location, Qv_Object());
  interactor.Set(VALUE, created, create_or_set).Set(OBJECT_MODIFIED, created, create_or_set);
  Qv_Copy_Values_To_Command(interactor);
}

}  // namespace

void Qv_New_Points_Prepare_Feedback(const Qv_Object& interactor) {
  const Qv_Value& interim = Qv_Quiet_Slot(interactor, INTERIM_VALUE);
  // Qv_New_Points_Update_Location changes the location in place, so a value shared with another
  // holder would change there as well. The interactor therefore gets a copy of its own, or a fresh
  // all-zero rectangle when the slot holds no location yet.
  if (interim.Type() == Qv_Inter_Location::Type_ID() && interim.Payload() != 0) {
    interactor.Unshare_Slot_Value(INTERIM_VALUE);
  } else {
    interactor.Set(INTERIM_VALUE, Qv_Inter_Location::From_Values(false, Qv_Object(), 0, 0, 0, 0),
                   create_or_set);
  }
  Qv_Object owner;
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) {
    // A feedback that cannot be seen only brings a warning; the creation still runs.
    if (!feedback.Get_Owner_Object().Valid() || !Qv_Quiet_Slot(feedback, WINDOW).Is_Nonzero()) {
      std::cout << "** QUARVEL WARNING: feedback object " << feedback << " in interactor "
                << interactor << " does not seem to be in a group or window,"
                << " so it won't be visible" << std::endl;
    }
    owner = Qv_Multi_Window_Feedback_Owner(feedback, interactor);
    if (Is_Window(feedback)) Qv_Inter_Attach_To_Window(interactor, feedback, true, true);
  }
  // Used when there is no feedback or no owner was found for it. If the interactor has no owner
  // either, points stay in window coordinates.
  if (!owner.Valid()) owner = interactor.Get_Owner_Object();
  interactor.Set(SAVED_OLD_OWNER, owner, create_or_set);
}

Qv_Inter_Location Qv_New_Points_Update_Location(const Qv_Object& command, bool first,
                                                const Qv_Object& interactor, int x, int y,
                                                const Qv_Object& window,
                                                const Qv_Input_Char& character) {
  Qv_Object reference = window;
  const Qv_Object owner = Qv_Quiet_Object(interactor, SAVED_OLD_OWNER);
  if (owner.Valid()) {
    if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
      std::cout << "Translating coordinates from " << window << " to " << owner << std::endl;
    }
    Qv_Convert_Coordinates(window, x, y, owner, x, y);
    reference = owner;
  }
  // Gridding comes after the conversion because the grid is laid out in the owner's coordinates,
  // not the window's. The same variables can be input and output since Qv_Gridding takes its input
  // by value.
  Qv_Gridding(interactor, reference, x, y, x, y);
  // This handle shares its data with the slot, so the computation below updates INTERIM_VALUE
  // without a Set.
  Qv_Inter_Location location = Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE));
  bool too_small = false;
  Qv_New_Points_Compute_Location(interactor, reference, first, x, y, too_small, location);
  // Must be set before the interim do method runs, which reads it to show or hide the feedback.
  interactor.Set(TOO_SMALL, too_small, create_or_set);
  // The location was changed inside the slot, without a Set, so the change has to be announced
  // separately.
  interactor.Note_Changed(INTERIM_VALUE);
  Qv_Inter_Run_Do_Slot(interactor, command, INTERIM_DO_METHOD, x, y, reference, character,
                       Qv_Object(), location);
  return location;
}

void Qv_Set_Up_New_Points_Interactor() {
  // The command prototype has to exist before an instance of it can be added as a part below.
  Qv_Create_New_Points_Command();
  Qv_New_Points_Interactor = Qv_Interactor.Create("Qv_New_Points_Interactor");
  const Qv_Object& inter = Qv_New_Points_Interactor;
  inter.Set(START_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
  inter.Set(INTERNAL_INTER_START_METHOD, &start_method_wrapper);
  inter.Set(INTERNAL_INTER_ABORT_METHOD, &abort_method_wrapper);
  inter.Set(INTERNAL_INTER_OUTSIDE_METHOD, &outside_method_wrapper);
  inter.Set(INTERNAL_INTER_BACK_INSIDE_METHOD, &back_inside_method_wrapper);
  inter.Set(INTERNAL_INTER_RUNNING_METHOD, &running_method_wrapper);
  inter.Set(INTERNAL_INTER_STOP_METHOD, &stop_method_wrapper);
  inter.Set(START_DO_METHOD, &start_do_wrapper);
  inter.Set(INTERIM_DO_METHOD, &interim_do_wrapper);
  inter.Set(ABORT_DO_METHOD, &abort_do_wrapper);
  inter.Set(DO_METHOD, &do_wrapper);
  // Zero in these slots means no gridding, no minimum size, a rectangle and no feedback until the
  // application sets them.
  for (Qv_Slot_Key key : {GRID_X, GRID_Y, GRID_ORIGIN_X, GRID_ORIGIN_Y, GRID_METHOD, MINIMUM_WIDTH,
                          MINIMUM_HEIGHT, MINIMUM_LENGTH, AS_LINE, FEEDBACK_OBJECT}) {
    inter.Add(key, 0);
  }
  inter.Add(HOW_MANY_POINTS, 2);
  inter.Add(FLIP_IF_CHANGE_SIDES, true);
  inter.Add(ABORT_IF_TOO_SMALL, false);
  inter.Add(TOO_SMALL, false);
  // With CREATE_NEW_OBJECT_METHOD at zero, New_Points_Do stores a null object, so an instance
  // needs a create method to produce anything.
  for (Qv_Slot_Key key : {CREATE_NEW_OBJECT_METHOD, SAVED_OLD_OWNER, INTERNAL_INITIAL_REF_OBJECT}) {
    inter.Add(key, 0);
  }
  inter.Add_Part(IMPLEMENTATION_COMMAND,
                 Qv_New_Points_Internal_Command.Create("New_Points_Internal_Command"));
  const Qv_Object command = Command_Of(inter);
  command.Set(LABEL, "Create");
  command.Set(SELECTIVE_REPEAT_SAME_ALLOWED, Qv_Selective_Allowed_Return_True.Get_Wrapper());
  command.Set_Name("Qv_Command_in_New_Points");
}

void Qv_Clean_Up_New_Points_Interactor() {
  Qv_New_Points_Interactor = Qv_Object();
  Qv_New_Points_Internal_Command = Qv_Object();
}
