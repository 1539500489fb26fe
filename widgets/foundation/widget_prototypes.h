// The base prototypes from which the widgets descend, and the styles and
// the start character that widgets share. All are made by the widget
// start-up and let go at shut-down.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/styles/style.h"

// Each follows the default look (WIDGET_LOOK := Qv_Default_Widget_Look):
//   "Widget_Aggregate"  from Qv_Aggregate; buttons and text input descend from it
//   "Widget_Group"      from Qv_Group; scroll bars, scrolling groups, dialog layouts
//   "Widget_Map"        from Qv_Map; button panels
extern Qv_Object Qv_Widget_Aggregate;
extern Qv_Object Qv_Widget_Group;
extern Qv_Object Qv_Widget_Map;

// Qv_Gray_Stipple: labels and marks of inactive items drawn dark.
extern Qv_Style Qv_Widget_Gray_Stipple;
// Qv_Gray_Stipple in white: labels of inactive items drawn light.
extern Qv_Style Qv_Widget_White_Stipple;
// Black, two pixels thick: the outline of the item selected from the keyboard.
extern Qv_Style Qv_Key_Border_Line;
// "ANY_LEFT_DOWN", the start event of widget interactors; code 0 until set-up.
extern Qv_Input_Char Qv_Any_Left_Down;

// Destroys the prototype unless it is gone already (a prototype goes with
// the one it was made from) and lets go of the handle.
void qv_destroy_prototype(Qv_Object& prototype);

// Makes the three shared styles.
void Qv_Make_Widget_Styles();
// Makes Widget_Aggregate, Widget_Group and Widget_Map.
void Qv_Create_Widget_Prototypes();
// Destroys the three prototypes with their instances and lets go of the
// shared styles.
void Qv_Destroy_Widget_Prototypes();
