/*
 * Decides what closing a window does to the window and to the main loop. Each behaviour is a plain
 * function wrapped in a registered method under a string name, and the public constants hold the
 * addresses of those wrappers. A method takes the window as its only argument, so any of them can
 * be called the way a close request calls its slot.
 */
#include "graphics/window/window_methods.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/loop/main_loop.h"

namespace {

// Whether a window directly on the screen is shown or iconified.
bool Screen_Shows_A_Window(const Qv_Object& screen) {
  Qv_Part_Iterator parts(screen);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    const Qv_Object part = parts.Get();
    // An iconified window counts even when VISIBLE is false, because the user can still bring it
    // back. A window that is neither, such as one put away by window_hide, does not count.
    if (Qv_Is_Window(part) && (Qv_Quiet_Bool(part, VISIBLE) || Qv_Quiet_Bool(part, ICONIFIED))) return true;
  }
  return false;
}

void default_window_destroy(Qv_Object window) {
  // Read before Destroy, because the owner is needed afterwards to look at the windows that
  // remain.
  const Qv_Object owner = Qv_Quiet_Object(window, OWNER);
  window.Destroy();
  // A window owned by another window or a group never stops the loop here. With two windows on a
  // screen, one of them hidden, destroying the shown one does stop it.
  if (Qv_Is_Screen(owner) && !Screen_Shows_A_Window(owner)) Qv_Stop_Main_Loop();
}

void window_hide(Qv_Object window) { window.Set(VISIBLE, false); }

// Stops the loop whatever other windows are still shown, without looking at the owner.
void window_destroy_and_exit(Qv_Object window) {
  window.Destroy();
  Qv_Stop_Main_Loop();
}

Qv_Registered_Method<Qv_Object_Method_Type> default_window_destroy_wrapper(default_window_destroy,
                                                                            "Qv_Default_Window_Destroy_Method");
Qv_Registered_Method<Qv_Object_Method_Type> window_hide_wrapper(window_hide, "Qv_Window_Hide_Method");
Qv_Registered_Method<Qv_Object_Method_Type> window_destroy_and_exit_wrapper(window_destroy_and_exit,
                                                                             "Qv_Window_Destroy_And_Exit_Method");

}  // namespace

const Qv_Object_Method Qv_Default_Window_Destroy_Method(&default_window_destroy_wrapper);
const Qv_Object_Method Qv_Window_Hide_Method(&window_hide_wrapper);
const Qv_Object_Method Qv_Window_Destroy_And_Exit_Method(&window_destroy_and_exit_wrapper);
