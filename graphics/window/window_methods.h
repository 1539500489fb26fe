// The registered window methods that decide what closing a window means;
// one of them is the default of ~DESTROY_WINDOW_METHOD~.
#pragma once

#include "values_objects/objects/object.h"

// Destroys the window; when it was a part of a screen and no window left on
// that screen is visible or iconified, stops the main loop.
extern const Qv_Object_Method Qv_Default_Window_Destroy_Method;
// Sets VISIBLE to false.
extern const Qv_Object_Method Qv_Window_Hide_Method;
// Destroys the window and stops the main loop.
extern const Qv_Object_Method Qv_Window_Destroy_And_Exit_Method;
