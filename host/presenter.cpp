/*
 * Picks the presenter kind from the environment and, separately, builds a presenter of a given
 * kind, so a caller that already names a kind can skip the environment.
 */
#include "host/presenter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/headless/headless_presenter.h"
#include "host/system/system.h"
#include "host/x11/x11_presenter.h"

namespace {

bool is_set(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

Qv_Host_Presenter_Kind Qv_Host_Program_Presenter_Kind() {
  const char* headless = Qv_Host_Environment("QUARVEL_HEADLESS");
  // Tested before DISPLAY, so a headless setting wins when both are set. The whole string is
  // compared: "0" falls through to the DISPLAY test, while "00" still selects headless.
  if (is_set(headless) && std::strcmp(headless, "0") != 0) return Qv_Host_Presenter_Kind::Headless;
  if (is_set(Qv_Host_Environment("DISPLAY"))) return Qv_Host_Presenter_Kind::X11;
  std::fprintf(stderr,
               "host: cannot show any window: DISPLAY is not set. Run the program on an X display "
               "(for example: xvfb-run -a PROGRAM), or set QUARVEL_HEADLESS=1 to run it without a display.\n");
  std::fflush(stderr);
  std::exit(1);
}

std::unique_ptr<Qv_Host_Presenter> Qv_Host_Make_Presenter(Qv_Host_Presenter_Kind kind) {
  switch (kind) {
    case Qv_Host_Presenter_Kind::Headless: return std::make_unique<Qv_Host_Headless_Presenter>();
    case Qv_Host_Presenter_Kind::X11: return Qv_Host_Make_X11_Presenter();
  }
  return std::make_unique<Qv_Host_Headless_Presenter>();
}
