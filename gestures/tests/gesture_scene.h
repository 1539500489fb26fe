// A scene for the gesture interactor tests: a shown window with a multiple
// undo handler, a group in it (20, 30, 360 by 260) that owns a hidden
// feedback polyline, and a gesture interactor attached to the group or to
// the window. Strokes are injected as a press, moves and a release through
// the host queue, in the window's coordinates.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gestures/gesture_interactor.h"
#include "gestures/gesture_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/loop/main_loop.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/polygon.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/placement_test_support.h"
#include "interactors/commands/undo_handlers.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"

namespace gesture_tests {

using Points = std::vector<std::pair<int, int>>;

// The commands whose DO_METHOD was the recording method, in the order done.
inline std::vector<Qv_Object> commands_done;
inline void Record_Command(Qv_Object command) { commands_done.push_back(command); }
inline const Qv_Registered_Method<Qv_Object_Method_Type> record_command_wrapper(
    Record_Command, "test_record_gesture_command");

// Every point of the list, rounded.
inline Points Points_Of(const Qv_Value& value) {
  Qv_Point_List list(value);
  Points points;
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    int x = 0, y = 0;
    list.Get(x, y);
    points.emplace_back(x, y);
  }
  return points;
}

// A straight stroke from (x1, y1) to (x2, y2) in equal steps, in whole pixels.
inline Points Straight(int x1, int y1, int x2, int y2, int steps) {
  Points points;
  for (int i = 0; i <= steps; ++i) {
    points.emplace_back(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  }
  return points;
}

class Gesture_Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    commands_done.clear();
    window = interactor_tests::Shown_Window("gesture_window", 0, 0, 400, 300);
    handler = Qv_Multiple_Undo_Object.Create("gesture_handler");
    window.Set(UNDO_HANDLER, handler);
    group = interactor_tests::Placed(Qv_Group, "gesture_group", 20, 30, 360, 260, window);
    feedback = Qv_Polygon.Create("gesture_feedback");
    feedback.Set(VISIBLE, false);
    group.Add_Part(feedback);
    interactor = Qv_Gesture_Interactor.Create("gesture_inter");
    interactor.Set(FEEDBACK_OBJECT, feedback);
    Command().Set(DO_METHOD, &record_command_wrapper);
    Attach_To(group);
  }
  void TearDown() override {
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Deliver();
    window.Destroy();
    handler.Destroy();
    commands_done.clear();
  }

  void Attach_To(const Qv_Object& owner) {
    if (interactor.Get_Owner_Object().Valid()) interactor.Detach_From_Owner();
    owner.Add_Part(interactor);
    Qv_Update_Display();
  }
  Qv_Object Command() const { return Qv_Object(interactor.Get(COMMAND)); }

  Qv_Host_Window Host() const { return Qv_Window_Drawonable(window)->window; }
  // Runs event steps, as the main loop does, until the host's queue is empty.
  static void Deliver() {
    while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  }
  void Pointer_To(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Deliver();
  }
  void Button(bool down) {
    if (down) {
      Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    } else {
      Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    }
    Deliver();
  }
  // Presses at the first point, moves through the others and releases at
  // the last one.
  void Stroke(const Points& points) {
    Pointer_To(points.front().first, points.front().second);
    Button(true);
    for (size_t i = 1; i < points.size(); ++i) Pointer_To(points[i].first, points[i].second);
    Button(false);
  }

  // Control-G, the interactor's abort character.
  void Type_Abort() {
    Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
    Qv_Windows_Test::Tap(Qv_Windows_Test::Key_A + ('G' - 'A'));
    Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
    Deliver();
  }

  int History_Length() const {
    const Qv_Value& value = handler.Get(COMMAND);
    return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : 0;
  }
  Qv_Object Newest_Entry() const { return Qv_Object(Qv_Value_List(handler.Get(COMMAND)).Get_Nth(0)); }
  void Undo() const { Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler); }
  void Redo() const { Qv_Object_Method(handler.Get(PERFORM_REDO))(handler); }

  double Number(Qv_Slot_Key key) const { return static_cast<double>(interactor.Get(key)); }
  int Whole(Qv_Slot_Key key) const { return static_cast<int>(interactor.Get(key)); }

  Qv_Object window, handler, group, feedback, interactor;
};

}  // namespace gesture_tests
