// A scene for the tests of the new-points interactor: a window with a
// multiple undo handler, a group in it that owns the interactor and its
// feedback rectangle, and a create method that makes rectangles or lines in
// the location's reference object and records what it was given.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/new_points/new_points_interactor.h"
#include "interactors/placement/inter_location.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/method_wrapper.h"
#include "windows_layer/input/input_event.h"

namespace interactor_tests {

// The object as it is printed in trace and warning lines.
inline std::string Qv_Object_Text(const Qv_Object& object) {
  std::ostringstream text;
  text << object;
  return text.str();
}

// One call of the test create method.
struct Creation {
  Qv_Object interactor;
  bool as_line;
  Qv_Object reference;
  Box numbers;
  Qv_Object old_object;
  Qv_Object made;
};

inline std::vector<Creation> creations;

// Makes a rectangle (or a line for a line location) placed by the location
// and adds it to the location's reference object.
inline Qv_Object Create_Test_Object(Qv_Object interactor, const Qv_Inter_Location& location,
                                    Qv_Object old_object) {
  Creation creation{interactor, false, Qv_Object(), {}, old_object, Qv_Object()};
  location.Get_Location(creation.as_line, creation.reference, creation.numbers.left,
                        creation.numbers.top, creation.numbers.width, creation.numbers.height);
  const Box& n = creation.numbers;
  if (creation.as_line) {
    creation.made = Qv_Line.Create();
    creation.made.Set(X1, n.left).Set(Y1, n.top).Set(X2, n.width).Set(Y2, n.height);
  } else {
    creation.made = Qv_Rectangle.Create();
    creation.made.Set(LEFT, n.left).Set(TOP, n.top).Set(WIDTH, n.width).Set(HEIGHT, n.height);
  }
  creation.reference.Add_Part(creation.made);
  creations.push_back(creation);
  return creation.made;
}
inline const Qv_Registered_Method<Qv_Create_New_Object_Method_Type> create_test_object_wrapper(
    Create_Test_Object, "test_create_new_object");

// The window (0, 0, 300 by 200) holds the group (20, 30, 200 by 150); the
// group owns the interactor and its hidden feedback rectangle. Points are
// given in the window's coordinates, so the group's are 20 and 30 less.
class New_Points_Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    creations.clear();
    window = Shown_Window("np_window", 0, 0, 300, 200);
    handler = Qv_Multiple_Undo_Object.Create("np_handler");
    window.Set(UNDO_HANDLER, handler);
    group = Placed(Qv_Group, "np_group", 20, 30, 200, 150, window);
    feedback = Placed(Qv_Rectangle, "np_feedback", 0, 0, 5, 5, group);
    feedback.Set(VISIBLE, false);
    interactor = Qv_New_Points_Interactor.Create("np_inter");
    interactor.Set(FEEDBACK_OBJECT, feedback);
    interactor.Set(CREATE_NEW_OBJECT_METHOD, &create_test_object_wrapper);
    group.Add_Part(interactor);
  }
  void TearDown() override {
    window.Destroy();
    handler.Destroy();
    creations.clear();
  }

  // The steps the state machine takes for a press, a move, a release and
  // the pointer leaving and coming back, with the event window and point.
  void Press(int x, int y) {
    interactor.Set(WINDOW, window).Set(START_OBJECT, group).Set(CURRENT_OBJECT, group);
    interactor.Set(FIRST_X, x).Set(FIRST_Y, y).Set(INTERIM_X, x).Set(INTERIM_Y, y);
    Call(INTERNAL_INTER_START_METHOD, group, x, y, "LEFT_DOWN");
  }
  void Move(int x, int y) { Call(INTERNAL_INTER_RUNNING_METHOD, group, x, y, "MOUSE_MOVED"); }
  void Release(int x, int y) { Call(INTERNAL_INTER_STOP_METHOD, group, x, y, "LEFT_UP"); }
  void Leave(int x, int y) { Call(INTERNAL_INTER_OUTSIDE_METHOD, Qv_Object(), x, y, "MOUSE_MOVED"); }
  void Come_Back(int x, int y) {
    Call(INTERNAL_INTER_BACK_INSIDE_METHOD, group, x, y, "MOUSE_MOVED");
  }
  void Call(Qv_Slot_Key key, const Qv_Object& object, int x, int y, const char* character) {
    interactor.Set(INTERIM_X, x).Set(INTERIM_Y, y);
    Qv_Input_Event event;
    event.input_char = Qv_Input_Char(character);
    event.x = x;
    event.y = y;
    const Qv_Inter_Internal_Method method(interactor.Get(key));
    method(interactor, object, window, event);
  }

  // The recorded commands, newest first.
  Qv_Value_List History() const { return Qv_Value_List(handler.Get(COMMAND)); }
  int History_Length() const {
    const Qv_Value& value = handler.Get(COMMAND);
    return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : 0;
  }
  // The internal command below a recorded entry.
  static Qv_Object Internal_Of(const Qv_Object& entry) {
    return Qv_Object(entry.Get(INTERNAL_IMPLEMENTATION_CHILD));
  }
  void Undo() const {
    const Qv_Object_Method perform(handler.Get(PERFORM_UNDO));
    perform(handler);
  }
  void Redo() const {
    const Qv_Object_Method perform(handler.Get(PERFORM_REDO));
    perform(handler);
  }
  void Selective(Qv_Slot_Key key, const Qv_Object& entry) const {
    const Qv_Handler_Selective_Undo_Method perform(handler.Get(key));
    perform(handler, entry);
  }

  Qv_Object window, handler, group, feedback, interactor;
};

}  // namespace interactor_tests
