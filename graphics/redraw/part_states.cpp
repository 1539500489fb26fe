/*
 * Caches the drawn states of an owner's parts in list order, and uses them to draw the parts
 * meeting a clip and to find those near a point. Draw_Parts refreshes the array through Of, lets
 * Draw_Meeting draw from it, directly or through the grid, and finishes from the parts list if a
 * draw method changed any parts on the way. Draw_Meeting and Parts_Drawn_At work on the array as
 * Of last built it, so Of has to come first. The change count shared by all owners tells a running
 * draw that its pointers may no longer hold.
 */
#include "graphics/redraw/part_states.h"

#include <limits>
#include <memory>
#include <unordered_map>

#include "graphics/core/core_prototypes.h"
#include "graphics/window/window_update.h"
#include "windows_layer/drawing/saturating_int.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

std::uint64_t parts_change_count = 0;

// By the group's object data.
std::unordered_map<const void*, std::unique_ptr<Qv_Part_States>> group_part_states;

}  // namespace

void Qv_Note_Parts_Changed(const Qv_Object& owner) {
  // Counted even for a null owner, so that a draw under way stops trusting its array in any case.
  ++parts_change_count;
  if (!owner.Valid()) return;
  if (Qv_Window_Update_Record* record = Qv_Is_Window(owner) ? Qv_Update_Record_Of(owner) : nullptr) {
    record->part_states.Mark_Stale();
  } else if (Qv_Part_States* states = Qv_Find_Group_Part_States(owner)) {
    states->Mark_Stale();
  }
}
std::uint64_t Qv_Parts_Change_Count() { return parts_change_count; }

const std::vector<Qv_Drawn_State*>& Qv_Part_States::Of(const Qv_Value_List& parts) {
  const int length = parts.Length();
  // Equal data and length do not prove equal contents: one part deleted and another added in place
  // leaves both as they were, which is why the stale mark is needed too.
  if (list_ == parts.Data() && length_ == length && !stale_) return states_;
  states_.clear();
  missing_state_ = false;
  shown_bounds_ = Qv_Rect{};
  Qv_Value_List walk(parts);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    Qv_Drawn_State* state = Qv_Drawn_State_Of(Qv_Object(walk.Get()));
    if (state != nullptr) {
      state->part_position = static_cast<std::uint32_t>(states_.size());
      Add_Shown_Extent(state);
    } else {
      missing_state_ = true;
    }
    // Null states are stored as well, so that an index here is also the index in the parts list;
    // Draw_Parts relies on this when it goes on from a position.
    states_.push_back(state);
  }
  list_ = parts.Data();
  length_ = length;
  stale_ = false;
  // The filings are positions in the old array and mean nothing in the new one. The next lookup
  // that wants a grid builds it.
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

bool Qv_Part_States::Parts_Drawn_At(int x, int y, std::vector<std::uint32_t>& positions) {
  positions.clear();
  // A demon waiting in the queue may be about to queue a drawn state.
  if (stale_ || missing_state_ || Qv_Drawn_States_Pending() || !Qv_Graphics_Demon_Queue.Is_Empty()) return false;
  // The cell of a point on the far edge of the int range has no area to look up.
  if (x == std::numeric_limits<int>::max() || y == std::numeric_limits<int>::max()) return false;
  if (!grid_built_) Build_Grid();
  // A one-pixel area meets exactly one cell: the point (40, 70) falls in column 40 >> 5 = 1 and
  // row 70 >> 5 = 2.
  grid_.Find(Qv_Rect{x, y, x + 1, y + 1}, positions);
  return true;
}

void Qv_Part_States::Add_Shown_Extent(const Qv_Drawn_State* state) {
  if (!state->visible) return;
  // The bounds only grow until the array is rebuilt, so a part that moved away or was hidden still
  // counts. Bounds that are too large merely send Draw_Meeting to the grid more often.
  shown_bounds_ = shown_bounds_.United(Qv_Rect::From_Size(state->left, state->top, state->width, state->height));
}

void Qv_Part_States::Extent_Read(const Qv_Drawn_State* state) {
  const std::uint32_t position = state->part_position;
  // The state may belong to another array or be newer than this one, so the position counts only
  // if this very state is stored there.
  if (position >= states_.size() || states_[position] != state) return;
  Add_Shown_Extent(state);
  if (!grid_built_) return;
  // The old filings stay behind (the walk tests every part it finds); once
  // they outnumber the parts the grid is built again.
  if (grid_.Filed_Count() > 2 * states_.size()) {
    // With 300 states, the first re-read that finds more than 600 filings drops the grid. The new
    // extent need not be filed, since the next build reads it from the state.
    grid_.Clear();
    grid_built_ = false;
    return;
  }
  grid_.Add(position, state->left, state->top, state->width, state->height);
}

std::size_t Qv_Part_States::Draw_Meeting(const Qv_Clip_Region& clip, Qv_Drawonable* target, int x_offset,
                                          int y_offset) {
  const std::uint64_t change_count = parts_change_count;
  // The grid files the parts' own extents: the area is moved against the offsets.
  Qv_Rect area = clip.Rectangle();
  // A part whose left is 10 shows at 110 under an offset of 100, so a clip edge at 110 becomes 10
  // here. Saturating keeps an edge near the int limits from wrapping round to the other side.
  area.left = Qv_Saturating_Sub(area.left, x_offset);
  area.right = Qv_Saturating_Sub(area.right, x_offset);
  area.top = Qv_Saturating_Sub(area.top, y_offset);
  area.bottom = Qv_Saturating_Sub(area.bottom, y_offset);
  // The grid is built only for an area small enough to look it up (and
  // kept for the small areas and points that follow), and looked up only
  // for one that leaves some shown part outside.
  const bool worth_finding =
      states_.size() >= Smallest_Gridded_Count && Qv_Part_Grid::Worth_Finding(clip.Rectangle(), states_.size());
  if (worth_finding && !grid_built_) Build_Grid();
  // The union equals the area only when the area already holds all the shown bounds; the grid
  // could then rule out no shown part, and the plain walk below is used.
  if (worth_finding && area.United(shown_bounds_) != area) {
    std::vector<std::uint32_t> near;
    grid_.Find(area, near);
    for (std::uint32_t position : near) {
      const Qv_Drawn_State* state = states_[position];
      // Cells are coarser than extents and may hold old filings, so each candidate is still tested
      // against the clip.
      if (state == nullptr || !state->Visible_In(clip, x_offset, y_offset)) continue;
      Qv_Draw_Object(state->object, target, x_offset, y_offset);
      // Positions come in ascending order, so the parts up to this one are either drawn or outside
      // the clip, and the caller can go on with the next. The remaining pointers must not be read,
      // as their states may have been freed.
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

void Qv_Part_States::Draw_Parts(const Qv_Value_List& parts, Qv_Drawonable* target, int x_offset, int y_offset) {
  Of(parts);
  std::size_t position = 0;
  if (const Qv_Clip_Region* clip = target->clip_region) position = Draw_Meeting(*clip, target, x_offset, y_offset);
  if (position == states_.size()) return;
  Qv_Value_List walk(parts);
  // From here each state is looked up anew from its part, because the array may be out of date.
  // Without a clip region the position is still 0 and the whole list is walked.
  for (walk.Move_Nth(static_cast<int>(position)); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Object part(walk.Get());
    const Qv_Drawn_State* state = Qv_Drawn_State_Of(part);
    if (state != nullptr && state->Visible_In_Clip(target, x_offset, y_offset)) {
      Qv_Draw_Object(part, target, x_offset, y_offset);
    }
  }
}

Qv_Part_States& Qv_Group_Part_States(const Qv_Object& group) {
  // The key is the address of the group's data, so the entry must be forgotten before another
  // object can take that address. Holding the states by pointer keeps returned references valid
  // when the map rehashes.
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
