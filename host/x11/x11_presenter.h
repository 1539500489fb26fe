// The X11 presenter, as the presenter factory sees it: only the files in
// host/x11/ include Xlib.
// Host-internal: used by host/ itself.
#pragma once

#include <memory>

#include "host/presenter.h"

// Opens the display DISPLAY names and makes the presenter that shows the
// host's windows there. Stops the program with a message (exit code 1) when
// the display cannot be opened or cannot show the host's colours.
std::unique_ptr<Qv_Host_Presenter> Qv_Host_Make_X11_Presenter();
