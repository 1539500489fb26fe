// Undo handlers: the objects that record the commands performed in a window
// and undo and redo them. An application puts an instance of one of the two
// standard handlers into a window's UNDO_HANDLER; interactors and widgets
// offer their commands to it, and everything else reaches it through its
// slots, each called with the handler as the first argument:
//   REGISTER_COMMAND  Qv_Register_Command_Method (handler, command) -> recorded
//   PERFORM_UNDO      Qv_Object_Method (handler)
//   PERFORM_REDO      Qv_Object_Method (handler)
//   UNDO_ALLOWED      formula: the command an undo would undo, or the null object
//   REDO_ALLOWED      formula: the command a redo would redo, or the null object
//   COMMAND           single handler: the recorded command (or 0); multiple
//                     handler: a value list of recorded commands, newest first
//   LAST_UNDONE_COMMAND  multiple handler: the command undone last (or 0)
// and the six selective slots (selective_undo.h). A handler records a copy
// of the command's whole chain (Qv_Copy_Command_Chain) and owns it: it
// destroys the copy when it drops it, so later operations of an interactor
// never change what was recorded.
#pragma once

#include "values_objects/objects/object.h"

// The prototype of handlers, "Qv_Undo_Handler": every handler slot is 0.
extern Qv_Object Qv_Undo_Handler;
// Keeps only the newest command; undo and redo both act on it.
extern Qv_Object Qv_Single_Undo_Object;
// Keeps the whole history and the command undone last, and does selective
// undo and repeat.
extern Qv_Object Qv_Multiple_Undo_Object;

// Makes the three prototypes; Qv_Command must exist.
void Qv_Set_Up_Undo_Handlers();
// Destroys Qv_Undo_Handler and with it every handler.
void Qv_Clean_Up_Undo_Handlers();

// Records the command as the newest entry of a multiple handler's history
// (a copy of its chain when copy is true, else the command itself) and
// destroys the command waiting for redo, if any.
void Qv_Add_To_History(const Qv_Object& handler, const Qv_Object& command, bool copy);
