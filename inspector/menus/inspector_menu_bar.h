// The menu bar of main inspector windows: the prototype
// "Inspector_Menu_Bar", a menu bar whose seven menus (Objects, Edit, View,
// Windows, Break/Trace, Interactors, Animations) hold item commands named,
// labelled and enabled as the commands they run need, with accelerators in
// short form ("^i") and separators between groups of items. Every main
// inspector window holds an instance of it above its view.
//
// The prototype's menu commands and item commands are parts of a holder
// object of their own, so that every bar instance gets its own instances of
// them: a command renamed in one window (the View switches) leaves the
// others alone, and closing a window destroys only its own instances.
#pragma once

#include "values_objects/objects/object.h"

// Null before the inspector's start-up.
extern Qv_Object Qv_Inspector_Menu_Bar;

// Makes the prototype once; the widget prototypes must exist.
void Qv_Make_Inspector_Menu_Bar();
// Lets go of the prototype and its commands (they die with the root).
void Qv_Forget_Inspector_Menu_Bar();
