// The drawn states of a window's parts in drawing order, kept between display
// updates so that the redraw walk reads one array instead of looking up every
// part's slots. The array is built afresh whenever the parts list is another
// list or has another length, or when any parts list or drawn state has been
// changed, made or freed since it was built. For a window of many parts a
// grid over their drawn extents, kept in step with every re-read extent,
// lets the redraw of a small area look only at the parts near it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/part_grid.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawing/clip_region.h"

// Called by the toolkit wherever it changes a parts list in place or makes or
// frees a drawn state.
void Qv_Note_Parts_Changed();
// How many such changes there have been.
std::uint64_t Qv_Parts_Change_Count();

class Qv_Part_States {
 public:
  // Below this many parts the redraw walks them all.
  static constexpr std::size_t Smallest_Gridded_Count = 256;

  // The drawn state of each entry of the list, null for entries without one.
  const std::vector<Qv_Drawn_State*>& Of(const Qv_Value_List& parts);
  // Draws into the target, bottom first, the parts of the array last given
  // by Of whose drawn extent, moved by the offsets, meets the clip; each is
  // drawn with the offsets. Returns the position after the last part looked
  // at: the array's size, or sooner when a draw method changed a parts list
  // or freed a drawn state.
  std::size_t Draw_Meeting(const Qv_Clip_Region& clip, Qv_Drawonable* target, int x_offset = 0,
                           int y_offset = 0);
  // The state's extent was read again; a state of the array is filed anew.
  void Extent_Read(const Qv_Drawn_State* state);

 private:
  void Build_Grid();

  std::vector<Qv_Drawn_State*> states_;
  const void* list_ = nullptr;      // the list data the array was built from
  int length_ = -1;                 // its length then
  std::uint64_t change_count_ = 0;  // Qv_Parts_Change_Count() then
  Qv_Part_Grid grid_;
  bool grid_built_ = false;  // the grid files every state of the array
};

// The part states a group keeps for its own parts, for a group that shows
// few of many parts: made at the first call, kept in step with its parts'
// re-read extents, and let go with the group's drawn state.
Qv_Part_States& Qv_Group_Part_States(const Qv_Object& group);
// The group's part states, or null when it keeps none.
Qv_Part_States* Qv_Find_Group_Part_States(const Qv_Object& group);
void Qv_Forget_Group_Part_States(const Qv_Object& group);
