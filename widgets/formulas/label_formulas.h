// What a widget shows, taken from its COMMAND, and the command an item of a
// panel or menu takes from its ITEM. The button family installs these in
// its prototypes:
//   ~REAL_STRING_OR_OBJ~  Qv_Get_Real_String_Or_Obj
//   ~ITEM_TO_COMMAND~     Qv_Copy_Item_To_Command (kept for its effect)
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// "Qv_Get_Real_String_Or_Obj": the label text (a string), true for a
// Menu_Line_Command (a separator line), the label object
// shown inside the widget, or the null object. The text is the command's
// LABEL when COMMAND holds a command, the string in COMMAND, or any other
// value printed into at most 99 characters. The object is the command's
// LABEL when that is an object, or the graphical object in COMMAND. A
// widget with GRAPHICAL_PARTS keeps at most that one object among them: a
// label object that belongs to nobody becomes its part under ~ATTACHED
// OBJECT~; one that belongs elsewhere is shown without being taken; an
// earlier label part that is no longer the label leaves. A COMMAND object
// that is neither a command nor a graphical object, and a widget with more
// than one graphical part, stop the program through the object error.
extern Qv_Formula Qv_Get_Real_String_Or_Obj;

// "Qv_Copy_Item_To_Command": runs qv_item_to_command with the item's ITEM
// (read as a dependency) and returns the ITEM unchanged.
extern Qv_Formula Qv_Copy_Item_To_Command;

// Makes the item's COMMAND from the value: a command becomes the item's
// COMMAND part (an instance of it when it belongs to another object, so
// that every item has a command of its own; an instance the item already
// holds as its part is kept) and its ~ATTACHED COMMAND~;
// any other value replaces a COMMAND part and is stored in COMMAND itself.
void qv_item_to_command(const Qv_Object& item, const Qv_Value& value);

// The printed form of a value, cut to at most 99 characters.
Qv_Value qv_printed_label(const Qv_Value& value);
