// The inspector's slot keys: dynamic keys registered by name at static
// initialisation, in this order, so their numbers are fixed for a program.
#pragma once

#include "values_objects/objects/slot_key.h"

// On view items: what the item shows.
extern const Qv_Slot_Key INSPECTING_SLOT;        // the slot key of the line, or 0
extern const Qv_Slot_Key INSPECTING_SLOT_KEY;    // true on a slot-name item
extern const Qv_Slot_Key INSPECTING_OBJECT;      // the object shown (item or window), or 0
extern const Qv_Slot_Key INSPECTING_VALUE;       // true on the value item of a slot line
extern const Qv_Slot_Key INSPECTING_CONSTRAINT;  // the constraint, as a pointer, or 0
extern const Qv_Slot_Key VALUE_STRING_OBJECT;    // the slot's value item, or the window's name item
extern const Qv_Slot_Key GROUP_OBJECT;           // the window's group of items
extern const Qv_Slot_Key INSPECT_OBJ_LIST;       // the window's objects shown, newest first
extern const Qv_Slot_Key EDIT_INTER;
extern const Qv_Slot_Key SELECTED_ANY;           // the window's selected item, or 0
extern const Qv_Slot_Key TRACING_SLOT;           // the flags of the slot's trace record
extern const Qv_Slot_Key STORING_OLD_VALUES;
extern const Qv_Slot_Key SLOT_PROPS_WINDOW;      // detail windows opened from a main window, or 0
extern const Qv_Slot_Key USE_SLOT_WINDOW;
extern const Qv_Slot_Key CONSTRAINT_DEP_WINDOW;
extern const Qv_Slot_Key PROTOTYPES_OWNERS_WINDOW;
extern const Qv_Slot_Key OLD_VALUE_STRINGS;      // the old-value items after a value item
extern const Qv_Slot_Key MAIN_INSPECTOR_WINDOW;
// The window's view settings.
extern const Qv_Slot_Key SORT_BY_NAME;
extern const Qv_Slot_Key HIDE_INHERITED;
extern const Qv_Slot_Key HIDE_INTERNAL;
extern const Qv_Slot_Key SHOW_PARTS;
extern const Qv_Slot_Key SHOW_INSTANCES;
