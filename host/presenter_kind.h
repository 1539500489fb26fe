// Which presenter shows the host's windows: kept apart from the presenter
// itself so that the testing interface can name one in its settings.
// Only windows_layer/ includes host headers, besides host/ itself.
#pragma once

enum class Qv_Host_Presenter_Kind {
  Headless,  // windows live only in memory (tests)
  X11,       // every top-level window is a window on the X display named by DISPLAY
};
