/*
 * Registers the names of the inspector's slots and keeps the resulting keys as constants for the
 * other inspector code. Including the header first matters: its extern declarations give these
 * constants external linkage, which a const at namespace scope would otherwise lack. Since the
 * calls run in order, a new key placed in the middle would shift the registrations after it.
 */
#include "inspector/inspector_slot_keys.h"

// One translation unit, so the registrations run in the order written.
const Qv_Slot_Key INSPECTING_SLOT = Qv_Register_Slot_Name("INSPECTING_SLOT");
const Qv_Slot_Key INSPECTING_SLOT_KEY = Qv_Register_Slot_Name("INSPECTING_SLOT_KEY");
const Qv_Slot_Key INSPECTING_OBJECT = Qv_Register_Slot_Name("INSPECTING_OBJECT");
const Qv_Slot_Key INSPECTING_VALUE = Qv_Register_Slot_Name("INSPECTING_VALUE");
const Qv_Slot_Key INSPECTING_CONSTRAINT = Qv_Register_Slot_Name("INSPECTING_CONSTRAINT");
const Qv_Slot_Key VALUE_STRING_OBJECT = Qv_Register_Slot_Name("VALUE_STRING_OBJECT");
const Qv_Slot_Key GROUP_OBJECT = Qv_Register_Slot_Name("GROUP_OBJECT");
const Qv_Slot_Key INSPECT_OBJ_LIST = Qv_Register_Slot_Name("INSPECT_OBJ_LIST");
// Set on the "choose_any" interactor to the window's value editor, or to 0 where there is none.
const Qv_Slot_Key EDIT_INTER = Qv_Register_Slot_Name("EDIT_INTER");
const Qv_Slot_Key SELECTED_ANY = Qv_Register_Slot_Name("SELECTED_ANY");
const Qv_Slot_Key TRACING_SLOT = Qv_Register_Slot_Name("TRACING_SLOT");
const Qv_Slot_Key STORING_OLD_VALUES = Qv_Register_Slot_Name("STORING_OLD_VALUES");
// This key and the next three lead from a main window to its detail windows; MAIN_INSPECTOR_WINDOW
// leads back.
const Qv_Slot_Key SLOT_PROPS_WINDOW = Qv_Register_Slot_Name("SLOT_PROPS_WINDOW");
const Qv_Slot_Key USE_SLOT_WINDOW = Qv_Register_Slot_Name("USE_SLOT_WINDOW");
const Qv_Slot_Key CONSTRAINT_DEP_WINDOW = Qv_Register_Slot_Name("CONSTRAINT_DEP_WINDOW");
const Qv_Slot_Key PROTOTYPES_OWNERS_WINDOW = Qv_Register_Slot_Name("PROTOTYPES_OWNERS_WINDOW");
const Qv_Slot_Key OLD_VALUE_STRINGS = Qv_Register_Slot_Name("OLD_VALUE_STRINGS");
const Qv_Slot_Key MAIN_INSPECTOR_WINDOW = Qv_Register_Slot_Name("MAIN_INSPECTOR_WINDOW");
const Qv_Slot_Key SORT_BY_NAME = Qv_Register_Slot_Name("SORT_BY_NAME");
const Qv_Slot_Key HIDE_INHERITED = Qv_Register_Slot_Name("HIDE_INHERITED");
const Qv_Slot_Key HIDE_INTERNAL = Qv_Register_Slot_Name("HIDE_INTERNAL");
const Qv_Slot_Key SHOW_PARTS = Qv_Register_Slot_Name("SHOW_PARTS");
const Qv_Slot_Key SHOW_INSTANCES = Qv_Register_Slot_Name("SHOW_INSTANCES");
