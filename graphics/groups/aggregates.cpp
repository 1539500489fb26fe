/*
 * Draws groups of graphical parts and passes their invalid areas upwards. Drawing runs down the
 * tree: a group's method turns its rectangle into a clip and an origin, then calls the draw or
 * mask method of each part that meets the clip, and a part that is itself an aggregate repeats
 * this. Invalid areas run the other way, cut to the group and moved into the owner's coordinates
 * at each level. The prototypes made at the end put these methods into slots, and Qv_Group adds
 * the demons that maintain its list of parts.
 */
#include "graphics/groups/aggregates.h"

#include <algorithm>
#include <cstdint>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/graphical_parts.h"
#include "graphics/redraw/part_states.h"
#include "graphics/window/window_update.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawing/saturating_int.h"
#include "windows_layer/drawonable/drawonable.h"

Qv_Object Qv_Aggregate;
Qv_Object Qv_Group;

// With a group at 100 of width 50, a part at -10 of width 30 becomes left 100, width 20; one at 40
// of width 30 becomes left 140, width 10; one at 60 of width 5 becomes left 160, width -10, which
// callers must treat as empty.
void Qv_Clip_Part_Rectangle(int& left, int& top, int& width, int& height, int group_left, int group_top,
                            int group_width, int group_height) {
  // In 64 bits: any of the values may lie anywhere in the int range.
  const std::int64_t new_left = left < 0 ? group_left : std::int64_t{left} + group_left;
  // Computed before left is overwritten, since it needs the part's original left; top and height
  // below follow the same order.
  width = Qv_Clamp_To_Int(group_left + std::min(std::int64_t{left} + width, std::int64_t{group_width}) - new_left);
  left = Qv_Clamp_To_Int(new_left);
  const std::int64_t new_top = top < 0 ? group_top : std::int64_t{top} + group_top;
  height = Qv_Clamp_To_Int(group_top + std::min(std::int64_t{top} + height, std::int64_t{group_height}) - new_top);
  top = Qv_Clamp_To_Int(new_top);
}

void Qv_Draw_Visible_Parts(const Qv_Object& group, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                           bool mask) {
  Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
  // The parts of a large group through its part states, whose grid gives
  // those near a small clip.
  if (!mask && parts.Length() >= static_cast<int>(Qv_Part_States::Smallest_Gridded_Count)) {
    // Only drawing takes this way; masking walks the list whatever its length.
    Qv_Group_Part_States(group).Draw_Parts(parts, drawonable, x_offset, y_offset);
    return;
  }
  // Walked with the handle's own current item: finding the nth item walks
  // the list from its head each time.
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object part(parts.Get());
    const Qv_Drawn_State* state = Qv_Drawn_State_Of(part);
    // Read for each part: a part's draw method may leave another clip.
    const Qv_Clip_Region* clip = drawonable->clip_region;
    if (state == nullptr) continue;
    // Without a clip region to test against, the state is asked to check the drawonable's clip
    // itself.
    if (clip != nullptr ? !state->Visible_In(*clip, x_offset, y_offset)
                        : !state->Visible_In_Clip(drawonable, x_offset, y_offset)) {
      continue;
    }
    if (mask) {
      const Qv_Draw_Method mask_method(part.Get(INTERNAL_MASK_METHOD));
      mask_method(part, drawonable, x_offset, y_offset);
    } else {
      Qv_Draw_Object(part, drawonable, x_offset, y_offset);
    }
  }
}

namespace {

void Draw_In_Clip(const Qv_Object& group, Qv_Drawonable* drawonable, int x, int y, int width, int height,
                  bool mask) {
  // Returns before the push, so pushes and pops stay paired.
  if (width == 0 || height == 0) return;
  drawonable->Clip_Push_Rect(x, y, width, height);
  // The clip's corner is also the parts' offset: in a group drawn at x 100, a part whose LEFT is 5
  // appears at 105.
  Qv_Draw_Visible_Parts(group, drawonable, x, y, mask);
  drawonable->Clip_Pop();
}

void Draw_Clipped(const Qv_Object& group, Qv_Drawonable* drawonable, int x_offset, int y_offset, bool mask) {
  Draw_In_Clip(group, drawonable, static_cast<int>(group.Get(LEFT)) + x_offset,
               static_cast<int>(group.Get(TOP)) + y_offset, static_cast<int>(group.Get(WIDTH)),
               static_cast<int>(group.Get(HEIGHT)), mask);
}

void aggregate_draw(Qv_Object group, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Draw_Clipped(group, drawonable, x_offset, y_offset, false);
}

void aggregate_mask(Qv_Object group, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Draw_Clipped(group, drawonable, x_offset, y_offset, true);
}

// The part that reported the area is ignored: the owner is given the group as the source, because
// the rectangle is by then in the owner's coordinates, where the group is the direct part.
void aggregate_invalid(Qv_Object group, Qv_Object, int left, int top, int width, int height) {
  const Qv_Object owner = Qv_Quiet_Object(group, OWNER);
  if (!owner.Valid()) return;
  // Quiet reads turn a missing or failing slot into 0. A group width or height of 0 leaves that
  // dimension zero or negative, so the test below passes nothing on.
  Qv_Clip_Part_Rectangle(left, top, width, height, Qv_Quiet_Int(group, LEFT), Qv_Quiet_Int(group, TOP),
                         Qv_Quiet_Int(group, WIDTH), Qv_Quiet_Int(group, HEIGHT));
  if (width > 0 && height > 0) Qv_Invalidate_Area(owner, group, left, top, width, height);
}

Qv_Registered_Method<Qv_Invalid_Method_Type> aggregate_invalid_wrapper(aggregate_invalid, "aggregate_invalid");

void Make_Aggregate() {
  Qv_Aggregate = Qv_Graphical_Object.Create("Qv_Aggregate");
  const Qv_Object& aggregate = Qv_Aggregate;
  aggregate.Set(INTERNAL_DRAW_METHOD, &aggregate_draw_wrapper);
  aggregate.Set(INTERNAL_MASK_METHOD, &aggregate_mask_wrapper);
  aggregate.Set(INTERNAL_INVALID_METHOD, &aggregate_invalid_wrapper);
  // Starts as an empty list so that drawing has something to walk. Only Qv_Group installs the
  // demon for changed parts, so for a plain aggregate the list must be filled by other means.
  aggregate.Add(GRAPHICAL_PARTS, Qv_Value_List());
  aggregate.Set(INTERNAL_POINT_IN_PART_METHOD, &qv_group_point_in_part_wrapper);
  aggregate.Set(INTERNAL_POINT_IN_LEAF_METHOD, &qv_group_point_in_leaf_wrapper);
  aggregate.Add(LAYOUT, 0);
  for (Qv_Slot_Key key : {LEFT_OFFSET, TOP_OFFSET, H_SPACING, V_SPACING, RIGHT_OFFSET, BOTTOM_OFFSET}) {
    aggregate.Add(key, 0);
  }
  aggregate.Add(H_ALIGN, Qv_Alignment_Value(Qv_CENTER_ALIGN));
  aggregate.Add(V_ALIGN, Qv_Alignment_Value(Qv_CENTER_ALIGN));
  for (Qv_Slot_Key key : {FIXED_WIDTH, FIXED_HEIGHT, INDENT}) aggregate.Add(key, 0);
  aggregate.Add(MAX_RANK, false);
  aggregate.Add(MAX_SIZE, false);
}

void Make_Group() {
  Qv_Group = Qv_Aggregate.Create("Qv_Group");
  // Works on a duplicate, so the additions for groups do not reach the demon set of Qv_Aggregate.
  Qv_Demon_Set demons = Qv_Aggregate.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Create_Demon, Qv_Group_Create_Demon);
  demons.Install_Object_Demon(Qv_Copy_Demon, Qv_Group_Copy_Demon);
  demons.Install_Part_Demon(Qv_Parts_Changed_Demon, Qv_Graphical_Parts_Demon);
  Qv_Group.Set_Demons(demons);
}

}  // namespace

void Qv_Draw_Parts_Clipped(const Qv_Object& group, Qv_Drawonable* drawonable, int left, int top, int width,
                           int height) {
  Draw_In_Clip(group, drawonable, left, top, width, height, false);
}

Qv_Registered_Method<Qv_Draw_Method_Type> aggregate_draw_wrapper(aggregate_draw, "aggregate_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> aggregate_mask_wrapper(aggregate_mask, "aggregate_mask");

void Qv_Group_Create_Demon(Qv_Object group) {
  Qv_Graphical_Create_Demon(group);
  Qv_Graphical_Parts_From_Prototype(group);
}

// Uses the same graphical set-up as creation, but takes the parts from the object copied instead
// of the prototype.
void Qv_Group_Copy_Demon(Qv_Object group) {
  Qv_Graphical_Create_Demon(group);
  Qv_Graphical_Parts_From_Source(group);
}

// The order matters: Qv_Group is created from Qv_Aggregate and starts from its demons.
void Qv_Create_Aggregate_Prototypes() {
  Make_Aggregate();
  Make_Group();
}
