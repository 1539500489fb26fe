/*
 * Computes the slots that panel items and the panel's interactor take from their owner, with
 * fallbacks for objects that have none, so the same formulas also work on prototypes. ACTIVE and
 * the two sizes go through Item_Command first, which gets the item's command made before it is
 * needed. The interactor's VALUE runs from the panel's VALUE to the matching parts, and evaluating
 * it also writes SELECTED on the parts, so it is not a pure calculation.
 */
#include "widgets/panels/panel_formulas.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The item's COMMAND, first made from its ITEM: the ~ITEM_TO_COMMAND~
// formula runs for its effect, so the formulas that every shown item needs
// (its ACTIVE and its size) read it before anything of the command.
Qv_Value Item_Command(const Qv_Object& item) {
  item.Get(INTERNAL_ITEM_TO_COMMAND, Qv_Get_Errors_As_Values);
  return item.Get(COMMAND, Qv_Get_Errors_As_Values);
}

bool active_from_panel(const Qv_Object& item) {
  const Qv_Object panel = item.Get_Owner_Object();
  // An inactive panel settles the answer before the command's ACTIVE is read. An item without a
  // panel goes straight on to its command.
  if (panel.Valid() && !static_cast<bool>(panel.Get(ACTIVE))) return false;
  const Qv_Object command = Qv_Object_In(Item_Command(item));
  // A COMMAND that is not a Qv_Command has no say, and the item counts as active.
  if (command.Valid() && command.Derives_From(Qv_Command)) return static_cast<bool>(command.Get(ACTIVE));
  return true;
}

// The owner's value of one slot; 0 without an owner.
template <Qv_Slot_Key key>
Qv_Value owners(const Qv_Object& object) {
  const Qv_Object owner = object.Get_Owner_Object();
  if (!owner.Valid()) return Qv_Value(0);
  return owner.Get(key);
}

// An item outside any panel (the item prototypes) keeps the default look
// and font.
Qv_Value owners_look(const Qv_Object& object) {
  const Qv_Object owner = object.Get_Owner_Object();
  // The look formula is evaluated for this item and its result returned, so the item's slot keeps
  // look_from_owner and can still follow a panel later.
  if (!owner.Valid()) return Qv_Default_Widget_Look.Evaluate_For(object);
  return owner.Get(WIDGET_LOOK);
}
Qv_Value owners_font(const Qv_Object& object) {
  const Qv_Object owner = object.Get_Owner_Object();
  if (!owner.Valid()) return Qv_Value(Qv_Default_Font);
  return owner.Get(FONT);
}

// With a maximum of 90 and a natural size of 60, a fixed value of true or 1 gives 90, false or 0
// gives 60, and 75 gives 75. A fixed size of one pixel therefore cannot be asked for.
int Item_Size(const Qv_Object& item, Qv_Slot_Key fixed_key, Qv_Slot_Key max_key, Qv_Slot_Key real_key,
              const char* message) {
  Item_Command(item);
  const Qv_Object panel = item.Get_Owner_Object();
  if (!panel.Valid()) return static_cast<int>(item.Get(real_key));
  const Qv_Value& fixed = panel.Get(fixed_key, Qv_Get_Errors_As_Values);
  if (fixed.Type() == Qv_BOOL_ID) {
    return static_cast<bool>(fixed) ? static_cast<int>(panel.Get(max_key)) : static_cast<int>(item.Get(real_key));
  }
  if (fixed.Type() == Qv_INT_ID) {
    const int number = static_cast<int>(fixed);
    if (number == 0) return static_cast<int>(item.Get(real_key));
    if (number == 1) return static_cast<int>(panel.Get(max_key));
    return number;
  }
  // Does not return, which is why no value follows it.
  Qv_Report_Object_Error(message, item, fixed_key);
}

int item_width(const Qv_Object& item) {
  return Item_Size(item, FIXED_WIDTH, MAX_WIDTH, INTERNAL_REAL_WIDTH,
                   "Qv_Panel_Item_Width: wrong type for Qv_FIXED_WIDTH slot.");
}
int item_height(const Qv_Object& item) {
  return Item_Size(item, FIXED_HEIGHT, MAX_HEIGHT, INTERNAL_REAL_HEIGHT,
                   "Qv_Panel_Item_Height: wrong type for Qv_FIXED_HEIGHT slot");
}

Qv_Value inter_value_from_panel(const Qv_Object& interactor) {
  const Qv_Object panel = interactor.Get_Owner_Object();
  if (!panel.Valid()) return Qv_Value();
  return qv_inter_value_from_panel_value(panel.Get(VALUE, Qv_Get_Errors_As_Values), panel);
}

bool List_Holds(const Qv_Value_List& list, const Qv_Value& value) {
  // The walk moves the position in a handle of its own, so the caller's list is left as it was.
  Qv_Value_List walk(list);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    if (walk.Get() == value) return true;
  }
  return false;
}

}  // namespace

Qv_Formula active_from_command_panel(active_from_panel, "active_from_command_panel");
Qv_Formula look_from_owner(owners_look, "look_from_owner");
Qv_Formula Qv_Font_From_Owner(owners_font, "Qv_Font_From_Owner");
// The slot key is a template argument, so each owners<KEY> is a plain function of one object, the
// form Qv_Formula takes.
Qv_Formula final_feedback_from_owner(owners<FINAL_FEEDBACK_WANTED>, "final_feedback_from_owner");
Qv_Formula Qv_How_Set_From_Owner(owners<HOW_SET>, "Qv_How_Set_From_Owner");
Qv_Formula box_on_left_from_owner(owners<BOX_ON_LEFT>, "box_on_left_from_owner");
Qv_Formula box_width_from_owner(owners<BOX_WIDTH>, "box_width_from_owner");
Qv_Formula box_height_from_owner(owners<BOX_HEIGHT>, "box_height_from_owner");
Qv_Formula Qv_Left_From_Owner(owners<LEFT>, "Qv_Left_From_Owner");
Qv_Formula Qv_Top_From_Owner(owners<TOP>, "Qv_Top_From_Owner");
Qv_Formula Qv_Width_From_Owner(owners<WIDTH>, "Qv_Width_From_Owner");
Qv_Formula Qv_Height_From_Owner(owners<HEIGHT>, "Qv_Height_From_Owner");
Qv_Formula panel_item_width(item_width, "panel_item_width");
Qv_Formula panel_item_height(item_height, "panel_item_height");
Qv_Formula inter_value_from_panel_value(inter_value_from_panel, "inter_value_from_panel_value");

Qv_Value qv_inter_value_from_panel_value(const Qv_Value& value, const Qv_Object& panel) {
  const Qv_Value& parts_value = panel.Get(GRAPHICAL_PARTS, Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context);
  // A panel without a parts list is treated as having no parts: the loop is skipped and no part is
  // chosen.
  Qv_Value_List parts = Qv_Value_List::Is_List(parts_value) ? Qv_Value_List(parts_value) : Qv_Value_List();
  // For parts Cut, Copy and Paste, the VALUE list (Paste, Cut) gives the parts (Cut, Paste),
  // because the walk follows the parts. The single value "Copy" gives that one part.
  const bool list_mode = Qv_Value_List::Is_List(value) && value.Is_Nonzero();
  const Qv_Value_List wanted = list_mode ? Qv_Value_List(value) : Qv_Value_List();
  Qv_Value_List chosen_list;
  Qv_Value chosen(0);
  // One walk of a handle of its own: Get_Nth would walk from the head for
  // every part.
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object part = Qv_Object_In(parts.Get());
    if (!part.Valid()) continue;
    const Qv_Value& label_or_id = part.Get(INTERNAL_LABEL_OR_ID, Qv_Get_Errors_As_Values);
    const bool selected = list_mode ? List_Holds(wanted, label_or_id) : label_or_id == value;
    // Written before the unselected parts are skipped, so that a part chosen earlier loses its
    // mark.
    part.Set(SELECTED, selected, create_or_set);
    if (!selected) continue;
    if (list_mode) {
      chosen_list.Add(Qv_Value(part), true, false);
    } else {
      // The walk goes on after a match: with two parts labelled "Copy" both are marked SELECTED
      // and the later one is returned.
      chosen = Qv_Value(part);
    }
  }
  return list_mode ? Qv_Value(chosen_list) : chosen;
}
