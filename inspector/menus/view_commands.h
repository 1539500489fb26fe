// The commands of the inspector window's View menu that switch what the view
// shows. Each keeps its state in its own label: the label offers the switch
// (compared byte by byte), and choosing the item switches the window's flag,
// renames the item to offer the way back and rebuilds the view.
#pragma once

#include "inspector/menus/object_commands.h"

// "Hide Inherited Slots" / "Show Inherited Slots": HIDE_INHERITED.
extern Qv_Inspector_Command hide_inherited_slots;
// "Hide Internal Slots" / "Show Internal Slots": HIDE_INTERNAL.
extern Qv_Inspector_Command hide_internal_slots;
// "Show Parts" / "Hide Parts": SHOW_PARTS.
extern Qv_Inspector_Command show_parts;
// "Show Instances" / "Hide Instances": SHOW_INSTANCES.
extern Qv_Inspector_Command show_instances;
// "Sort by Name" / "Stop sorting by Name": SORT_BY_NAME.
extern Qv_Inspector_Command sort_by_name;
// "Automatic Refresh" / "Manual Refresh": the program-wide automatic
// refresh of inspector windows; rebuilds nothing.
extern Qv_Inspector_Command update_when_values_change;

// The label of the automatic-refresh item that offers the other state.
const char* Qv_Auto_Refresh_Label();
