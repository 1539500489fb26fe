// The editor demo: two canvases of rectangles and lines, each with a
// selection widget (listed in each other's MULTI_SELECTIONS, so a selection
// lives in one canvas at a time and moves between them), a trash can beside
// them that takes the objects dropped on it and turns red while it would
// accept them, and under the trash a fill palette and an On/Off button that
// shows or hides the trash. A menu bar holds File (Open..., Save, Save As...,
// Quit) and Edit (Undo, Redo, Cut, Copy, Paste, Duplicate, Clear, Clear All,
// Group, Ungroup, To Top, To Bottom, each with its accelerator, and
// Undo/Redo/Repeat..., which shows the selective undo dialog). A click
// selects, shift-click toggles, a drag on empty space selects with a rubber
// band, a drag on the selection moves it, a press on a handle grows the
// object. The program prints each selection ("left selects 2"), each move
// ("moved 2 into right"), each drop ("trashed 2"), each save ("saving 1 and
// 2 shapes") and each open ("opened 1 and 2 shapes"); the window's undo
// handler records the commands. Closing the window ends the program.
//
// With the argument --scripted (on the headless host) the program runs its
// own script of drags, clicks, keys and menu choices (editor_script.h),
// saving into the directory given after it (the system's temporary
// directory without one), closes its window and exits with 0 when every
// check held.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "widgets/demo/editor_commands.h"
#include "widgets/demo/editor_script.h"
#include "widgets/demo/script_steps.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/drop_targets.h"
#include "widgets/selection/selection_method_types.h"
#include "widgets/selection/selection_widget.h"
#include "windows_layer/entry/application_main.h"

namespace {

constexpr int canvas_top = 40, canvas_width = 230, canvas_height = 250;
constexpr int left_canvas_x = 10, right_canvas_x = 250;
constexpr int trash_x = 500, trash_y = 40, trash_size = 100;
constexpr int tools_top = 150;

struct Canvas {
  const char* name;
  Qv_Object group;
  Qv_Object widget;
};

Canvas left_canvas{"left", {}, {}};
Canvas right_canvas{"right", {}, {}};
Qv_Object trash_command;

int Count(const Qv_Value& value) { return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : 0; }

const char* Name_Of(const Qv_Object& widget) {
  return widget == left_canvas.widget ? left_canvas.name : right_canvas.name;
}

// The DO_METHOD of each widget's COMMAND, which every selection runs.
void print_selection(Qv_Object command) {
  std::cout << Name_Of(command.Get_Owner_Object()) << " selects " << Count(command.Get(VALUE)) << std::endl;
}

// The DO_METHOD of each widget's ~MOVE_GROW_COMMAND~.
void print_move(Qv_Object command) {
  const Qv_Value objects = command.Get(OBJECT_MODIFIED);
  const Qv_Object first = Qv_Value_List::Is_List(objects) ? Qv_Object(Qv_Value_List(objects).Get_Nth(0))
                                                          : Qv_Object(objects);
  const char* into = first.Get_Owner_Object() == left_canvas.group ? left_canvas.name : right_canvas.name;
  const int count = Qv_Value_List::Is_List(objects) ? Count(objects) : 1;
  std::cout << (command.Get(GROWING).Is_Nonzero() ? "grew " : "moved ") << count << " into " << into << std::endl;
}

int trashed = 0;

// The trash can's drop: the objects leave their canvas and go.
void trash_objects(Qv_Object, Qv_Value selection) {
  Qv_Value_List objects(selection);
  const int count = objects.Length();
  for (const Canvas* canvas : {&left_canvas, &right_canvas}) canvas->widget.Set(VALUE, Qv_Value_List());
  for (int i = 0; i < count; ++i) {
    Qv_Object object(objects.Get_Nth(i));
    object.Destroy();
  }
  trashed += count;
  std::cout << "trashed " << count << std::endl;
}

// The trash can is red while the dragged objects are over it.
Qv_Value trash_colour(const Qv_Object& trash) {
  const Qv_Object command(trash.Get(DROP_TARGET));
  return command.Get(INTERIM_SELECTED).Is_Nonzero() ? Qv_Value(Qv_Red) : Qv_Value(Qv_Motif_Gray);
}

Qv_Registered_Method<Qv_Object_Method_Type> print_selection_wrapper(print_selection, "print_selection");
Qv_Registered_Method<Qv_Object_Method_Type> print_move_wrapper(print_move, "print_move");
Qv_Registered_Method<Qv_Drop_Target_Do_Method_Type> trash_objects_wrapper(trash_objects, "trash_objects");
Qv_Formula trash_colour_formula(trash_colour, "trash_colour");

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

Qv_Object Box(const Qv_Object& owner, const Qv_Object& prototype, int left, int top, int width, int height,
              const Qv_Style& fill) {
  Qv_Object box = prototype.Create();
  box.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height).Set(FILL_STYLE, fill);
  owner.Add_Part(box);
  return box;
}

void Line(const Qv_Object& owner, int x1, int y1, int x2, int y2) {
  Qv_Object line = Editor_Line().Create();
  line.Set(X1, x1).Set(Y1, y1).Set(X2, x2).Set(Y2, y2).Set(LINE_STYLE, Qv_Line_2);
  owner.Add_Part(line);
}

// A white frame holding the canvas's shapes and its selection widget.
void Make_Canvas(const Qv_Object& window, Canvas& canvas, int left) {
  Qv_Object frame = Qv_Group.Create((std::string(canvas.name) + "_frame").c_str());
  frame.Set(LEFT, left).Set(TOP, canvas_top).Set(WIDTH, canvas_width).Set(HEIGHT, canvas_height);
  window.Add_Part(frame);
  Box(frame, Qv_Rectangle, 0, 0, canvas_width, canvas_height, Qv_White).Set(LINE_STYLE, Qv_Black);
  canvas.group = Qv_Group.Create((std::string(canvas.name) + "_canvas").c_str());
  canvas.group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, canvas_width).Set(HEIGHT, canvas_height);
  frame.Add_Part(canvas.group);
  canvas.widget = Qv_Selection_Widget.Create((std::string(canvas.name) + "_selection").c_str());
  canvas.widget.Set(OPERATES_ON, canvas.group).Set(DROP_TARGET_TEST, &Qv_In_Target);
  canvas.widget.Get_Slot_Object(COMMAND).Set(DO_METHOD, &print_selection_wrapper);
  canvas.widget.Get_Slot_Object(INTERNAL_MOVE_GROW_COMMAND).Set(DO_METHOD, &print_move_wrapper);
  frame.Add_Part(canvas.widget);
}

struct Editor {
  Qv_Object window;
  Qv_Object trash;
  Editor_Controls controls;
};

Editor Make_Editor() {
  Editor editor;
  Qv_Object& window = editor.window;
  window = Qv_Window.Create("editor_demo_window");
  window.Set(TITLE, "Editor demo").Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 620).Set(HEIGHT, 300);
  window.Set(FILL_STYLE, Qv_Motif_Light_Gray, create_or_set);
  window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("editor_demo_history"));
  Make_Canvas(window, left_canvas, left_canvas_x);
  Make_Canvas(window, right_canvas, right_canvas_x);
  const Qv_Value_List both = [] {
    Qv_Value_List list;
    list.Add(left_canvas.widget, true, false);
    list.Add(right_canvas.widget, true, false);
    return list;
  }();
  left_canvas.widget.Set(MULTI_SELECTIONS, both);
  right_canvas.widget.Set(MULTI_SELECTIONS, both);

  Box(left_canvas.group, Editor_Box(), 20, 20, 50, 40, Qv_Red);
  Box(left_canvas.group, Editor_Box(), 100, 30, 50, 40, Qv_Blue);
  Line(left_canvas.group, 30, 150, 120, 200);
  Box(right_canvas.group, Editor_Box(), 40, 20, 60, 40, Qv_Green);
  Line(right_canvas.group, 20, 200, 150, 230);

  trash_command = Qv_Drop_Target_Command.Create("trash_command");
  trash_command.Set(LABEL, "Trash").Set(DO_METHOD, &trash_objects_wrapper);
  editor.trash = Box(window, Qv_Rectangle, trash_x, trash_y, trash_size, trash_size, Qv_Motif_Gray);
  editor.trash.Set(DROP_TARGET, trash_command, create_or_set).Set(FILL_STYLE, trash_colour_formula.Make_Constraint());
  const Editor_Canvases canvases{left_canvas.group, left_canvas.widget, right_canvas.group, right_canvas.widget};
  editor.controls = Add_Editor_Controls(window, canvases, editor.trash, trash_x, tools_top);
  Qv_Screen.Add_Part(window);
  return editor;
}

std::string Directory_For_Files(int argc, char** argv) {
  if (argc > 2) return argv[2];
  return (std::filesystem::temp_directory_path() / ("quarvel_editor_demo_" + std::to_string(getpid()))).string();
}

}  // namespace

int main(int argc, char** argv) {
  const bool scripted = argc > 1 && std::strcmp(argv[1], "--scripted") == 0;
  Qv_Start_Up();
  Editor editor = Make_Editor();
  if (scripted) {
    const Editor_Canvases canvases{left_canvas.group, left_canvas.widget, right_canvas.group, right_canvas.widget};
    Script_Editor_Demo({editor.window, canvases, editor.controls, editor.trash, &trashed,
                        Directory_For_Files(argc, argv)});
  }
  Qv_Run_Main_Loop();
  editor = Editor();
  if (trash_command.Valid()) trash_command.Destroy();
  left_canvas = Canvas{"left", {}, {}};
  right_canvas = Canvas{"right", {}, {}};
  Release_Editor_Controls();
  Qv_Shut_Down();
  if (!scripted) return 0;
  return Script_Verdict();
}
