// The menu of recorded commands in the undo dialog: one entry per command of
// the shown handler's history, newest first, numbered from the length of the
// history down to 1. Each entry is a new Qv_Command whose LABEL is the entry
// text and whose ID is the recorded command, so the menu's VALUE (the chosen
// entry's ID) is the recorded command itself and survives every rebuild.
#pragma once

#include <ostream>
#include <string>

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// The longest entry text kept; longer ones are cut.
inline constexpr int Qv_Undo_Entry_Most_Characters = 199;

// The first element of a value list as an object; no object when the value
// is no list, or when single_only is asked and the list does not hold
// exactly one element.
Qv_Object qv_single_object_of(const Qv_Value& value, bool single_only);

// Prints the objects a command modified: the one object of a single-element
// list, else the value itself. Gives back that one object, or the value when
// it is an object, or no object.
Qv_Object qv_print_modified(std::ostream& stream, const Qv_Value& value);

// The short name of a mark key ("" for 0); a value that is no input
// character is a fatal error.
std::string qv_mark_key_name(const Qv_Value& accelerator);

// Writes the entry text of a recorded command: its number, "*(" key ")"
// when it is marked with an accelerator, ". ", its SHORT_LABEL (else its
// LABEL), " ", the objects it modified, and " = " with its VALUE unless that
// value is the one object printed. An accelerator that is no input character
// is a fatal error.
void qv_write_undo_entry(const Qv_Object& command, int number, std::ostream& stream, const Qv_Value& accelerator);

// "generate_undo_menu_items" (the menu): the entry commands for the history
// of the dialog's ~UNDO_HANDLER_TO_DISPLAY~, setting each recorded command's
// ~RANK~ to its number; 0 while the menu's window is hidden or without a
// handler. Notes the menu's VALUE as changed.
extern Qv_Formula generate_undo_menu_items;
