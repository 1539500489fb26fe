/*
 * The count is stored on the window before its drawonable is looked for, so requests made without
 * one still count.
 */
#include "interactors/dispatch/window_moves.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "values_objects/objects/object_forward.h"
#include "windows_layer/drawonable/drawonable.h"

void Qv_Window_Want_Moves(const Qv_Object& window, bool want) {
  if (!window.Valid()) return;
  const Qv_Value& stored = Qv_Quiet_Slot(window, INTERNAL_WINDOW_WANT_MOVE_CNT);
  const int count = stored.Type() == Qv_INT_ID ? static_cast<int>(stored) : 0;
  const int new_count = want ? count + 1 : (count > 0 ? count - 1 : 0);
  window.Set(INTERNAL_WINDOW_WANT_MOVE_CNT, new_count, Qv_Set_May_Create | Qv_Set_May_Exist);
  // With a count of 2, a release stores 1 and stops here, because the remaining request still
  // needs the events.
  if (!want && count > 1) return;
  if (Qv_Drawonable* drawonable = Qv_Drawonable_In(window, INTERNAL_DRAWONABLE)) {
    drawonable->Want_Move_Events(want);
  }
}
