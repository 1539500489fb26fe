/*
 * Draws a group's parts into off-screen buffers, knocks out part of the pixels with a stipple and
 * merges the rest onto the target. The draw and mask methods both call Start_Faded to prepare the
 * buffers and Finish_Faded to stipple and copy them. The two belong together: the clip pushed by
 * the first is popped by the second. Buffers stay on the screen object between draws and use the
 * target's coordinates, so the same x and y serve as source and destination.
 */
#include "graphics/groups/fade_group.h"

#include <algorithm>
#include <array>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/groups/aggregates.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/window/window_update.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"

Qv_Object Qv_Fade_Group;

namespace {

constexpr int Buffer_Side = 100;
constexpr int Copy_Function = 0;
constexpr int Clear_Where_Source_Set = 6;
constexpr int Or_Source = 3;

// 0 for an outermost fade group, one more than the nearest enclosing one's.
int qv_fade_depth(const Qv_Object& group) {
  // The walk stops at the nearest fade group and builds on its depth, so plain groups in between
  // add nothing: a fade group in a plain group in an outermost fade group gets 0 + 1 = 1.
  for (Qv_Object owner(group.Get(OWNER)); owner.Valid(); owner = Qv_Object(owner.Get(OWNER))) {
    if (owner.Derives_From(Qv_Fade_Group)) return static_cast<int>(owner.Get(INTERNAL_FADE_DEPTH)) + 1;
  }
  return 0;
}

const Qv_Formula qv_fade_depth_formula(qv_fade_depth, "qv_fade_depth");

// The value list a buffer slot holds, or none when it holds a single pointer.
bool Holds_List(const Qv_Object& screen, Qv_Slot_Key key) {
  return Qv_Value_List::Is_List(Qv_Quiet_Slot(screen, key));
}

Qv_Drawonable* Entry(const Qv_Object& screen, Qv_Slot_Key key, int depth) {
  Qv_Value_List buffers(Qv_Quiet_Slot(screen, key));
  if (depth >= buffers.Length()) return nullptr;
  const Qv_Value& entry = buffers.Get_Nth(depth);
  return entry.Payload() == 0 ? nullptr : Qv_Drawonable_From_Value(entry);
}

// Stores the buffer at the depth of the slot's list, extending it with null
// entries; a slot holding a single pointer becomes a list that starts with it.
void Store_At_Depth(const Qv_Object& screen, Qv_Slot_Key key, int depth, Qv_Drawonable* buffer) {
  // With a single pointer p in the slot and depth 2, the list starts as [p], is padded to [p,
  // null] and ends as [p, null, buffer].
  Qv_Value_List buffers;
  if (Holds_List(screen, key)) {
    // The list is edited in place below, so other holders of a shared list would otherwise see the
    // new buffer.
    screen.Unshare_Slot_Value(key);
    buffers = Qv_Value_List(Qv_Quiet_Slot(screen, key));
  } else {
    buffers.Add(Qv_Drawonable_Value(Qv_Drawonable_In(screen, key)), true, false);
  }
  while (buffers.Length() < depth) buffers.Add(Qv_Drawonable_Value(nullptr), true, false);
  if (buffers.Length() == depth) {
    buffers.Add(Qv_Drawonable_Value(buffer), true, false);
  } else {
    buffers.Move_Nth(depth);
    buffers.Set(Qv_Drawonable_Value(buffer), false);
  }
  screen.Set(key, buffers, Qv_Set_May_Create);
}

void Store_Buffer(const Qv_Object& screen, Qv_Slot_Key key, int depth, Qv_Drawonable* buffer) {
  if (depth == 0 && !Holds_List(screen, key)) {
    screen.Set(key, Qv_Drawonable_Value(buffer), Qv_Set_May_Create);
  } else {
    Store_At_Depth(screen, key, depth, buffer);
  }
}

Qv_Object Screen_Of_Group(const Qv_Object& group) {
  const Qv_Object window = Qv_Quiet_Object(group, WINDOW);
  for (Qv_Object owner = window.Valid() ? Qv_Quiet_Object(window, OWNER) : Qv_Object(); owner.Valid();
       owner = Qv_Quiet_Object(owner, OWNER)) {
    if (Qv_Is_Screen(owner)) return owner;
  }
  return Qv_Screen;
}

struct Fade_Area {
  int x, y, width, height, percent;
};

// The group's rectangle at the offsets and its VALUE; false when nothing of
// the group is to be drawn.
bool Fade_Area_Of(const Qv_Object& group, int x_offset, int y_offset, Fade_Area& area) {
  area = {static_cast<int>(group.Get(LEFT)) + x_offset, static_cast<int>(group.Get(TOP)) + y_offset,
          static_cast<int>(group.Get(WIDTH)), static_cast<int>(group.Get(HEIGHT)),
          static_cast<int>(group.Get(VALUE))};
  return area.width > 0 && area.height > 0 && area.percent < 99;
}

// The buffers for the group, grown (never shrunk) to hold its area.
void Buffers_For(const Qv_Object& group, const Fade_Area& area, Qv_Drawonable*& draw_buffer,
                 Qv_Drawonable*& mask_buffer) {
  Qv_Fade_Buffers(Screen_Of_Group(group), static_cast<int>(group.Get(INTERNAL_FADE_DEPTH)), draw_buffer,
                  mask_buffer);
  // The size covers the area's position too, because the buffers share the target's coordinates: a
  // 100 by 100 buffer and an area at x 80, 50 wide, need a width of 130. The mask buffer is not
  // measured, since the pair is made and resized together.
  const int width = std::max(draw_buffer->width, area.x + area.width);
  const int height = std::max(draw_buffer->height, area.y + area.height);
  if (width == draw_buffer->width && height == draw_buffer->height) return;
  draw_buffer->Change_Size(width, height);
  mask_buffer->Change_Size(width, height);
}

void Stipple(Qv_Drawonable* buffer, const Fade_Area& area) {
  buffer->Draw_Rect(Qv_Style(), Qv_Fade_Stipple(area.percent), area.x, area.y, area.width, area.height,
                    Copy_Function);
}

void Mask_Part(const Qv_Object& part, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Draw_Method mask_method(part.Get(INTERNAL_MASK_METHOD));
  mask_method(part, drawonable, x_offset, y_offset);
}

// Draws the group plainly (VALUE 0) or not at all and returns false, or
// returns true with the area's buffers ready: the draw buffer clipped to the
// area, and both buffers erased there.
bool Start_Faded(const Qv_Object& group, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                 const Qv_Method_Wrapper* plain, Fade_Area& area, Qv_Drawonable*& draw_buffer,
                 Qv_Drawonable*& mask_buffer) {
  if (!Fade_Area_Of(group, x_offset, y_offset, area)) return false;
  if (area.percent == 0) {
    const Qv_Draw_Method plain_method(plain);
    plain_method(group, drawonable, x_offset, y_offset);
    return false;
  }
  Buffers_For(group, area, draw_buffer, mask_buffer);
  // This clip stays on the draw buffer until Finish_Faded pops it, and it also bounds the
  // visibility test in fade_group_draw. The paths above that return false push nothing.
  draw_buffer->Clip_Push_Rect(area.x, area.y, area.width, area.height);
  draw_buffer->Erase_Rect(area.x, area.y, area.width, area.height);
  mask_buffer->Erase_Rect(area.x, area.y, area.width, area.height);
  return true;
}

// Stipples the buffers and copies them onto the drawonable under a clip of
// the area: the mask (when given) clears where the parts are, then the
// drawing is or-ed in.
void Finish_Faded(Qv_Drawonable* drawonable, const Fade_Area& area, Qv_Drawonable* draw_buffer,
                  Qv_Drawonable* mask_buffer) {
  // The draw buffer and the mask get the same stipple over the same rectangle, so their holes
  // coincide and the target shows through unchanged there.
  Stipple(draw_buffer, area);
  if (mask_buffer != nullptr) Stipple(mask_buffer, area);
  draw_buffer->Clip_Pop();
  drawonable->Clip_Push_Rect(area.x, area.y, area.width, area.height);
  if (mask_buffer != nullptr) {
    // Clearing must come before the or. Where a part is kept, a target pixel of 5 becomes 0 and
    // then 0 | 3 = 3 for a drawn 3; without clearing it would be 5 | 3 = 7. In a hole both buffers
    // are off, so the 5 survives.
    drawonable->Copy_Area(area.x, area.y, area.width, area.height, mask_buffer, area.x, area.y,
                          Clear_Where_Source_Set);
  }
  drawonable->Copy_Area(area.x, area.y, area.width, area.height, draw_buffer, area.x, area.y, Or_Source);
  drawonable->Clip_Pop();
}

void fade_group_draw(Qv_Object group, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Fade_Area area;
  Qv_Drawonable* draw_buffer = nullptr;
  Qv_Drawonable* mask_buffer = nullptr;
  if (!Start_Faded(group, drawonable, x_offset, y_offset, &aggregate_draw_wrapper, area, draw_buffer, mask_buffer)) {
    return;
  }
  Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object part(parts.Get());
    const Qv_Drawn_State* state = Qv_Drawn_State_Of(part);
    if (state == nullptr || !state->Visible_In_Clip(draw_buffer, area.x, area.y)) continue;
    // The part's drawing and its mask go to the same place in the two buffers, so that
    // Finish_Faded clears under what it then ors in. A nested fade group takes these buffers as
    // its targets and works in the pair of its own greater depth.
    Qv_Draw_Object(part, draw_buffer, area.x, area.y);
    Mask_Part(part, mask_buffer, area.x, area.y);
  }
  Finish_Faded(drawonable, area, draw_buffer, mask_buffer);
}

// Only the draw buffer of the pair takes the parts' masks.
void fade_group_mask(Qv_Object group, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Fade_Area area;
  Qv_Drawonable* draw_buffer = nullptr;
  Qv_Drawonable* mask_buffer = nullptr;
  if (!Start_Faded(group, drawonable, x_offset, y_offset, &aggregate_mask_wrapper, area, draw_buffer, mask_buffer)) {
    return;
  }
  Qv_Draw_Visible_Parts(group, draw_buffer, area.x, area.y, true);
  // Without a mask buffer nothing is cleared first, so the stippled masks are only or-ed into the
  // target and marks already there remain.
  Finish_Faded(drawonable, area, draw_buffer, nullptr);
}

Qv_Registered_Method<Qv_Draw_Method_Type> fade_group_draw_wrapper(fade_group_draw, "fade_group_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> fade_group_mask_wrapper(fade_group_mask, "fade_group_mask");

}  // namespace

void Qv_Fade_Buffers(const Qv_Object& screen, int depth, Qv_Drawonable*& draw_buffer,
                     Qv_Drawonable*& mask_buffer) {
  // The form of the draw slot decides how both slots are read. That holds because the two are
  // stored one after the other at the same depth and so become lists together.
  if (Holds_List(screen, INTERNAL_DRAW_BUFFER)) {
    draw_buffer = Entry(screen, INTERNAL_DRAW_BUFFER, depth);
    mask_buffer = Entry(screen, INTERNAL_MASK_BUFFER, depth);
  } else {
    draw_buffer = depth == 0 ? Qv_Drawonable_In(screen, INTERNAL_DRAW_BUFFER) : nullptr;
    mask_buffer = depth == 0 ? Qv_Drawonable_In(screen, INTERNAL_MASK_BUFFER) : nullptr;
  }
  // Half a pair is not used: if either buffer is absent both are made anew, which keeps their
  // sizes equal.
  if (draw_buffer != nullptr && mask_buffer != nullptr) return;
  Qv_Drawonable* desktop = Qv_Drawonable_In(screen, INTERNAL_DRAWONABLE);
  draw_buffer = desktop->Make_Offscreen_Child(Buffer_Side, Buffer_Side, Qv_Off_Bits);
  mask_buffer = desktop->Make_Offscreen_Child(Buffer_Side, Buffer_Side, Qv_Off_Bits);
  Store_Buffer(screen, INTERNAL_DRAW_BUFFER, depth, draw_buffer);
  Store_Buffer(screen, INTERNAL_MASK_BUFFER, depth, mask_buffer);
}

const Qv_Style& Qv_Fade_Stipple(int percent) {
  // A null Data() marks a style not made yet. The array is static and never resized, so the
  // returned references stay valid; 120 shares the entry for 99 and -5 the one for 0.
  static std::array<Qv_Style, 99 + 1> stipples;
  const int index = std::clamp(percent, 0, 99);
  Qv_Style& stipple = stipples[static_cast<std::size_t>(index)];
  if (stipple.Data() == nullptr) stipple = Qv_Style::Gray_Stipple_Style(index, 2).With_Color_Of(Qv_Off_Bits);
  return stipple;
}

void Qv_Create_Fade_Group() {
  Qv_Fade_Group = Qv_Group.Create("Qv_Fade_Group");
  const Qv_Object& group = Qv_Fade_Group;
  group.Add(INTERNAL_FADE_DEPTH, qv_fade_depth_formula.Make_Constraint());
  // At 100 a group draws nothing until its VALUE is set below 99.
  group.Add(VALUE, 100);
  group.Get_Slot(VALUE).Set_Demon_Bits(0x1 | 0x4);
  group.Set(INTERNAL_DRAW_METHOD, &fade_group_draw_wrapper);
  group.Set(INTERNAL_MASK_METHOD, &fade_group_mask_wrapper);
}
