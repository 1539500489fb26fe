// Repeat accelerators: a recorded command of an undo handler's history can
// be marked with a key, and typing that key in the application's window
// then repeats the command, on the same objects or on the objects selected
// at that moment, through the window's undo handler's selective methods.
//
// Marking makes one "repeat command", an instance of Repeat_Other_Command,
// and registers it in the accelerator list of the selection widget's window:
//   ~MARK_REPEAT_COMMAND~    the marked recorded command
//   ACCELERATOR              the key
//   WINDOW                   the window whose accelerator list holds it
//   ~REPEAT_COMMAND_ON_NEW~  true: repeat on the current selection
//   SELECTION_WIDGET         the widget whose VALUE is the current selection
//   SHORT_LABEL, LABEL       the marked command's, with "Repeat " in front
// The marked command keeps the key in ~MARK_ACCELERATOR~ and its repeat
// command in ~MARK_REPEAT_COMMAND~, both LOCAL; 0 or missing when unmarked.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "windows_layer/input/input_char.h"

// "Repeat_Other_Command": DO_METHOD repeat_other_do, never recorded by an
// undo handler itself (IMPLEMENTATION_PARENT -1). Null before the start-up.
extern Qv_Object Qv_Repeat_Other_Command;

// "repeat_other_do" (a repeat command): asks the UNDO_HANDLER of the repeat
// command's WINDOW whether the marked command may be repeated (on the
// current selection, or on the same objects) and repeats it when it may;
// a refusal, a handler without the test, a marked command that no longer
// exists or a window without a handler beeps.
extern Qv_Registered_Method<Qv_Object_Method_Type> repeat_other_do;

// Marks the command with the key in the window. A command marked before
// (its repeat command given in `repeat`) only changes the key and the choice
// of objects; otherwise a new repeat command is made, registered in the
// window's accelerator list and given back in `repeat`. The caller has made
// sure that no other command of the window already has the key.
void qv_mark_command(const Qv_Object& command, const Qv_Input_Char& key, const Qv_Object& window, bool on_new,
                     const Qv_Object& selection_widget, Qv_Object& repeat);
// Unmarks the command: its repeat command, if any, leaves its window's
// accelerator list and is destroyed, and ~MARK_ACCELERATOR~ becomes 0.
void qv_unmark_command(const Qv_Object& command);
// The command's repeat command, or the null object when it is not marked.
// The selective undo and repeat record copies of commands, and a copy of a
// marked command carries the marks of the one it was copied from: they are
// not its own, and it reads as not marked.
Qv_Object qv_repeat_command_of(const Qv_Object& command);
// The key the command is marked with (its ~MARK_ACCELERATOR~), or 0 for a
// command not marked or holding the marks of the command it was copied from.
Qv_Value qv_mark_key_of(const Qv_Object& command);

// Makes the Repeat_Other_Command prototype.
void Qv_Create_Repeat_Other_Command();
// Destroys it (unless already gone) and lets go of the handle.
void Qv_Destroy_Repeat_Other_Command();
