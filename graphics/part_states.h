// The drawn states of a window's parts in drawing order, kept between display
// updates so that the redraw walk reads one array instead of looking up every
// part's slots. The array is built afresh whenever the parts list is another
// list or has another length, or when any parts list or drawn state has been
// changed, made or freed since it was built.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/drawn_state.h"
#include "values_objects/value_list.h"

// Called by the toolkit wherever it changes a parts list in place or makes or
// frees a drawn state.
void Qv_Note_Parts_Changed();
// How many such changes there have been.
std::uint64_t Qv_Parts_Change_Count();

class Qv_Part_States {
 public:
  // The drawn state of each entry of the list, null for entries without one.
  const std::vector<Qv_Drawn_State*>& Of(const Qv_Value_List& parts);

 private:
  std::vector<Qv_Drawn_State*> states_;
  const void* list_ = nullptr;     // the list data the array was built from
  int length_ = -1;                // its length then
  std::uint64_t change_count_ = 0;  // Qv_Parts_Change_Count() then
};
