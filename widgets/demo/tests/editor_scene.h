// The editor demo's window in one look for tests: two canvases (the left
// one with a red and a blue box and a line), the trash can and the demo's
// own menu bar, palette and On/Off button, with commands run as menu items
// run them.
#pragma once

#include <utility>
#include <vector>

#include "graphics/core/standard_styles.h"
#include "graphics/loop/main_loop.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "widgets/demo/editor_commands.h"
#include "widgets/looks/widget_look.h"
#include "widgets/selection/tests/selection_scene.h"

namespace editor_scene {

constexpr int window_width = 420, window_height = 250;
constexpr int canvas_top = 30, canvas_width = 150, canvas_height = 190;

inline int Parts(const Qv_Object& group) { return Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Length(); }
inline Qv_Object Part(const Qv_Object& group, int n) { return Qv_Object(Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Get_Nth(n)); }

// The editor's window in one look: two canvases (the left one with two
// boxes and a line), the trash can and the demo's bar, palette and button.
class Editor_In_Look {
 public:
  explicit Editor_In_Look(Qv_Widget_Look look)
      : window(widget_scene::Shown_Window("editor_gallery", 20, 20, window_width, window_height)) {
    window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create());
    window.Set(FILL_STYLE, Qv_Motif_Light_Gray, Qv_Set_May_Create | Qv_Set_May_Exist);
    const selection_scene::Canvas_Parts left = Add_Canvas(10), right = Add_Canvas(170);
    canvases = {left.group, left.widget, right.group, right.widget};
    for (const auto& [x, fill] : {std::pair{15, &Qv_Red}, std::pair{70, &Qv_Blue}}) {
      Qv_Object box = Editor_Box().Create();
      box.Set(LEFT, x).Set(TOP, 20 + x / 5).Set(WIDTH, 45).Set(HEIGHT, 35).Set(FILL_STYLE, *fill);
      left.group.Add_Part(box);
      boxes.push_back(box);
    }
    Qv_Object line = Editor_Line().Create();
    line.Set(X1, 20).Set(Y1, 150).Set(X2, 130).Set(Y2, 120).Set(LINE_STYLE, Qv_Line_2);
    left.group.Add_Part(line);
    trash = selection_scene::Canvas::Box_In(window, 335, canvas_top, 75, 50, Qv_Motif_Gray);
    controls = Add_Editor_Controls(window, canvases, trash, 335, canvas_top + 60);
    for (const Qv_Object& widget : {controls.bar, controls.palette, controls.on_off}) {
      widget.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    }
    widget_scene::Settle();
  }
  ~Editor_In_Look() {
    Qv_Object handler = window.Get_Slot_Object(UNDO_HANDLER);
    window.Destroy();
    handler.Destroy();
    Release_Editor_Controls();
  }

  // Runs the command as a menu item does, recorded by the window's handler.
  void Run(const Qv_Object& command) const {
    Qv_Object_Method(command.Get(DO_METHOD))(command);
    const Qv_Object handler = window.Get_Slot_Object(UNDO_HANDLER);
    const Qv_Register_Command_Method record(handler.Get(REGISTER_COMMAND));
    record(handler, command);
    Qv_Do_Parent_Commands(command, handler, record);
    widget_scene::Settle();
  }
  void Choose_Swatch(int n) const {
    controls.palette.Set(VALUE, Qv_Value_List(controls.palette.Get(ITEMS)).Get_Nth(n));
    widget_scene::Settle();
    Run(controls.palette.Get_Slot_Object(COMMAND));
  }
  Qv_Windows_Test::Image Image() const {
    widget_scene::Settle();
    Qv_Run_Event_Step(false);
    return Qv_Windows_Test::Window_Image(widget_scene::Host_Window(window));
  }

  mutable Qv_Object window;
  Editor_Canvases canvases;
  Qv_Object trash;
  Editor_Controls controls;
  std::vector<Qv_Object> boxes;

 private:
  selection_scene::Canvas_Parts Add_Canvas(int left) const {
    const selection_scene::Canvas_Parts parts =
        selection_scene::Add_Canvas(window, "gallery_canvas", left, canvas_width, canvas_height);
    parts.frame.Set(TOP, canvas_top);
    Qv_To_Bottom(selection_scene::Canvas::Box_In(parts.frame, 0, 0, canvas_width, canvas_height, Qv_White));
    return parts;
  }
};

}  // namespace editor_scene
