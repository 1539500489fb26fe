// A window with a multiple undo handler holding a canvas group of shapes
// with a selection widget laid over it, and presses, drags and shift-clicks
// through the host queue.
#pragma once

#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_widget.h"
#include "windows_layer/testing/windows_test.h"

namespace selection_scene {

// The objects of a value list, in order.
inline std::vector<Qv_Object> Objects_Of(const Qv_Value& value) {
  std::vector<Qv_Object> objects;
  if (!Qv_Value_List::Is_List(value)) return objects;
  const Qv_Value_List list(value);
  for (int i = 0; i < list.Length(); ++i) objects.push_back(Qv_Object(list.Get_Nth(i)));
  return objects;
}

inline Qv_Value_List List_Of(const std::vector<Qv_Object>& objects) {
  Qv_Value_List list;
  for (const Qv_Object& object : objects) list.Add(object, true, false);
  return list;
}

// A frame group at (left, 0) of the window holding a group of shapes of its
// size and a selection widget over it, which thereby covers the shapes.
struct Canvas_Parts {
  Qv_Object frame;
  Qv_Object group;
  Qv_Object widget;
};

inline Canvas_Parts Add_Canvas(const Qv_Object& window, const std::string& name, int left, int width, int height) {
  Canvas_Parts parts;
  parts.frame = Qv_Group.Create((name + "_frame").c_str());
  parts.frame.Set(LEFT, left).Set(TOP, 0).Set(WIDTH, width).Set(HEIGHT, height);
  window.Add_Part(parts.frame);
  parts.group = Qv_Group.Create((name + "_canvas").c_str());
  parts.group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, width).Set(HEIGHT, height);
  parts.frame.Add_Part(parts.group);
  parts.widget = Qv_Selection_Widget.Create((name + "_selection").c_str());
  parts.widget.Set(OPERATES_ON, parts.group);
  parts.widget.Get_Slot_Object(COMMAND).Set(IMPLEMENTATION_PARENT, 0);
  parts.frame.Add_Part(parts.widget);
  return parts;
}

// A window holding one canvas, whose selections the undo handler records.
class Canvas : public button_scene::Window_Of_Buttons {
 public:
  explicit Canvas(const char* name, int width = 400, int height = 300, int left = 0)
      : Window_Of_Buttons(name, width + left, height) {
    const Canvas_Parts parts = Add_Canvas(window, name, left, width, height);
    group = parts.group;
    widget = parts.widget;
    widget_scene::Settle();
  }

  Qv_Object Box(int left, int top, int width, int height, const Qv_Style& fill = Qv_Red) const {
    return Box_In(group, left, top, width, height, fill);
  }
  static Qv_Object Box_In(const Qv_Object& owner, int left, int top, int width, int height,
                          const Qv_Style& fill = Qv_Red) {
    Qv_Object box = Qv_Rectangle.Create();
    box.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height).Set(FILL_STYLE, fill);
    owner.Add_Part(box);
    widget_scene::Settle();
    return box;
  }
  Qv_Object Line(int x1, int y1, int x2, int y2) const {
    Qv_Object line = Qv_Line.Create();
    line.Set(X1, x1).Set(Y1, y1).Set(X2, x2).Set(Y2, y2);
    group.Add_Part(line);
    widget_scene::Settle();
    return line;
  }

  std::vector<Qv_Object> Selection() const { return Objects_Of(widget.Get(VALUE)); }

  void Shift_Click_At(int x, int y) const {
    Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Shift);
    Press_At(x, y);
    Release_At(x, y);
    Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Shift);
    widget_scene::Deliver_Queued_Input();
  }
  void Click_At(int x, int y) const {
    Press_At(x, y);
    Release_At(x, y);
  }
  // A press, moves in four steps and a release; with shift held throughout
  // when asked.
  void Drag(int x1, int y1, int x2, int y2, bool shift = false) const {
    if (shift) Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Shift);
    Press_At(x1, y1);
    for (int step = 1; step <= 4; ++step) {
      Qv_Windows_Test::Move_Pointer_In(Host(), x1 + (x2 - x1) * step / 4, y1 + (y2 - y1) * step / 4);
      widget_scene::Deliver_Queued_Input();
    }
    Release_At(x2, y2);
    if (shift) Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Shift);
    widget_scene::Deliver_Queued_Input();
  }

  int History_Length() const { return Qv_Value_List(handler.Get(COMMAND)).Length(); }
  void Undo() const {
    Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler);
    widget_scene::Settle();
  }
  void Redo() const {
    Qv_Object_Method(handler.Get(PERFORM_REDO))(handler);
    widget_scene::Settle();
  }

  Qv_Object group;
  Qv_Object widget;
};

}  // namespace selection_scene
