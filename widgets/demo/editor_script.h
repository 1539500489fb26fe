// The editor demo's scripted run on the headless host. It drags: a rubber
// band over the two boxes of the left canvas, both into the right canvas
// and onto the trash. Then it selects the green box, copies it with
// Control+C, deselects and pastes it into the left canvas with Control+V,
// undoes and redoes with Control+Z and Control+Shift+Z, fills the box from
// the palette and undoes that from the Edit menu, duplicates from the menu,
// groups with Control+P and ungroups from the menu, switches the trash off
// and on, saves with Control+S into the given directory (typing the name
// into the dialog), clears the canvas from the menu and opens the file from
// the File menu again. Then it uses the selective undo dialog
// (editor_undo_script.h), and types F1 over a shape to go through the
// inspector window's menus and keys (inspector_script.h). It checks the
// shapes, the selection, the history and pixels after each step, and closes
// the window.
#pragma once

#include <string>

#include "values_objects/objects/object.h"
#include "widgets/demo/editor_commands.h"

struct Editor_Script_Scene {
  Qv_Object window;
  Editor_Canvases canvases;
  Editor_Controls controls;
  Qv_Object trash;
  const int* trashed;     // how many objects the trash took
  std::string directory;  // made when missing
};

void Script_Editor_Demo(const Editor_Script_Scene& scene);
