/*
 * Finds the window under the pointer through the window layer and relates it to an interactor,
 * either by switching the interactor to that window or by matching it against MULTI_OWNERS. Both
 * uses go through the same query, which updates and flushes the display first so that the answer
 * reflects pending window changes.
 */
#include "interactors/placement/pointer_windows.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/window/window_update.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"

Qv_Object Qv_Window_Under_Pointer(const Qv_Object& window) {
  Qv_Update_Display();
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  if (drawonable == nullptr) return Qv_Object();
  drawonable->Flush();
  Qv_Drawonable* under = drawonable->Drawonable_Under_Pointer();
  return under == nullptr ? Qv_Object() : Qv_Window_Of_Drawonable(under);
}

Qv_Object Qv_Move_To_Window_Under_Pointer(const Qv_Object& interactor, const Qv_Object& window) {
  const Qv_Object old_window = Qv_Quiet_Object(interactor, WINDOW);
  if (old_window != window) return old_window;
  const Qv_Object new_window = Qv_Window_Under_Pointer(window);
  if (!new_window.Valid()) return Qv_Object();
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Translating coordinates of " << interactor << " from " << old_window << " to "
              << new_window << std::endl;
  }
  // The point is read and converted while the old window is still known as its coordinate system;
  // window and point are then set together, since INTERIM_X and INTERIM_Y have meaning only
  // relative to WINDOW.
  int x = interactor.Get(INTERIM_X);
  int y = interactor.Get(INTERIM_Y);
  Qv_Convert_Coordinates(old_window, x, y, new_window, x, y);
  interactor.Set(WINDOW, new_window).Set(INTERIM_X, x).Set(INTERIM_Y, y);
  return new_window;
}

bool Qv_Pointer_Over_Multi_Owner_Window(const Qv_Object& interactor) {
  const Qv_Value& owners_value = Qv_Quiet_Slot(interactor, MULTI_OWNERS);
  if (!Qv_Value_List::Is_List(owners_value)) return true;
  const Qv_Value_List owners(owners_value);
  if (owners.Length() == 0) return true;
  // The query updates the display, so it is made once, before the loop.
  const Qv_Object under = Qv_Window_Under_Pointer(Qv_Quiet_Object(interactor, WINDOW));
  if (!under.Valid()) return false;
  for (int n = 0; n < owners.Length(); ++n) {
    const Qv_Value& entry = owners.Get_Nth(n);
    // The entry's type is checked before it is wrapped as an object. Comparing its WINDOW slot
    // lets a group match through the window it is in.
    if (Qv_Object::Value_Is_Object(entry) && Qv_Quiet_Object(Qv_Object(entry), WINDOW) == under) {
      return true;
    }
  }
  return false;
}
