#include "widgets/formulas/command_state_formulas.h"

#include <algorithm>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

// The widget's COMMAND when it holds a command, else the null object.
Qv_Object Command_Of(const Qv_Object& widget) {
  const Qv_Value& value = widget.Get(COMMAND, Qv_Get_Errors_As_Values);
  if (!Qv_Object::Value_Is_Object(value)) return Qv_Object();
  const Qv_Object command(value);
  return command.Valid() && command.Derives_From(Qv_Command) ? command : Qv_Object();
}

bool active_from_command(const Qv_Object& widget) {
  const Qv_Object command = Command_Of(widget);
  return command.Valid() ? static_cast<bool>(command.Get(ACTIVE)) : true;
}

bool default_from_command(const Qv_Object& widget) {
  const Qv_Object command = Command_Of(widget);
  return command.Valid() ? static_cast<bool>(command.Get(DEFAULT)) : false;
}

bool active_and_active2(const Qv_Object& interactor) {
  const Qv_Object owner = interactor.Get_Owner_Object(Qv_Get_Bypass_Context);
  if (!owner.Valid()) return true;
  return static_cast<bool>(owner.Get(ACTIVE)) && static_cast<bool>(owner.Get(ACTIVE_2));
}

int Largest_Item_Size(const Qv_Object& panel, Qv_Slot_Key real_size, Qv_Slot_Key size) {
  // One walk of a handle of its own: Get_Nth would walk from the head for
  // every item.
  Qv_Value_List parts(panel.Get(GRAPHICAL_PARTS));
  int largest = 0;
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object item(parts.Get());
    // The item's command is made first (~ITEM_TO_COMMAND runs for its
    // effect): made later, it would change the item's size after this read
    // and start this walk again for every item of a new panel.
    item.Get(INTERNAL_ITEM_TO_COMMAND, Qv_Get_Errors_As_Values);
    if (!static_cast<bool>(item.Get(VISIBLE))) continue;
    const Qv_Value& real = item.Get(real_size, Qv_Get_Errors_As_Values);
    largest = std::max(largest, real.Type() == Qv_INT_ID ? static_cast<int>(real) : static_cast<int>(item.Get(size)));
  }
  return largest;
}

int largest_item_width(const Qv_Object& panel) { return Largest_Item_Size(panel, INTERNAL_REAL_WIDTH, WIDTH); }
int largest_item_height(const Qv_Object& panel) { return Largest_Item_Size(panel, INTERNAL_REAL_HEIGHT, HEIGHT); }

Qv_Value align_from_box_on_left(const Qv_Object& object) {
  return Qv_Alignment_Value(static_cast<bool>(object.Get(BOX_ON_LEFT)) ? Qv_LEFT_ALIGN : Qv_RIGHT_ALIGN);
}

}  // namespace

Qv_Formula Qv_Active_From_Command(active_from_command, "Qv_Active_From_Command");
Qv_Formula Qv_Default_From_Command(default_from_command, "Qv_Default_From_Command");
Qv_Formula Qv_Active_And_Active2(active_and_active2, "Qv_Active_And_Active2");
Qv_Formula max_item_width(largest_item_width, "max_item_width");
Qv_Formula max_item_height(largest_item_height, "max_item_height");
Qv_Formula Qv_Align_From_Box_On_Left(align_from_box_on_left, "Qv_Align_From_Box_On_Left");
