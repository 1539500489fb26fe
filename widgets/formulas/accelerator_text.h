// The accelerator a button-family widget shows beside its label, and the
// registration of its command's accelerator in the window that serves the
// widget, which follows the widget's COMMAND, the command's ACCELERATOR,
// the widget's WINDOW and a pop-up window's served widget:
//   ~ACCELERATOR_STRING~  check_accel_string
// The widget remembers its registration in two slots of its own:
// ~ACCELERATOR_LIST~ the command it registered, ~ACCELERATOR_INTER~ the
// window it registered it in (0 when it has none).
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// "check_accel_string": the short form of the command's accelerator ("^q")
// as a string, or no value when the widget has no command or the command
// no accelerator. An accelerator given as a name is parsed once (a name of
// no input character stops the program) and replaced by the character. The
// registration moves with the command, the accelerator and the window; when
// there is nothing to register, the old registration is removed and both
// memory slots become 0, so that an accelerator given back later is
// registered again.
extern Qv_Formula check_accel_string;

// The window that serves the widget: its WINDOW, except that a pop-up window
// serving another widget (one from Pop_Up_Menu_From_Widget) stands for the
// window of the widget it serves (none when it serves none).
Qv_Object qv_window_serving_widget(const Qv_Object& widget);
