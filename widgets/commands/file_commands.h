// Open, Save and Save As: the file commands of an application's document.
// Open asks for a file name and reads one value list from the file in the
// load/save text format; Save and Save As write the application's list to
// it. The application gives the reading and writing in
// HANDLE_OPEN_SAVE_METHOD: on an Open command a Qv_Handle_Loaded_Items_Method
// that receives the loaded list, on a Save or Save As command a
// Qv_Items_To_Save_Method that gives the list to write. The last name used
// is remembered in DEFAULT_LOAD_SAVE_FILENAME of the command's selection
// widget, so commands sharing a widget share the name; Save asks only when
// no name is remembered, Save As always asks and proposes it.
//
// Saving never loses the old file: the list is written in full to a new file
// beside the target and renamed over it only after a checked write. A
// failed write shows an alert and forgets nothing, the name included. A file
// that cannot be read, or whose first value is not a list (a malformed file
// among them), shows an alert and changes nothing.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Open_Command" ("Open...", CONTROL_o), "Save_Command" ("Save", CONTROL_s)
// and "Save_As_Command" ("Save As...", no accelerator), all from Qv_Command
// with HANDLE_OPEN_SAVE_METHOD 0. Null before the editing-commands start-up.
extern Qv_Object Qv_Open_Command;
extern Qv_Object Qv_Save_Command;
extern Qv_Object Qv_Save_As_Command;

// A name typed in double quotes loses them: the first character when it is a
// quote, and then the last when it is one too.
extern Qv_Registered_Method<Qv_Object_Method_Type> open_do;
extern Qv_Registered_Method<Qv_Object_Method_Type> save_do;
extern Qv_Registered_Method<Qv_Object_Method_Type> save_as_do;

// Makes the three prototypes (editing_commands.h).
void Qv_Create_File_Commands();
