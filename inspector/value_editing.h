// Editing a value in place in an inspector window: the text typed over a
// slot's value item is turned into a value of the kind the slot holds and
// stored, or refused with a message and a beep.
#pragma once

#include <string_view>

#include "values_objects/objects/object.h"

// The integer a text begins with: after leading white space, an optional
// sign and decimal digits; 0 without digits. Texts beyond the 32-bit range
// give its nearest limit.
int Qv_Inspector_Parse_Integer(std::string_view text);

// Stores the edited text of the value item into the slot it shows, by the
// kind of the slot's current value, and rebuilds the item's window when the
// stored value's text may differ from the typed one. Messages go to the
// standard output.
void inspector_edit_item_value(const Qv_Object& item);
