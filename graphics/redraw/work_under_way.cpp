/*
 * Sets, tests and clears one bit of an object's INTERNAL_OBJECT_IN_PROGRESS slot, the setting
 * being done for the innermost work under way.
 */
#include "graphics/redraw/work_under_way.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"

namespace {

constexpr int in_progress_bit = 0x1;

void Set_Mark_Bits(const Qv_Object& object, int mark) {
  object.Set(INTERNAL_OBJECT_IN_PROGRESS, mark, Qv_Set_May_Create);
}

}  // namespace

void Qv_Work_Under_Way::Mark_Innermost() {
  Qv_Work_Under_Way* work = innermost;
  // Work already marked is passed over, so further updates nested in it do not write the slot
  // again.
  if (work == nullptr || work->marked_ || !work->object_.Valid()) return;
  work->marked_ = true;
  // The other bits are kept: 0x4 becomes 0x5.
  Set_Mark_Bits(work->object_, Qv_Quiet_Int(work->object_, INTERNAL_OBJECT_IN_PROGRESS) | in_progress_bit);
}

bool Qv_Marked_In_Progress(const Qv_Object& object) {
  return (Qv_Quiet_Int(object, INTERNAL_OBJECT_IN_PROGRESS) & in_progress_bit) != 0;
}

void Qv_Clear_In_Progress_Mark(const Qv_Object& object) {
  Set_Mark_Bits(object, Qv_Quiet_Int(object, INTERNAL_OBJECT_IN_PROGRESS) & ~in_progress_bit);
}

void Qv_Give_Own_Progress_Slot(const Qv_Object& object) { Set_Mark_Bits(object, 0); }
