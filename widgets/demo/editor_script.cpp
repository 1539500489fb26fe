#include "widgets/demo/editor_script.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/resize_parts_group.h"
#include "graphics/redraw/stacking.h"
#include "graphics/window/window_update.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/demo/editor_script_support.h"
#include "widgets/demo/editor_undo_script.h"
#include "widgets/demo/inspector_script.h"
#include "widgets/demo/script_steps.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/testing/windows_test.h"

using namespace editor_script;

namespace {

// The drags of the two boxes of the left canvas, across and onto the trash.
void Drag_To_The_Trash(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  const Editor_Canvases& c = scene.canvases;
  script.Then([host] { Drag(host, 25, 55, 180, 130); });
  script.Then([host, c] {
    Check(Selected(c.left_widget) == 2, "the rubber band selected the two boxes");
    // The north-west handle of the red box: a black square around (30, 60).
    Check(Shows(host, 30, 60, Qv_Black), "the red box shows its handles");
    Drag(host, 45, 70, 330, 170);
  });
  script.Then([host, c] {
    Check(Parts(c.left_group) == 1 && Parts(c.right_group) == 4, "both boxes moved into the right canvas");
    Check(Selected(c.left_widget) == 0 && Selected(c.right_widget) == 2, "the right canvas took the selection over");
    Drag(host, 315, 170, 550, 100);
  });
  script.Then([scene, c, host] {
    Check(*scene.trashed == 2 && Parts(c.right_group) == 2, "the trash took both boxes");
    Check(History_Length(scene.window) == 2, "the move and the drop were recorded");
    Qv_Windows_Test::Click(host, 320, 80);  // the green box
  });
}

// Copy, paste into the other canvas, undo, redo, undo.
void Copy_And_Paste(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  const Editor_Canvases& c = scene.canvases;
  script.Then([c] {
    Check(Selected(c.right_widget) == 1, "a click selected the green box");
    Control_Key("c");
  });
  script.Then([host] { Qv_Windows_Test::Click(host, 200, 80); });  // empty space in the left canvas
  script.Then([c] {
    Check(Selected(c.left_widget) == 0 && Selected(c.right_widget) == 0, "the click selected nothing");
    Control_Key("v");
  });
  script.Then([c, host] {
    Check(Parts(c.left_group) == 2 && Has_Fill(Part(c.left_group, 1), Qv_Green), "the copy went into the left canvas");
    Check(Shows(host, 80, 80, Qv_Green), "the copy shows where the box was in its own canvas");
    Check(Selected(c.left_widget) == 1, "the copy is selected");
    Control_Key("z");
  });
  script.Then([c, host] {
    Check(Parts(c.left_group) == 1 && Shows(host, 80, 80, Qv_White), "Control+Z took the copy away");
    Control_Key("Z");
  });
  script.Then([c] {
    Check(Parts(c.left_group) == 2, "Control+Shift+Z pasted it again");
    Control_Key("z");
  });
  script.Then([c, host] {
    Check(Parts(c.left_group) == 1, "and Control+Z took it away again");
    Qv_Windows_Test::Click(host, 320, 80);
  });
}

// A fill from the palette, undone from the Edit menu; a duplicate from the
// menu, undone by key; a group by key, undone by Ungroup from the menu.
void Fill_Duplicate_And_Group(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  const Editor_Canvases& c = scene.canvases;
  const Qv_Object palette = scene.controls.palette, window = scene.window;
  script.Then([c, palette, window] {
    Check(Selected(c.right_widget) == 1, "the green box is selected again");
    Click_On(Part(palette, 2), window);  // blue
  });
  script.Then([c, host] {
    Check(Has_Fill(Part(c.right_group, 0), Qv_Blue) && Shows(host, 320, 80, Qv_Blue), "the palette filled the box blue");
  });
  Choose(script, scene, "Edit", "Undo");
  script.Then([c] { Check(Has_Fill(Part(c.right_group, 0), Qv_Green), "Edit, Undo gave the box its green back"); });
  Choose(script, scene, "Edit", "Duplicate");
  script.Then([c] {
    Check(Parts(c.right_group) == 3 && Has_Fill(Part(c.right_group, 2), Qv_Green), "Edit, Duplicate added a copy");
    Control_Key("z");
  });
  script.Then([host, c] {
    Check(Parts(c.right_group) == 2, "Control+Z took the duplicate away");
    Drag(host, 262, 50, 470, 285);
  });
  script.Then([c] {
    Check(Selected(c.right_widget) == 2, "a rubber band selected the box and the line");
    Control_Key("p");
  });
  script.Then([c] {
    Check(Parts(c.right_group) == 1 && Part(c.right_group, 0).Derives_From(Qv_Resize_Parts_Group),
          "Control+P grouped them");
  });
  Choose(script, scene, "Edit", "Ungroup");
  script.Then([c] { Check(Parts(c.right_group) == 2, "Edit, Ungroup took the group apart"); });
}

void Switch_The_Trash(Script_Steps& script, const Editor_Script_Scene& scene) {
  const Qv_Object button = scene.controls.on_off, window = scene.window, trash = scene.trash;
  script.Then([button, window] {
    Check(Label_Of(button) == "On", "the button shows On");
    Click_On(button, window);
  });
  script.Then([button, window, trash] {
    Check(Label_Of(button) == "Off" && !static_cast<bool>(trash.Get(VISIBLE)), "a click switched the trash off");
    Click_On(button, window);
  });
  script.Then([button, trash] {
    Check(Label_Of(button) == "On" && static_cast<bool>(trash.Get(VISIBLE)), "a second click switched it on");
  });
}

// Control+S asks for a name; a Clear All changes the drawing; File, Open
// puts the saved drawing back.
void Save_Clear_And_Open(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  const Editor_Canvases& c = scene.canvases;
  const std::string file = (std::filesystem::path(scene.directory) / "drawing.qv").string();
  script.Then([file] {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    Control_Key("s");
  });
  script.When(Dialog_Shown, [file] { Answer_Dialog(file); });
  // The file is written after the dialog's wait has returned, all at once
  // under a new name that then replaces the old one.
  script.When("Control+S has written the drawing", [file] { return !Dialog_Shown() && std::filesystem::exists(file); },
              [] {});
  Choose(script, scene, "Edit", "Clear All");
  script.Then([c, host] {
    Check(Parts(c.right_group) == 0 && Shows(host, 320, 80, Qv_White), "Edit, Clear All emptied the right canvas");
  });
  Choose(script, scene, "File", "Open...");
  script.When(Dialog_Shown, [] { Answer_Dialog(""); });  // the saved name is proposed
  // The dialog leaves the modal list while its wait still runs, and the file
  // is read only once the wait has returned: the check waits for the shapes.
  script.When("File, Open has read the saved shapes", [c] { return !Dialog_Shown() && Parts(c.right_group) > 0; },
              [c, host, scene] {
                Check(Parts(c.left_group) == 1 && Parts(c.right_group) == 2, "File, Open put the saved shapes back");
                Check(Has_Fill(Part(c.right_group, 0), Qv_Green) && Shows(host, 320, 80, Qv_Green),
                      "the green box is back");
                Check(History_Length(scene.window) <= 1, "the history of the shapes that went was forgotten");
              });
}

// F1 over the first shape of the left canvas opens an inspector window on
// it, whose menus and keys are used until Control+Q closes it.
void Inspect_A_Shape(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  static Qv_Object shape;
  script.Then([scene, host] {
    Qv_To_Top(scene.window);  // the window on top takes the keys
    shape = Part(scene.canvases.left_group, 0);
    int x = 0, y = 0;
    Qv_Convert_Coordinates(shape, static_cast<int>(shape.Get(WIDTH)) / 2, static_cast<int>(shape.Get(HEIGHT)) / 2,
                           scene.window, x, y);
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Qv_Windows_Test::Tap(Qv_Windows_Test::Key_F1);
    std::cout << "typed F1 over a shape" << std::endl;
  });
  script.When([] { return !Qv_Inspector_Windows().empty(); }, [] {
    const Qv_Object inspected = Qv_Inspector_Windows().back().Get_Slot_Object(INSPECTING_OBJECT);
    Check(inspected == shape || inspected.Contained_In(shape), "F1 opened an inspector window on the shape");
    shape = Qv_Object();
  });
  Script_Inspector_Menus(script, Check);
}

}  // namespace

void Script_Editor_Demo(const Editor_Script_Scene& scene) {
  Qv_Update_Display();
  const Qv_Host_Window host = Host(scene.window);
  Script_Steps script(Check);
  Drag_To_The_Trash(script, scene, host);
  Copy_And_Paste(script, scene, host);
  Fill_Duplicate_And_Group(script, scene, host);
  Switch_The_Trash(script, scene);
  Save_Clear_And_Open(script, scene, host);
  Script_Undo_Dialog_Steps(script, scene, host);
  Inspect_A_Shape(script, scene, host);
  script.Then([host] {
    std::cout << "closing the window" << std::endl;
    Qv_Windows_Test::Request_Close(host);
  });
  script.Run();
}
