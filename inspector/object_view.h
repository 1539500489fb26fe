// The object view of an inspector window: the text items that show an
// object's name, prototype, owner, slots with their constraints and values,
// parts and instances, laid out line by line into the window's group. Every
// piece of a line is its own Qv_Text item, so the mouse can pick an object,
// a slot or a value out of the text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "windows_layer/styles/style.h"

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

// The running layout of items into a group: the items of a line touch; a
// line end moves down by the last item's height + 1 and back to the
// follow-up indent. Items come from the reuse, in order.
class Qv_View_Layout {
 public:
  Qv_View_Layout(const Qv_Object& window, Qv_View_Item_Reuse& reuse) : window_(window), reuse_(reuse) {}

  // An item with the text in the colour at the running place; its
  // inspector slots start cleared.
  Qv_Object Place(const std::string& text, const Qv_Style& colour);
  // An item naming the object.
  Qv_Object Place_Object(const Qv_Object& object, const Qv_Style& colour);
  void End_Line(int follow_indent = 0);
  const Qv_Object& Window() const { return window_; }
  Qv_View_Item_Reuse& Reuse() { return reuse_; }
  Qv_View_Size Size() const { return {widest_, y_}; }

  int x = 0;

 private:
  Qv_Object window_;
  Qv_View_Item_Reuse& reuse_;
  Qv_Object last_;
  int y_ = 0;
  int widest_ = 0;
};

// The items that show a value of the slot of the key: an object item, the
// elements of a list between " LIST(n) [ " and " ]", or the printed form;
// gives the last. At the top of a slot line the item marks itself as the
// slot's value.
Qv_Object add_value_items(Qv_View_Layout& layout, const Qv_Value& value, Qv_Slot_Key key, bool in_list,
                          const Qv_Style& colour);

// Lays the view of the object out into the group (whose owner is the
// window, which holds the view settings), reusing the group's items; the
// slot of the key (0: none) is selected.
Qv_View_Size build_object_view(const Qv_Object& group, const Qv_Object& object, Qv_Slot_Key selected_key);

// Shows the old values (newest first) in orange after the value item, with
// items from the reuse when given, else from the item's earlier old-value
// items, else new ones; the earlier items not needed leave the group.
void show_old_values(const Qv_Object& value_item, const Qv_Value_List& old_values, Qv_View_Item_Reuse* reuse);
