// The selection widget: an invisible group laid over the group named in its
// OPERATES_ON whose VALUE lists the selected parts of that group, in the
// order they were selected, and shows them with handles. A click selects one
// object, shift-click toggles it, a click on empty space clears, a drag on
// empty space selects the parts inside a rubber band, Select All takes every
// part; a drag on a selected object moves the selection, a press on a
// handle grows the object, and with DROP_TARGET_TEST set a drag may end on a
// drop target. Every change goes through the widget's commands for undo.
//
// Slots an application sets on an instance: OPERATES_ON; START_WHEN (an
// input character or its name; the other start events derive from it);
// FILL_STYLE of the handles; MULTI_SELECTIONS (a list of widgets whose
// selections exclude each other, among which moves hand the selection
// over); DROP_TARGET_TEST (Qv_In_Target switches drag and drop on);
// GRID_METHOD, GRID_X, GRID_Y; SELECT_CLOSEST_POINT_STYLE (a style switches
// the highlight of the handle closest to each click on) and
// SELECT_CLOSEST_POINT_METHOD; START_WHERE_TEST and REGION_WHERE_TEST.
//
// The widget's COMMAND ("Selection_Command", labelled "Select") has
// IMPLEMENTATION_PARENT -1, so selections are not recorded in an undo
// history; an application that wants them recorded sets it to 0. Moves and
// grows are recorded under ~MOVE_GROW_COMMAND~.
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Selection_Widget;
// "Select_All_Command" ("Select All", CONTROL_a): an application puts the
// widget into its SELECTION_WIDGET, or into that of the widget holding it.
extern Qv_Object Qv_Select_All_Command;

// Makes the handles, feedback and command prototypes, the widget with its
// interactors, Select_All_Command and Drop_Target_Command.
void Qv_Set_Up_Selection_Widget();
// Destroys what the start-up made and lets go of the handles.
void Qv_Clean_Up_Selection_Widget();
