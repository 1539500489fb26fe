// The editor demo's commands: a menu bar with a File menu (Open..., Save,
// Save As..., Quit) and an Edit menu (Undo, Redo, the clipboard, group and
// stacking commands, and "Undo/Redo/Repeat..." showing the selective undo
// dialog), a fill palette that sets the fill of the selected shapes, and an
// On/Off button that shows or hides the trash can. Every command has its
// accelerator, and the editing ones act on the canvas that holds the
// selection (the left one when neither does). Save writes the shapes of
// both canvases; Open replaces them by the file's and forgets the undo
// history, whose entries name the shapes that went.
#pragma once

#include "values_objects/objects/object.h"

struct Editor_Canvases {
  Qv_Object left_group, left_widget;
  Qv_Object right_group, right_widget;
};

struct Editor_Controls {
  Qv_Object bar;      // File and Edit, at the top of the window
  Qv_Object palette;  // a radio-button panel of colour swatches
  Qv_Object on_off;   // a button holding a cycle command: On, Off
};

// The prototypes of the demo's shapes, registered for saving: "Editor_Box"
// (place, size, fill and line) and "Editor_Line" (end points and line).
// Made on the first call after start-up.
const Qv_Object& Editor_Box();
const Qv_Object& Editor_Line();

// Adds the bar to the window, and the palette and the button in the column
// at `left` from `top` down. The trash can is shown while the button shows On.
Editor_Controls Add_Editor_Controls(const Qv_Object& window, const Editor_Canvases& canvases,
                                    const Qv_Object& trash, int left, int top);

// The commands of a menu, in order, by their labels (for scripts).
Qv_Object Editor_Menu_Command(const Editor_Controls& controls, const char* menu, const char* label);

// Lets go of what Add_Editor_Controls keeps and destroys the undo dialog it
// made, before shut-down.
void Release_Editor_Controls();
