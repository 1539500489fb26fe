// The gallery of the editor demo for the README: a row per look, and in
// each row the editor with two boxes selected, after Group, after
// Duplicate and after a fill from the palette. Saved as editor_gallery.png
// beside the test program.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "graphics/groups/resize_parts_group.h"
#include "graphics/loop/main_loop.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "widgets/demo/editor_commands.h"
#include "widgets/looks/widget_look.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

constexpr int window_width = 420, window_height = 250;
constexpr int canvas_top = 30, canvas_width = 150, canvas_height = 190;
constexpr int states = 4;  // selected, grouped, duplicated, filled

int Parts(const Qv_Object& group) { return Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Length(); }
Qv_Object Part(const Qv_Object& group, int n) { return Qv_Object(Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Get_Nth(n)); }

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

void Paste(const Qv_Windows_Test::Image& from, Qv_Windows_Test::Image& into, int left, int top) {
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      into.pixels[static_cast<std::size_t>(top + y) * into.width + left + x] = from.At(x, y);
    }
  }
}

bool Differ(const Qv_Windows_Test::Image& a, const Qv_Windows_Test::Image& b) { return a.pixels != b.pixels; }

TEST(Editor_Gallery, Shows_The_Editor_Before_And_After_Group_Duplicate_And_A_Fill_In_Each_Look) {
  const Qv_Widget_Look looks[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  Qv_Windows_Test::Image gallery;
  gallery.width = states * window_width;
  gallery.height = 3 * window_height;
  gallery.pixels.assign(static_cast<std::size_t>(gallery.width) * gallery.height, 0);
  std::vector<Qv_Windows_Test::Image> first_states;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const Editor_In_Look editor(looks[row]);
    const Qv_Object& canvas = editor.canvases.left_group;
    editor.canvases.left_widget.Set(VALUE, selection_scene::List_Of(editor.boxes));
    std::vector<Qv_Windows_Test::Image> images{editor.Image()};

    editor.Run(Editor_Menu_Command(editor.controls, "Edit", "Group"));
    ASSERT_EQ(Parts(canvas), 2);
    EXPECT_TRUE(Part(canvas, 0).Derives_From(Qv_Resize_Parts_Group));  // in the place of the blue box
    images.push_back(editor.Image());

    editor.Run(Editor_Menu_Command(editor.controls, "Edit", "Duplicate"));
    ASSERT_EQ(Parts(canvas), 3);
    images.push_back(editor.Image());

    editor.Choose_Swatch(3);  // yellow
    for (const Qv_Object& box : selection_scene::Objects_Of(Part(canvas, 2).Get(GRAPHICAL_PARTS))) {
      EXPECT_EQ(Qv_Style(box.Get(FILL_STYLE)).Get_Data(), Qv_Yellow.Get_Data());
    }
    images.push_back(editor.Image());

    for (int state = 0; state < states; ++state) {
      if (state > 0) {
        EXPECT_TRUE(Differ(images[state], images[state - 1])) << "state " << state;
      }
      Paste(images[state], gallery, state * window_width, row * window_height);
    }
    for (const Qv_Windows_Test::Image& other : first_states) EXPECT_TRUE(Differ(images[0], other));
    first_states.push_back(images[0]);
  }
  const std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "editor_gallery.png";
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, path.string()));
}

}  // namespace
