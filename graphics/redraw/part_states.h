// The drawn states of a window's or group's parts in drawing order, kept
// between display updates so that the redraw walk reads one array instead of
// looking up every part's slots. The array is built afresh whenever the parts
// list is another list or has another length, or when its owner's parts list
// was changed in place or a drawn state of one of its parts was made or freed
// since it was built. For an owner of many parts a grid over their drawn
// extents, kept in step with every re-read extent, lets the redraw of a small
// area, and a hit test at a point, look only at the parts near it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/part_grid.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawing/clip_region.h"

// Called by the toolkit wherever it changes the owner's parts list in place
// or makes or frees a drawn state of one of its parts: the owner's array is
// built afresh when next used.
void Qv_Note_Parts_Changed(const Qv_Object& owner);
// How many such changes there have been, of any owner.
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
  // The positions, ascending, of the parts of the array last given by Of
  // whose drawn extent may hold the point (in the owner's coordinates): those
  // filed in the grid's cell of the point, which holds every part whose
  // extent holds it and some whose extent is or was near. False, with no positions,
  // when the array cannot tell: a change of a part waits to be flushed into
  // its drawn state, or an entry has none.
  bool Parts_Drawn_At(int x, int y, std::vector<std::uint32_t>& positions);
  std::size_t Size() const { return states_.size(); }
  // The object at a position of the array.
  const Qv_Object& Object_At(std::uint32_t position) const { return states_[position]->object; }
  // Marks the array to be built afresh when next used.
  void Mark_Stale() { stale_ = true; }
  // Draws the list's parts into the target, bottom first, whose drawn extent
  // moved by the offsets meets the target's clip (every part with a drawn
  // state when it has none), each with the offsets. Goes through the array,
  // and when a draw method changes a parts list or frees a drawn state, on
  // through the list itself.
  void Draw_Parts(const Qv_Value_List& parts, Qv_Drawonable* target, int x_offset, int y_offset);
  // The state's extent was read again; a state of the array is filed anew.
  void Extent_Read(const Qv_Drawn_State* state);

 private:
  void Build_Grid();
  void Add_Shown_Extent(const Qv_Drawn_State* state);

  std::vector<Qv_Drawn_State*> states_;
  const void* list_ = nullptr;  // the list data the array was built from
  int length_ = -1;             // its length then
  bool stale_ = true;           // the owner's parts changed since it was built
  bool missing_state_ = false;  // some entry has no drawn state
  Qv_Part_Grid grid_;
  bool grid_built_ = false;  // the grid files every state of the array
  // Around the extents of the array's shown states since it was built: an
  // area holding it meets every part the grid could give, which a walk
  // finds for less than building and looking up the grid.
  Qv_Rect shown_bounds_;
};

// The part states a group keeps for its own parts, for a group that shows
// few of many parts: made at the first call, kept in step with its parts'
// re-read extents, and let go with the group's drawn state.
Qv_Part_States& Qv_Group_Part_States(const Qv_Object& group);
// The group's part states, or null when it keeps none.
Qv_Part_States* Qv_Find_Group_Part_States(const Qv_Object& group);
void Qv_Forget_Group_Part_States(const Qv_Object& group);
