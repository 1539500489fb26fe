// The object view of an inspector window: the text items that show an
// object's name, prototype, owner, slots with their constraints and values,
// parts and instances, laid out line by line into the window's group. Every
// piece of a line is its own Qv_Text item, so the mouse can pick an object,
// a slot or a value out of the text.
#pragma once

#include <cstddef>
#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

// The items of the group that a rebuild takes again, in order, before it
// makes new ones.
class Qv_View_Item_Reuse {
 public:
  explicit Qv_View_Item_Reuse(const Qv_Object& group);
  // The next unused item, or a new one added to the group.
  Qv_Object Next();
  // Removes from the group the items that were not taken again.
  void Remove_Unused();

 private:
  Qv_Object group_;
  std::vector<Qv_Object> items_;
  std::size_t next_ = 0;
};

struct Qv_View_Size {
  int widest = 0;  // the widest line
  int height = 0;  // the total height of the lines
};

// Lays the view of the object out into the group (whose owner is the
// window, which holds the view settings), reusing the group's items; the
// slot of the key (0: none) is selected.
Qv_View_Size build_object_view(const Qv_Object& group, const Qv_Object& object, Qv_Slot_Key selected_key);

// Shows the old values (newest first) in orange after the value item, with
// items from the reuse when given, else from the item's earlier old-value
// items, else new ones; the earlier items not needed leave the group.
void show_old_values(const Qv_Object& value_item, const Qv_Value_List& old_values, Qv_View_Item_Reuse* reuse);
