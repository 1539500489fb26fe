/*
 * Collects the points of a stroke, keeps a feedback object in step with them and has one command
 * done at the end. The state methods combine the generic interactor behaviour with adding the
 * event's point; adding a point runs INTERIM_DO_METHOD, through which the feedback gets the longer
 * list. The start, interim and abort do methods touch only the feedback. At the stop the order is
 * fixed: last point, recognition, choice of the command, doing and registering it, generic stop.
 * POINT_LIST, VALUE and the measurement slots of the interactor carry the data between these
 * steps, and a formula tells the commands which interactor they serve.
 */
#include "gestures/gesture_interactor.h"

#include <iostream>

#include "gestures/gesture_slot_keys.h"
#include "gestures/gesture_stroke.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/position_setting.h"
#include "interactors/core/where_tests.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"

Qv_Object Qv_Gesture_Interactor;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

void Gesture_Start_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                          const Qv_Input_Event& event);
void Gesture_Abort_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                          const Qv_Input_Event& event);
void Gesture_Outside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event);
void Gesture_Back_Inside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                                const Qv_Input_Event& event);
void Gesture_Running_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event);
void Gesture_Stop_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                         const Qv_Input_Event& event);
void Gesture_Start_Do(Qv_Object interactor);
void Gesture_Interim_Do(Qv_Object interactor);
void Gesture_Abort_Do(Qv_Object interactor);
int Gesture_Set_Old_Owner_To_Me(const Qv_Object& interactor);

using State_Method = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
using Do_Method = Qv_Registered_Method<Qv_Object_Method_Type>;
const State_Method start_method_wrapper(Gesture_Start_Method, "Qv_Gesture_Start_Method");
const State_Method abort_method_wrapper(Gesture_Abort_Method, "Qv_Gesture_Abort_Method");
const State_Method outside_method_wrapper(Gesture_Outside_Method, "Qv_Gesture_Outside_Method");
const State_Method back_inside_method_wrapper(Gesture_Back_Inside_Method,
                                              "Qv_Gesture_Back_Inside_Method");
const State_Method running_method_wrapper(Gesture_Running_Method, "Qv_Gesture_Running_Method");
const State_Method stop_method_wrapper(Gesture_Stop_Method, "Qv_Gesture_Stop_Method");
const Do_Method start_do_wrapper(Gesture_Start_Do, "Qv_Gesture_Start_Do");
const Do_Method interim_do_wrapper(Gesture_Interim_Do, "Qv_Gesture_Interim_Do");
const Do_Method abort_do_wrapper(Gesture_Abort_Do, "Qv_Gesture_Abort_Do");
// Hiding the feedback is all the interactor itself does at the stop; the
// same procedure goes under a second name into DO_METHOD.
const Do_Method do_wrapper(Gesture_Abort_Do, "Qv_Gesture_Do");
const Qv_Formula set_old_owner_formula(Gesture_Set_Old_Owner_To_Me,
                                       "Qv_Gesture_Set_Old_Owner_To_Me");

bool Traced(const Qv_Object& interactor) { return Qv_Trace_Is_On_For(interactor); }

Qv_Object Command_Of(const Qv_Object& interactor) { return Qv_Quiet_Object(interactor, COMMAND); }

// Passes position 0, 0 with a null window and an empty character, because Gesture_Abort_Do looks
// at nothing but the interactor's FEEDBACK_OBJECT.
void Run_Abort_Do(const Qv_Object& interactor) {
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), ABORT_DO_METHOD, 0, 0, Qv_Object(),
                       Qv_Input_Char(), Qv_Object(), Qv_No_Location);
}

void Add_Event_Point(const Qv_Object& interactor, const Qv_Object& window,
                     const Qv_Input_Event& event) {
  Qv_Gesture_Add_Point(interactor, event.x, event.y, window, event.input_char);
}

void Gesture_Start_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                          const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "Gesture starting over " << object << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_START_METHOD, interactor, object, window, event);
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), START_DO_METHOD, event.x, event.y,
                       window, event.input_char, Qv_Object(), Qv_No_Location);
  // Qv_Gesture_Add_Point appends to whatever list it finds, so the previous stroke's points must
  // be dropped before the first new one. The interim do run by that first point then gives the
  // feedback the one-point list, in place of the list that Gesture_Start_Do showed.
  interactor.Set(POINT_LIST, Qv_Point_List());
  Add_Event_Point(interactor, window, event);
}

void Gesture_Running_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "Gesture running over " << object << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_RUNNING_METHOD, interactor, object, window, event);
  Add_Event_Point(interactor, window, event);
}

void Gesture_Back_Inside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                                const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "Gesture back inside over " << object << std::endl;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_BACK_INSIDE_METHOD, interactor, object, window,
                               event);
  // Only the start empties the list, so the points from before the leaving are still there and the
  // stroke goes on from the last of them straight to this one.
  Add_Event_Point(interactor, window, event);
}

void Gesture_Outside_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "Gesture Outside\n";
  Qv_Call_Generic_State_Method(INTERNAL_INTER_OUTSIDE_METHOD, interactor, object, window, event);
  if (Traced(interactor)) std::cout << "END" << std::endl;
  // The event outside adds no point; the feedback is hidden but POINT_LIST is left alone, ready
  // for a return.
  Run_Abort_Do(interactor);
}

// Recognizes nothing and chooses no command, so VALUE and the measurements are not updated from
// the broken-off stroke. Its points may stay in POINT_LIST, as the next start replaces the list.
void Gesture_Abort_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                          const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "Gesture Aborting\n";
  Qv_Call_Generic_State_Method(INTERNAL_INTER_ABORT_METHOD, interactor, object, window, event);
  Run_Abort_Do(interactor);
}

void Gesture_Stop_Method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                         const Qv_Input_Event& event) {
  if (Traced(interactor)) std::cout << "Gesture stopping over " << object << std::endl;
  // The place of the release belongs to the stroke, so it has to be in the list before recognition
  // reads it.
  Add_Event_Point(interactor, window, event);
  // Closes the traced list of coordinates, of which Qv_Gesture_Add_Point wrote one line for each
  // point.
  if (Traced(interactor)) std::cout << "END" << std::endl;
  // Sets VALUE, by which the next call picks the command, and the measurements, which the
  // command's do method reads. Moved below either of them, it would leave them working with the
  // previous stroke.
  Qv_Gesture_Recognize(interactor);
  const Qv_Object command = Qv_Gesture_Chosen_Command(interactor);
  if (command.Valid()) {
    const Qv_Value value = interactor.Get(VALUE);
    // Gives the command the recognized name, or Qv_No_Value after a rejected stroke. This comes
    // before the do, so a do method that sets VALUE itself, as the create command's does, has the
    // last word.
    command.Set(VALUE, value, create_or_set);
  }
  // The interactor records no implementation command of its own.
  Qv_Inter_Do_And_Register(interactor, command, event.x, event.y, window, event.input_char,
                           Qv_Object(), Qv_No_Location, nullptr);
  // The generic method comes last here, whereas the other state methods call it before their own
  // work.
  Qv_Call_Generic_State_Method(INTERNAL_INTER_STOP_METHOD, interactor, object, window, event);
}

void Show_Points(const Qv_Object& interactor, const Qv_Object& feedback) {
  // Hands over the whole list each time, not just the newest point, so the feedback needs no
  // knowledge of what it showed before.
  feedback.Set(POINT_LIST, Qv_Quiet_Slot(interactor, POINT_LIST));
}

void Gesture_Start_Do(Qv_Object interactor) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  // FEEDBACK_OBJECT is 0 on the prototype; without one the stroke is still collected and
  // recognized, only nothing follows the mouse.
  if (!feedback.Valid()) return;
  Show_Points(interactor, feedback);
  // The owner is settled first, so that showing and raising act on the feedback in the place where
  // it will be drawn.
  Qv_Multi_Window_Feedback_Owner(feedback, interactor);
  Qv_Set_Feedback_Visible(interactor, feedback, true);
  Qv_To_Top(feedback);
}

void Gesture_Interim_Do(Qv_Object interactor) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) Show_Points(interactor, feedback);
}

void Gesture_Abort_Do(Qv_Object interactor) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) Qv_Set_Feedback_Visible(interactor, feedback, false);
}

// Tells the COMMAND part and every command among ITEMS that the interactor
// is their SAVED_OLD_OWNER; answers 2 when an entry of ITEMS was told, else 0.
int Gesture_Set_Old_Owner_To_Me(const Qv_Object& interactor) {
  // A slot that cannot be read comes back as a value instead of an error; it then fails the object
  // or list test below and is passed over.
  constexpr int read_flags = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
  const Qv_Value& command = interactor.Get(COMMAND, read_flags);
  if (Qv_Object::Value_Is_Object(command) && Qv_Object(command).Valid()) {
    Qv_Object(command).Set(SAVED_OLD_OWNER, interactor, create_or_set);
  }
  const Qv_Value& items = interactor.Get(ITEMS, read_flags);
  if (!Qv_Value_List::Is_List(items)) return 0;
  int told = 0;
  const Qv_Value_List list(items);
  for (int i = 0; i < list.Length(); ++i) {
    const Qv_Value& entry = list.Get_Nth(i);
    if (!Qv_Object::Value_Is_Object(entry)) continue;
    const Qv_Object item(entry);
    // ITEMS may also hold entries that are no commands, and those must not be given the slot.
    if (item.Valid() && item.Derives_From(Qv_Command)) {
      // The do methods in gesture_commands.cpp find the stroke through this slot; without it they
      // would have no interactor to read the box or the end points from.
      item.Set(SAVED_OLD_OWNER, interactor, create_or_set);
      // A fixed mark, not a count: three commands told still give 2.
      told = 2;
    }
  }
  return told;
}

}  // namespace

void Qv_Create_Gesture_Interactor() {
  Qv_Gesture_Interactor = Qv_Interactor.Create("Qv_Gesture_Interactor");
  const Qv_Object& inter = Qv_Gesture_Interactor;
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
  inter.Set(INTERNAL_SET_COMMAND_OLD_OWNER, set_old_owner_formula.Make_Constraint());
  // With these zeros there is no classifier, and so no name; every stroke then falls to COMMAND.
  // Once a classifier is set, a least probability of 0 turns away no probability from 0 up, and a
  // distance limit of 0 means no limit.
  for (Qv_Slot_Key key :
       {CLASSIFIER, MIN_NONAMBIGUITY_PROB, MAX_DIST_TO_MEAN, ITEMS, FEEDBACK_OBJECT}) {
    inter.Add(key, 0);
  }
  inter.Add(POINT_LIST, Qv_Point_List());
  // Counts on the keys from START_X, 301, to SHARPNESS, 317, being consecutive: the loop adds 17
  // slots. A measurement key numbered outside that run needs an Add of its own, as the two on the
  // next line have.
  for (Qv_Slot_Key key = START_X; key <= SHARPNESS; ++key) inter.Add(key, 0);
  inter.Add(NONAMBIGUITY_PROB, 0).Add(DIST_TO_MEAN, 0);
  const Qv_Object command = Command_Of(inter);
  command.Set(LABEL, "Gesture");
  command.Set_Name("Qv_Command_in_Gesture");
}

void Qv_Release_Gesture_Interactor() { Qv_Gesture_Interactor = Qv_Object(); }
