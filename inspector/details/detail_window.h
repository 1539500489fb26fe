// Detail windows of a main inspector window: one window per kind, made on
// first use and kept, laid out with the object view's items directly
// inside the window, placed beside the item they are about. Closing one
// only hides it; it dies with its main window.
#pragma once

#include "inspector/object_view.h"
#include "values_objects/objects/object.h"

// The detail window of the kind (the main window's slot that holds it),
// made and stored on first use, with the item reuse over its current items.
// Detail windows keep surplus items: the new size hides them.
class Qv_Detail_Window {
 public:
  Qv_Detail_Window(const Qv_Object& main_window, Qv_Slot_Key kind);
  const Qv_Object& Window() const { return window_; }
  // The object the main window shows.
  const Qv_Object& Object() const { return object_; }
  Qv_View_Layout& Layout() { return layout_; }

 private:
  Qv_Object window_;
  Qv_Object object_;
  Qv_View_Item_Reuse reuse_;
  Qv_View_Layout layout_;
};

// Shows the laid-out window with the title, sized to its content, left of
// the item (right of the main window when that would leave the screen),
// and raises it.
void place_detail_window(Qv_Detail_Window& detail, const char* title, const Qv_Object& main_window,
                         const Qv_Object& item);

// The nearest object along the prototype chain, starting at the object,
// whose slot of the key is its own; empty when the chain ends first.
Qv_Object inherited_from(const Qv_Object& object, Qv_Slot_Key key);
