/*
 * Works out positions and sizes of the undo dialog's parts from one another and from the window,
 * and wraps each calculation in a formula object at the end. A part reaches its siblings through
 * its owner, the dialog, and the window through its own WINDOW slot. The results chain: the
 * group's height reads the group's TOP, and the check panel's top reads the group's TOP and
 * HEIGHT, so a change here must not make a slot depend on itself.
 */
#include "widgets/undo_dialog/undo_layout_formulas.h"

#include "graphics/core/graphics_slot_keys.h"
#include "values_objects/objects/object.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// The dialog's part under key, for a part of the dialog.
Qv_Object Sibling(const Qv_Object& self, Qv_Slot_Key key) {
  const Qv_Object dialog = self.Get_Owner_Object();
  return Qv_Object_In(dialog, key, missing_as_zero);
}

Qv_Object Window_Of(const Qv_Object& self) { return Qv_Object_In(self.Get(WINDOW, missing_as_zero)); }

// Reads without the error flags used for finding parts, so callers test Valid() on a looked-up
// object first.
int Int_Of(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

int group_top(const Qv_Object& group) {
  const Qv_Object heading = Sibling(group, INTERNAL_UNDO_LABEL);
  if (!heading.Valid()) return 10;
  return Int_Of(heading, TOP) + Int_Of(heading, HEIGHT) + 5;
}

int group_height(const Qv_Object& group) {
  const Qv_Object window = Window_Of(group);
  if (!window.Valid()) return 100;
  const Qv_Object buttons = Sibling(group, INTERNAL_UNDO_BUTTON_PANEL);
  if (!buttons.Valid()) return 10;
  // With a window 300 high, the group at 30 and a button panel 25 high this gives 230. The group
  // then ends at 260, and buttons_top puts the panel at 270.
  return Int_Of(window, HEIGHT) - Int_Of(group, TOP) - Int_Of(buttons, HEIGHT) - 15;
}

int group_width(const Qv_Object& group) {
  const Qv_Object options = Sibling(group, INTERNAL_UNDO_OPTIONS);
  return (options.Valid() ? Int_Of(options, LEFT) : 0) - 10;
}

int buttons_top(const Qv_Object& panel) {
  const Qv_Object window = Window_Of(panel);
  return (window.Valid() ? Int_Of(window, HEIGHT) : 0) - Int_Of(panel, HEIGHT) - 5;
}

int options_left(const Qv_Object& panel) {
  const Qv_Object window = Window_Of(panel);
  return (window.Valid() ? Int_Of(window, WIDTH) : 0) - Int_Of(panel, WIDTH) - 2;
}

int options_top(const Qv_Object& panel) {
  const Qv_Object group = Sibling(panel, INTERNAL_UNDO_SCROLL_GROUP);
  if (!group.Valid()) return 100;
  // A group at 30 with height 230 ends at 260, so a panel 80 high starts at 180.
  return Int_Of(group, TOP) + Int_Of(group, HEIGHT) - Int_Of(panel, HEIGHT);
}

}  // namespace

Qv_Formula scroll_group_top(group_top, "scroll_group_top");
Qv_Formula scroll_group_height(group_height, "scroll_group_height");
Qv_Formula scroll_group_width(group_width, "scroll_group_width");
Qv_Formula button_panel_top_formula(buttons_top, "button_panel_top_formula");
Qv_Formula check_panel_left(options_left, "check_panel_left");
Qv_Formula check_panel_top(options_top, "check_panel_top");
