#include "graphics/redraw/part_states.h"

#include <memory>
#include <unordered_map>

#include "graphics/window/window_update.h"
#include "windows_layer/drawing/saturating_int.h"

namespace {

std::uint64_t parts_change_count = 0;

// By the group's object data.
std::unordered_map<const void*, std::unique_ptr<Qv_Part_States>> group_part_states;

}  // namespace

void Qv_Note_Parts_Changed() { ++parts_change_count; }
std::uint64_t Qv_Parts_Change_Count() { return parts_change_count; }

const std::vector<Qv_Drawn_State*>& Qv_Part_States::Of(const Qv_Value_List& parts) {
  const int length = parts.Length();
  if (list_ == parts.Data() && length_ == length && change_count_ == parts_change_count) return states_;
  states_.clear();
  Qv_Value_List walk(parts);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    Qv_Drawn_State* state = Qv_Drawn_State_Of(Qv_Object(walk.Get()));
    if (state != nullptr) state->part_position = static_cast<std::uint32_t>(states_.size());
    states_.push_back(state);
  }
  list_ = parts.Data();
  length_ = length;
  change_count_ = parts_change_count;
  grid_.Clear();
  grid_built_ = false;
  return states_;
}

void Qv_Part_States::Build_Grid() {
  grid_.Clear();
  for (std::size_t position = 0; position < states_.size(); ++position) {
    if (const Qv_Drawn_State* state = states_[position]) {
      grid_.Add(static_cast<std::uint32_t>(position), state->left, state->top, state->width, state->height);
    }
  }
  grid_built_ = true;
}

void Qv_Part_States::Extent_Read(const Qv_Drawn_State* state) {
  if (!grid_built_) return;
  const std::uint32_t position = state->part_position;
  if (position >= states_.size() || states_[position] != state) return;
  // The old filings stay behind (the walk tests every part it finds); once
  // they outnumber the parts the grid is built again.
  if (grid_.Filed_Count() > 2 * states_.size()) {
    grid_.Clear();
    grid_built_ = false;
    return;
  }
  grid_.Add(position, state->left, state->top, state->width, state->height);
}

std::size_t Qv_Part_States::Draw_Meeting(const Qv_Clip_Region& clip, Qv_Drawonable* target, int x_offset,
                                          int y_offset) {
  const std::uint64_t change_count = parts_change_count;
  // The grid is built only for an area small enough to look it up.
  if (states_.size() >= Smallest_Gridded_Count && Qv_Part_Grid::Worth_Finding(clip.Rectangle(), states_.size())) {
    if (!grid_built_) Build_Grid();
    // The grid files the parts' own extents: the area is moved against the offsets.
    Qv_Rect area = clip.Rectangle();
    area.left = Qv_Saturating_Sub(area.left, x_offset);
    area.right = Qv_Saturating_Sub(area.right, x_offset);
    area.top = Qv_Saturating_Sub(area.top, y_offset);
    area.bottom = Qv_Saturating_Sub(area.bottom, y_offset);
    std::vector<std::uint32_t> near;
    grid_.Find(area, near);
    for (std::uint32_t position : near) {
      const Qv_Drawn_State* state = states_[position];
      if (state == nullptr || !state->Visible_In(clip, x_offset, y_offset)) continue;
      Qv_Draw_Object(state->object, target, x_offset, y_offset);
      if (parts_change_count != change_count) return position + 1;
    }
    return states_.size();
  }
  std::size_t position = 0;
  for (; position < states_.size() && parts_change_count == change_count; ++position) {
    const Qv_Drawn_State* state = states_[position];
    if (state != nullptr && state->Visible_In(clip, x_offset, y_offset)) {
      Qv_Draw_Object(state->object, target, x_offset, y_offset);
    }
  }
  return position;
}

Qv_Part_States& Qv_Group_Part_States(const Qv_Object& group) {
  std::unique_ptr<Qv_Part_States>& states = group_part_states[group.Data()];
  if (states == nullptr) states = std::make_unique<Qv_Part_States>();
  return *states;
}

Qv_Part_States* Qv_Find_Group_Part_States(const Qv_Object& group) {
  if (group_part_states.empty()) return nullptr;
  const auto found = group_part_states.find(group.Data());
  return found == group_part_states.end() ? nullptr : found->second.get();
}

void Qv_Forget_Group_Part_States(const Qv_Object& group) {
  if (!group_part_states.empty()) group_part_states.erase(group.Data());
}
