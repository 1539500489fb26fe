/*
 * Snaps a point in one of three ways, tried in this order: the interactor's custom method, no
 * change at all, or the arithmetic of Snap on each axis.
 */
#include "interactors/placement/gridding.h"

#include <iostream>

#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"

namespace {

int Snap(int value, int spacing, int origin) {
  // Half the spacing is added so that the truncating division rounds: with spacing 10 and origin
  // 3, value 17 gives 19 / 10 = 1 and so 13, while 18 gives 20 / 10 = 2 and so 23.
  return ((spacing / 2 - origin + value) / spacing) * spacing + origin;
}

}  // namespace

void Qv_Gridding(const Qv_Object& interactor, const Qv_Object& reference, int x, int y, int& out_x,
                 int& out_y) {
  const bool traced = Qv_Trace_Is_On_For(interactor);
  const Qv_Value& method_value = Qv_Quiet_Slot(interactor, GRID_METHOD);
  if (method_value.Is_Nonzero()) {
    const Qv_Custom_Gridding_Method method(method_value);
    if (traced) std::cout << "Custom Gridding function " << method_value << std::endl;
    method(interactor, reference, x, y, out_x, out_y);
    if (traced) {
      std::cout << "     maps (" << x << "," << y << " to (" << out_x << "," << out_y << ")"
                << std::endl;
    }
    return;
  }
  const int grid_x = Qv_Quiet_Int(interactor, GRID_X);
  // GRID_X alone turns the grid off for both axes; GRID_Y is not looked at then.
  if (grid_x == 0) {
    out_x = x;
    out_y = y;
    return;
  }
  int grid_y = Qv_Quiet_Int(interactor, GRID_Y);
  if (grid_y == 0) grid_y = grid_x;
  out_x = Snap(x, grid_x, Qv_Quiet_Int(interactor, GRID_ORIGIN_X));
  out_y = Snap(y, grid_y, Qv_Quiet_Int(interactor, GRID_ORIGIN_Y));
  if (traced) {
    std::cout << "Gridding maps (" << x << "," << y << " to (" << out_x << "," << out_y << ")"
              << std::endl;
  }
}
