// Where-tests: which object an interactor works over. START_WHERE_TEST is
// asked when a waiting interactor's START_WHEN matched, RUNNING_WHERE_TEST on
// every event of a running one; each holds a boolean or a Qv_Where_Method.
// The standard where-methods below test the interactor's owner and its parts
// with the point-in tests of the graphics layer; an empty object means that
// nothing was hit.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"

// The START_OBJECT for an event at (x, y) of the event window: the owner for
// a true START_WHERE_TEST, the method's answer when the owner is visible on
// the screen, else the null object. Any other slot value stops the program.
Qv_Object Qv_Call_Start_Where_Test(const Qv_Object& interactor, const Qv_Object& window, int x,
                                   int y);
// The CURRENT_OBJECT: the event window itself for a true RUNNING_WHERE_TEST
// (a running interactor is then never outside), else as for the start test.
Qv_Object Qv_Call_Running_Where_Test(const Qv_Object& interactor, const Qv_Object& window, int x,
                                     int y);

// Whether the object and every owner up to the screen are valid and VISIBLE.
bool Qv_Visible_On_Screen(const Qv_Object& object);
// Whether the object derives from Qv_Group, Qv_Map, Qv_Window or Qv_Screen,
// so that an interactor on it works over its parts.
bool Qv_Inter_Attached_To_Group(const Qv_Object& object);

// The standard where-methods; each answers the null object when the point
// lies outside an owner of the object.
extern const Qv_Where_Method Qv_Inter_In;           // the object itself
extern const Qv_Where_Method Qv_Inter_In_Part;      // its part under the point
extern const Qv_Where_Method Qv_Inter_In_Object_Or_Part;  // the part for groups, else the object
extern const Qv_Where_Method Qv_Inter_In_Leaf;      // the innermost object under the point
// The same, keeping only hits that derive from Qv_Text.
extern const Qv_Where_Method Qv_Inter_In_Text;
extern const Qv_Where_Method Qv_Inter_In_Text_Part;
extern const Qv_Where_Method Qv_Inter_In_Text_Object_Or_Part;
extern const Qv_Where_Method Qv_Inter_In_Text_Leaf;
