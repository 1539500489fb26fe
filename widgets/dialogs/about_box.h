// The about box: a window showing the toolkit's picture
// (lib/images/aboutquarvel.gif under the toolkit directory) with credit lines
// and the version label written over it. Built on first use and kept; the
// user cannot resize it; a mouse press in it or RETURN dismisses it.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// The about window, built when first asked for; no object while the picture
// cannot be read (a later call tries again).
Qv_Object qv_about_quarvel_window();

// "standard_about_quarvel_method", the DO_METHOD of the About command: shows
// the about window centred and waits modally until it is dismissed; without
// the picture, shows the alert "Can't find About Quarvel Picture".
extern Qv_Registered_Method<Qv_Object_Method_Type> standard_about_quarvel_method;

// Destroys the kept window (unless already gone) and lets go of it.
void qv_release_about_quarvel_window();
