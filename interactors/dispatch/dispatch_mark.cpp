/*
 * Reads and writes one bit of an integer slot on the window and keeps the other bits as they are;
 * a slot that holds no integer counts as 0.
 */
#include "interactors/dispatch/dispatch_mark.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"

bool Qv_Dispatch_Mark_Is_Set(const Qv_Object& window) {
  const Qv_Value& mark = Qv_Quiet_Slot(window, INTERNAL_OBJECT_IN_PROGRESS);
  return mark.Type() == Qv_INT_ID && (static_cast<int>(mark) & Qv_DISPATCH_IN_PROGRESS_BIT) != 0;
}

void Qv_Set_Dispatch_Mark(const Qv_Object& window, bool set) {
  if (!window.Valid()) return;
  const Qv_Value& old_mark = Qv_Quiet_Slot(window, INTERNAL_OBJECT_IN_PROGRESS);
  const int mark = old_mark.Type() == Qv_INT_ID ? static_cast<int>(old_mark) : 0;
  // With a mark of 1, setting gives 3, and clearing 3 gives 1 again.
  const int new_mark =
      set ? mark | Qv_DISPATCH_IN_PROGRESS_BIT : mark & ~Qv_DISPATCH_IN_PROGRESS_BIT;
  window.Set(INTERNAL_OBJECT_IN_PROGRESS, new_mark, Qv_Set_May_Create | Qv_Set_May_Exist);
}
