/*
 * Caches the drawn states of a parts list; one global counter makes every such cache rebuild after
 * any noted change.
 */
#include "graphics/part_states.h"

namespace {

std::uint64_t parts_change_count = 0;

}  // namespace

void Qv_Note_Parts_Changed() { ++parts_change_count; }
std::uint64_t Qv_Parts_Change_Count() { return parts_change_count; }

const std::vector<Qv_Drawn_State*>& Qv_Part_States::Of(const Qv_Value_List& parts) {
  const int length = parts.Length();
  // Pointer and length alone would miss a part swapped in place; the count catches it.
  if (list_ == parts.Data() && length_ == length && change_count_ == parts_change_count) return states_;
  states_.clear();
  Qv_Value_List walk(parts);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    // Nulls are pushed too, so indexes match the list.
    states_.push_back(Qv_Drawn_State_Of(Qv_Object(walk.Get())));
  }
  list_ = parts.Data();
  length_ = length;
  change_count_ = parts_change_count;
  return states_;
}
