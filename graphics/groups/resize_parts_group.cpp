/*
 * Stretches the parts of a group in proportion when the group's width or height changes. The demon
 * compares the current size with the one recorded at its last run, scales the parts, then records
 * the new size for the next run. The set-up function makes the prototype and ties the demon to the
 * two size slots.
 */
#include "graphics/groups/resize_parts_group.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/object_records.h"

Qv_Object Qv_Resize_Parts_Group;

namespace {

constexpr std::uint16_t Resize_Bit = 0x10;

int Scaled(const Qv_Object& part, Qv_Slot_Key key, float scale) {
  // Truncates toward zero: 15 scaled by 1.5 is 22.5 and becomes 22, and -15 becomes -22.
  return static_cast<int>(static_cast<float>(static_cast<int>(part.Get(key))) * scale);
}

}  // namespace

void Qv_Resize_Parts_Demon(Qv_Slot slot) {
  const Qv_Object group = slot.Owning_Object();
  if (!group.Valid()) return;
  std::cout << "resize of " << group << std::endl;
  const int old_width = static_cast<int>(group.Get(INTERNAL_OLD_WIDTH));
  const int old_height = static_cast<int>(group.Get(INTERNAL_OLD_HEIGHT));
  int width = static_cast<int>(group.Get(WIDTH));
  int height = static_cast<int>(group.Get(HEIGHT));
  // An old size of 0 in either direction means there is nothing to scale from, so the parts stay
  // as they are.
  if (old_width != 0 && old_height != 0) {
    // A size of 0 is taken as 1, which is also what gets recorded; a recorded 0 would stop the
    // next resize from scaling.
    if (width == 0) width = 1;
    if (height == 0) height = 1;
    const float scale_x = static_cast<float>(width) / static_cast<float>(old_width);
    const float scale_y = static_cast<float>(height) / static_cast<float>(old_height);
    Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
    for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
      const Qv_Object part(parts.Get());
      part.Set(LEFT, Scaled(part, LEFT, scale_x));
      part.Set(WIDTH, Scaled(part, WIDTH, scale_x));
      part.Set(TOP, Scaled(part, TOP, scale_y));
      part.Set(HEIGHT, Scaled(part, HEIGHT, scale_y));
    }
  }
  group.Set(INTERNAL_OLD_HEIGHT, height);
  group.Set(INTERNAL_OLD_WIDTH, width);
}

void Qv_Create_Resize_Parts_Group() {
  Qv_Resize_Parts_Group = Qv_Group.Create("Qv_Resize_Parts_Group");
  const Qv_Object& group = Qv_Resize_Parts_Group;
  group.Add(INTERNAL_OLD_WIDTH, 0);
  group.Add(INTERNAL_OLD_HEIGHT, 0);
  // The group command marks its groups true; every other group, the ones
  // made by program code included, reads false here, so that the saved
  // slot list always finds the slot.
  group.Add(INTERNAL_CREATED_GROUP, false);
  group.Add(SAVE_OBJECT_METHOD, Qv_Standard_Save_Group.Get_Wrapper());
  Qv_Value_List saved;
  for (int key : {LEFT, TOP, WIDTH, HEIGHT, INTERNAL_CREATED_GROUP}) saved.Add(key);
  group.Add(SLOTS_TO_SAVE, saved);
  Qv_Demon_Set demons = Qv_Group.Get_Demons().Duplicate();
  demons.Install_Slot_Demon(Resize_Bit, Qv_Resize_Parts_Demon, Qv_Demon_Once_Per_Object | Qv_Demon_On_Change);
  group.Set_Demons(demons);
  // The same bit installs the demon, opens the mask and marks the two slots; or-ing it in keeps
  // the bits already set.
  group.Set_Demon_Mask(group.Get_Demon_Mask() | Resize_Bit);
  for (Qv_Slot_Key key : {WIDTH, HEIGHT}) {
    const Qv_Slot slot = group.Get_Slot(key);
    slot.Set_Demon_Bits(slot.Demon_Bits() | Resize_Bit);
  }
  Qv_Default_Load_Save_Context.Register_Named_Value("Qv_RESIZE_PARTS_GROUP", group);
}
