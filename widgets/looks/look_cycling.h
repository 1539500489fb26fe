// The screen-wide default look, and the key that steps it: typing
// CONTROL_SHIFT_META_L in any window moves every widget that follows the
// default look on to the next look (Motif, Windows, Macintosh, Motif ...).
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "widgets/looks/widget_look.h"

// "cycle_widget_look_inter": a one-shot interactor that is a part of
// Qv_Screen and works in every window (MULTI_OWNERS true), started by
// CONTROL_SHIFT_META_L; its command runs qv_cycle_widget_look and is never
// recorded (IMPLEMENTATION_PARENT true). Null before the widget start-up.
extern Qv_Object Qv_Cycle_Widget_Look_Inter;

// Sets WIDGET_LOOK of Qv_Screen (creating the slot) to the look; every
// widget whose WIDGET_LOOK holds Qv_Default_Widget_Look follows.
void qv_set_default_widget_look(Qv_Widget_Look look);

// "qv_cycle_widget_look": reads the look of Qv_Widget_Group, which follows
// the screen, checks it and sets the next one as the default.
extern Qv_Registered_Method<Qv_Object_Method_Type> qv_cycle_widget_look;

// Makes the look-cycling interactor and adds it to Qv_Screen.
void Qv_Create_Look_Cycling_Interactor();
