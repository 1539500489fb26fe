/*
 * Takes one input event through one interactor. Qv_Interactor_Go reads the state and ACTIVE, then
 * hands over to Go_Waiting or Go_Running. These match the event against the when-slots, ask the
 * where-test which object lies under the point, and call the state method found in the matching
 * slot. The current state is only read here; the state methods write it, so a branch that calls
 * none leaves the interactor as it was. A match through the press of a click or drag pattern
 * travels back in click_drag_pattern and turns a start into a deferred one.
 */
#include "interactors/core/state_machine.h"

#include <iostream>

#include "graphics/core/slot_reading.h"
#include "graphics/loop/timers.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/core/state_methods.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/deferred_starts.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/values/shared_string.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

void Trace_Transition(const char* what, const Qv_Object& interactor) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) std::cout << what << interactor << std::endl;
}

// Shared by an abort event and the implicit abort of an inactive interactor; Lost_Its_Object ends
// the interaction without it.
void Beep_On_Abort(const Qv_Object& interactor) {
  if (Qv_Quiet_Bool(interactor, INTER_BEEP_ON_ABORT)) Qv_Object_Beep(Qv_No_Object);
}

const char* When_Slot_Word(Qv_Slot_Key key) {
  switch (key) {
    case START_WHEN: return "start";
    case ABORT_WHEN: return "abort";
    case STOP_WHEN: return "stop";
    default: return "";
  }
}

// Exactly one of the two is a mouse move: moves match only moves.
bool Move_Mismatch(const Qv_Input_Char& a, const Qv_Input_Char& b) {
  // Comparing the two truths works as an exclusive or. A move against a key pattern gives true !=
  // false, a mismatch, while two moves or two other characters go on to the real pattern match.
  return (a.Code() == Qv_CODE_MOUSE_MOVED) != (b.Code() == Qv_CODE_MOUSE_MOVED);
}

// Tries the pattern as it stands first, and only then as the press of a click or drag. Only the
// second way fills click_drag_pattern, so a code other than Qv_CODE_NO_CHAR tells the caller that
// the gesture is not yet complete.
bool Match_Character(const Qv_Object& interactor, const Qv_Input_Char& pattern,
                     const Qv_Input_Char& character, Qv_Input_Char& click_drag_pattern,
                     bool traced) {
  bool matched = !Move_Mismatch(pattern, character) && pattern.Match_Pattern(character);
  if (!matched && Qv_Click_Drag_Match(interactor, pattern, character)) {
    click_drag_pattern = pattern;
    matched = true;
  }
  if (traced) std::cout << (matched ? " * SUCCESS\n" : " * FAILED\n");
  return matched;
}

// Records the start before calling the method, so that the start method already finds
// START_OBJECT, START_CHAR and the points in the slots.
void Start(const Qv_Object& interactor, const Qv_Object& object, const Qv_Input_Event& event,
           const Qv_Object& window) {
  Trace_Transition("Starting ", interactor);
  Qv_Trace_If_Next_Interactor(interactor);
  Qv_Record_Inter_Start(interactor, window, object, event);
  Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_START_METHOD, object, window, event);
}

bool Go_Waiting(const Qv_Object& interactor, const Qv_Input_Event& event, const Qv_Object& window) {
  Qv_Input_Char click_drag_pattern;
  if (!Qv_Match_When_Slot(interactor, window, event.input_char, START_WHEN, click_drag_pattern)) {
    return false;
  }
  // Asked only once the character has matched. An invalid object means that the point hit nothing
  // this interactor accepts, and the event stays unused.
  const Qv_Object object = Qv_Call_Start_Where_Test(interactor, window, event.x, event.y);
  if (!object.Valid()) return false;
  // The press alone cannot tell a click from a drag. The start is parked with the object found
  // now, no state method runs, and the interactor keeps waiting.
  if (click_drag_pattern.Code() != Qv_CODE_NO_CHAR) {
    Qv_Add_Deferred_Start(interactor, event, window, object, click_drag_pattern);
    return false;
  }
  Start(interactor, object, event, window);
  return true;
}

// Whether the slot holds an object that has been destroyed since.
bool Holds_Destroyed_Object(const Qv_Object& interactor, Qv_Slot_Key key) {
  const Qv_Value& value = Qv_Quiet_Slot(interactor, key);
  // A slot whose value is not an object answers false, so only an object value that is no longer
  // valid counts.
  return Qv_Object::Value_Is_Object(value) && !Qv_Object(value).Valid();
}

// The object a running interaction works on, or its feedback object, went
// away under it (its window closed, or the program destroyed it). The kind's
// abort would reach for that object, so only the generic abort runs: the
// interaction ends, records nothing, leaves no feedback shown and no timer.
bool Lost_Its_Object(const Qv_Object& interactor, const Qv_Input_Event& event,
                     const Qv_Object& window) {
  if (!Holds_Destroyed_Object(interactor, START_OBJECT) &&
      !Holds_Destroyed_Object(interactor, FEEDBACK_OBJECT)) {
    return false;
  }
  Trace_Transition("Aborting (its object is gone) ", interactor);
  // Called directly and not through the INTERNAL_INTER_ABORT_METHOD slot, which would reach the
  // kind's own abort. The generic method still lowers the priority and releases the mouse moves.
  Qv_Inter_Abort_Method(interactor, Qv_No_Object, window, event);
  // The start object may be the one that is gone while the feedback object still lives and shows,
  // so it is hidden here.
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) feedback.Set(VISIBLE, false);
  Qv_Remove_Timers_Of(interactor);
  return true;
}

// Checks in a fixed order: lost object, abort, where-test, stop. Once past the first check it
// answers true for each event, even one that matches nothing, so a running interactor uses all it
// is offered.
bool Go_Running(const Qv_Object& interactor, int state, const Qv_Input_Event& event,
                const Qv_Object& window) {
  if (Lost_Its_Object(interactor, event, window)) return false;
  // Stored before any matching, so that event methods, where-tests and state methods that read
  // these slots see the present event and not the previous one.
  interactor.Set(WINDOW, window);
  interactor.Set(INTERIM_X, event.x);
  interactor.Set(INTERIM_Y, event.y);
  Qv_Trace_If_Next_Interactor(interactor);
  Qv_Input_Char click_drag_pattern;
  // Tested before the stop, so an event that matches both ABORT_WHEN and STOP_WHEN aborts. The
  // where-test is not run for it.
  if (Qv_Match_When_Slot(interactor, window, event.input_char, ABORT_WHEN, click_drag_pattern)) {
    Trace_Transition("Aborting ", interactor);
    Beep_On_Abort(interactor);
    Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_ABORT_METHOD, Qv_No_Object, window,
                               event);
    return true;
  }
  const Qv_Object object = Qv_Call_Running_Where_Test(interactor, window, event.x, event.y);
  // Worked out before the branches because a stop counts both inside and outside the object.
  const bool stop =
      Qv_Match_When_Slot(interactor, window, event.input_char, STOP_WHEN, click_drag_pattern);
  if (!object.Valid()) {
    // Only the step from inside to outside calls the outside method; further events outside call
    // nothing unless they stop. In state 1, a stop event off the object runs the outside method
    // and then the outside-stop method.
    if (state == 1) {
      Trace_Transition("Going outside for ", interactor);
      Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_OUTSIDE_METHOD, Qv_No_Object, window,
                                 event);
    }
    if (stop) {
      Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_OUTSIDE_STOP_METHOD, Qv_No_Object,
                                 window, event);
    }
    return true;
  }
  // Written only when an object was hit, so while the pointer is outside the slot keeps the last
  // object.
  interactor.Set(CURRENT_OBJECT, object);
  // Coming back does not use up the event: the stop or running method below still runs, with the
  // state already set back to inside by the generic method.
  if (state == 2) {
    Trace_Transition("Going back inside for ", interactor);
    Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_BACK_INSIDE_METHOD, object, window,
                               event);
  }
  if (stop) {
    Trace_Transition("Stopping ", interactor);
    Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_STOP_METHOD, object, window, event);
  } else {
    Trace_Transition("Running ", interactor);
    Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_RUNNING_METHOD, object, window, event);
  }
  return true;
}

}  // namespace

void Qv_Call_Inter_State_Method(const Qv_Object& interactor, Qv_Slot_Key key,
                                const Qv_Object& object, const Qv_Object& window,
                                const Qv_Input_Event& event) {
  // Read at each call, so whatever method the interactor holds at that moment is the one that
  // runs.
  const Qv_Inter_Internal_Method method(interactor.Get(key, missing_as_zero));
  method(interactor, object, window, event);
}

void Qv_Record_Inter_Start(const Qv_Object& interactor, const Qv_Object& window,
                           const Qv_Object& object, const Qv_Input_Event& event) {
  interactor.Set(WINDOW, window);
  interactor.Set(START_OBJECT, object);
  interactor.Set(CURRENT_OBJECT, object);
  interactor.Set(START_CHAR, event.input_char.Pack_As_Value());
  // First and interim point begin equal, and Go_Running later moves only the interim one. A start
  // at (10, 20) followed by an event at (15, 22) leaves FIRST at (10, 20) and INTERIM at (15, 22).
  interactor.Set(FIRST_X, event.x);
  interactor.Set(INTERIM_X, event.x);
  interactor.Set(FIRST_Y, event.y);
  interactor.Set(INTERIM_Y, event.y);
}

bool Qv_Interactor_Go(const Qv_Object& interactor, const Qv_Input_Event& event,
                      const Qv_Object& window) {
  const int state = Qv_Get_Inter_State(interactor);
  const bool active = Qv_Quiet_Bool(interactor, ACTIVE);
  const bool traced = Qv_Trace_Is_On_For(interactor);
  if (traced) {
    std::cout << "\nEnter GO for " << interactor << ", state=" << state
              << " priority = " << static_cast<float>(Qv_Quiet_Slot(interactor, PRIORITY))
              << std::endl;
  }
  // Comes before the state switch, so an interactor switched off in the middle of a run is aborted
  // by the next event offered to it. That event is reported as unused.
  if (!active) {
    if (state != 0) {
      if (traced) std::cout << "** Implicit become inactive" << std::endl;
      Beep_On_Abort(interactor);
      Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_ABORT_METHOD, Qv_No_Object, window,
                                 event);
    }
    if (traced) std::cout << "Returning because Qv_ACTIVE is NIL" << std::endl;
    return false;
  }
  switch (state) {
    case 0: return Go_Waiting(interactor, event, window);
    case 1:
    case 2: return Go_Running(interactor, state, event, window);
    case 4: return false;
    default:
      std::cerr << "** Quarvel Error: Illegal state in Interactor " << interactor << std::endl;
      // No return follows, as this call ends the program; a version that came back would run off
      // the end of a function that must give a bool.
      Qv_Abort_On_Object(interactor, INTERNAL_CURRENT_STATE);
  }
}

bool Qv_Match_When_Slot(const Qv_Object& interactor, const Qv_Object& window,
                        const Qv_Input_Char& character, Qv_Slot_Key key,
                        Qv_Input_Char& click_drag_pattern) {
  // Held in a value of its own and not by reference, because matching a string may store into this
  // same slot.
  const Qv_Value value = interactor.Get(key, missing_as_zero);
  // Cleared at each call, so that a pattern left by the ABORT_WHEN check cannot pass for one of
  // STOP_WHEN.
  click_drag_pattern = Qv_Input_Char();
  const bool traced = Qv_Trace_Is_On_For(interactor);
  if (traced) std::cout << "Checking " << When_Slot_Word(key) << " event = ";
  if (!Qv_Value_List::Is_List(value)) {
    return Qv_Match_When_Value(interactor, window, character, key, value, click_drag_pattern);
  }
  if (traced) std::cout << " LIST" << std::endl;
  Qv_Value_List list(value);
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    if (traced) std::cout << "  Checking ";
    // Key 0 forbids storing a converted string, which would replace the whole list by one item.
    // Strings in a list are therefore converted again at each event. The first match ends the
    // search, and an empty list matches nothing.
    if (Qv_Match_When_Value(interactor, window, character, 0, list.Get(), click_drag_pattern)) {
      return true;
    }
  }
  return false;
}

bool Qv_Match_When_Value(const Qv_Object& interactor, const Qv_Object& window,
                         const Qv_Input_Char& character, Qv_Slot_Key key, const Qv_Value& value,
                         Qv_Input_Char& click_drag_pattern) {
  const bool traced = Qv_Trace_Is_On_For(interactor);
  const Qv_ID_Tag type = value.Type();
  if (!value.Has_Value() || type == Qv_ZERO_ID) return false;
  // Numbers and booleans answer without a look at the character, so a slot holding 1 matches key
  // presses and mouse moves alike.
  if (type == Qv_INT_ID || type == Qv_LONG_ID) return static_cast<long>(value) != 0;
  if (type == Qv_BOOL_ID) return static_cast<bool>(value);
  if (type == Qv_Input_Char_Type()) {
    const Qv_Input_Char pattern(value);
    if (traced) std::cout << pattern;
    return Match_Character(interactor, pattern, character, click_drag_pattern, traced);
  }
  // The text is parsed into a pattern. When the slot then holds the packed character, the next
  // event takes the branch above and skips the parsing.
  if (type == Qv_STRING_ID) {
    const Qv_String text(value);
    const Qv_Input_Char pattern(text.Text());
    if (traced) std::cout << text.Text() << " (str--converted to Input_Char)=" << pattern;
    // Later events compare characters; a formula in the slot stays.
    if (key != 0) interactor.Set(key, pattern.Pack_As_Value(), Qv_SET_KEEPS_FORMULA);
    return Match_Character(interactor, pattern, character, click_drag_pattern, traced);
  }
  if (type == Qv_Event_Method_Type::ID) {
    // The method's answer is final and leaves click_drag_pattern empty, so a start accepted this
    // way is not deferred. An invalid method falls through to the error below.
    const Qv_Event_Method method(value);
    if (method.Is_Valid()) return method(interactor, window, character);
  }
  std::cerr << "** Quarvel_Error: "
            << "Type of value in when slot is " << value
            << " but should be a bool, string, Qv_Input_Char or Qv_Value_List" << std::endl;
  Qv_Abort_On_Object(interactor, key);
}

bool Qv_Click_Drag_Match(const Qv_Object& interactor, const Qv_Input_Char& pattern,
                         const Qv_Input_Char& character) {
  const int state = pattern.Button_State();
  if (state != Qv_BUTTON_CLICK && state != Qv_BUTTON_DRAG) return false;
  // Copies the pattern with only the button state changed: a double click with shift becomes a
  // double press with shift.
  const Qv_Input_Char press(pattern.Code(), pattern.Shift(), pattern.Control(), pattern.Meta(),
                            Qv_BUTTON_DOWN, pattern.Click_Count(), pattern.Any_Modifier());
  // The move check is repeated because Match_Character also comes here when its own move check has
  // failed.
  if (Move_Mismatch(press, character) || !press.Match_Pattern(character)) return false;
  if (Qv_Trace_Is_On_For(interactor)) std::cout << "(click/drag match)";
  return true;
}
