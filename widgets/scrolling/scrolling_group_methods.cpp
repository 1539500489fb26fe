/*
 * Draws a scrolling group, passes on changes of its parts and finds what lies under a point. All
 * of it rests on one mapping between the content's coordinates and those of the group's owner: add
 * the group's position and the inner area's start, subtract the scroll offset. The scrollers are
 * parts too, but they lie in the group's own frame, so they are told apart and neither shifted by
 * the offset nor clipped to the inner area. Drawing and masking share one function, and both hit
 * tests for parts share one conversion of the point.
 */
#include "widgets/scrolling/scrolling_group_methods.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/groups/aggregates.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/part_states.h"
#include "graphics/window/window_update.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scrolling/scrolling_group_formulas.h"
#include "windows_layer/drawing/saturating_int.h"
#include "windows_layer/drawing/clip_region.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"

namespace {

constexpr int copy_function = 0;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// The inner area of a group, relative to its LEFT and TOP, and how far its
// content is scrolled.
struct Inner_Area {
  int left, top, width, height;
  // A larger offset moves the content left or up: with the inner area at 19 and an x_offset of 50,
  // the content's 0 falls at -31.
  int x_offset, y_offset;
};

Inner_Area Inner_Area_Of(const Qv_Object& group) {
  // The values fill the fields by position, so this order has to stay that of Inner_Area.
  return {Qv_Quiet_Int(group, INTERNAL_CLIP_LEFT), Qv_Quiet_Int(group, INTERNAL_CLIP_TOP),
          Qv_Quiet_Int(group, INTERNAL_CLIP_WIDTH), Qv_Quiet_Int(group, INTERNAL_CLIP_HEIGHT),
          Qv_Quiet_Int(group, X_OFFSET), Qv_Quiet_Int(group, Y_OFFSET)};
}

bool Is_Scroller(const Qv_Object& group, const Qv_Object& part) {
  // Validity is tested first, so an invalid part is never taken for a scroller, even in a group
  // that has none.
  return part.Valid() && (part == Qv_Quiet_Object(group, INTERNAL_V_SCROLLER) ||
                          part == Qv_Quiet_Object(group, INTERNAL_H_SCROLLER));
}

Qv_Style Style_In(const Qv_Value& value) {
  // Anything that is not a style becomes an empty one, which Draw_Or_Mask recognizes by its null
  // Data.
  return value.Type() == Qv_Style_Type() ? Qv_Style(value) : Qv_Style();
}

void Draw_Scroller(const Qv_Object& group, Qv_Slot_Key shown, Qv_Slot_Key key, Qv_Drawonable* drawonable, int x,
                   int y, bool mask) {
  if (!static_cast<bool>(group.Get(shown))) return;
  const Qv_Object scroller = group.Get_Slot_Object(key);
  const Qv_Drawn_State* state = Qv_Drawn_State_Of(scroller);
  // A scroller without a drawn state, or one outside the clip, is passed over.
  if (state == nullptr || !state->Visible_In_Clip(drawonable, x, y)) return;
  if (mask) {
    // The mask is drawn by the scroller's own method, taken from its slot, and not through
    // Qv_Draw_Object.
    const Qv_Draw_Method mask_method(scroller.Get(INTERNAL_MASK_METHOD));
    mask_method(scroller, drawonable, x, y);
  } else {
    Qv_Draw_Object(scroller, drawonable, x, y);
  }
}

// Draws the group, or its mask: the same shapes in the mask function, the
// content masked where it is shown.
void Draw_Or_Mask(const Qv_Object& group, Qv_Drawonable* drawonable, int x_offset, int y_offset, bool mask) {
  // The offsets place the group's owner in the drawonable, so x and y are the group's corner
  // there. The additions saturate, so a far-off position stays at the limit and does not wrap
  // round.
  const int x = Qv_Saturating_Add(Int(group, LEFT), x_offset);
  const int y = Qv_Saturating_Add(Int(group, TOP), y_offset);
  const int width = Int(group, WIDTH);
  const int height = Int(group, HEIGHT);
  if (width == 0 || height == 0) return;
  const Inner_Area inner = Inner_Area_Of(group);

  // The first clip is the whole group, for the scrollers and the frame. It is popped before the
  // narrower clip of the content is pushed, and each way out below pops that one too.
  drawonable->Clip_Push_Rect(x, y, width, height);
  // The scrollers come before the frame and its fill, which therefore lie on top where they meet.
  Draw_Scroller(group, H_SCROLL_BAR, INTERNAL_H_SCROLLER, drawonable, x, y, mask);
  Draw_Scroller(group, V_SCROLL_BAR, INTERNAL_V_SCROLLER, drawonable, x, y, mask);
  Qv_Style fill = Style_In(group.Get(INNER_FILL_STYLE, Qv_Get_Errors_As_Values));
  // INNER_FILL_STYLE wins; the group's FILL_STYLE is used only when the former holds no style.
  if (fill.Data() == nullptr) fill = Style_In(group.Get(FILL_STYLE, Qv_Get_Errors_As_Values));
  const Qv_Style line = Style_In(group.Get(LINE_STYLE, Qv_Get_Errors_As_Values));
  const int border = qv_scrolling_group_border(group);
  // The frame stands outside the inner area by the border: an area from 19, 180 wide, with border
  // 1 gives a rectangle from 18, 182 wide.
  drawonable->Draw_Rect(line, fill, x + inner.left - border, y + inner.top - border, inner.width + 2 * border,
                        inner.height + 2 * border, mask ? Qv_Mask_Draw_Function : copy_function);
  drawonable->Clip_Pop();

  drawonable->Clip_Push_Rect(x + inner.left, y + inner.top, inner.width, inner.height);
  // The origin handed to the parts: each part draws at its own LEFT and TOP from here, and the
  // clip above cuts off what is scrolled out.
  const int content_x = x + inner.left - inner.x_offset;
  const int content_y = y + inner.top - inner.y_offset;
  if (mask) {
    Qv_Draw_Visible_Parts(group, drawonable, content_x, content_y, true);
    // This path returns early, so it has to pop the content's clip itself.
    drawonable->Clip_Pop();
    return;
  }
  // The content through the states the group keeps of its parts, so that a
  // group showing few of many parts looks only at those near the clip.
  Qv_Part_States& states = Qv_Group_Part_States(group);
  // The current list of parts is handed over before Draw_Meeting, which is given no list of its
  // own.
  states.Of(Qv_Value_List(group.Get(GRAPHICAL_PARTS)));
  // Draw_Meeting needs a region to compare the parts with; without one no content is drawn.
  if (drawonable->clip_region != nullptr) {
    states.Draw_Meeting(*drawonable->clip_region, drawonable, content_x, content_y);
  }
  drawonable->Clip_Pop();
}

void draw(Qv_Object group, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Draw_Or_Mask(group, drawonable, x_offset, y_offset, false);
}

void mask(Qv_Object group, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Draw_Or_Mask(group, drawonable, x_offset, y_offset, true);
}

// Turns a changed rectangle of a part into one on the owner. A scroller's rectangle is cut to the
// whole group, a content part's to the inner area after the scroll offset is taken off.
void invalid(Qv_Object group, Qv_Object part, int left, int top, int width, int height) {
  const Qv_Object owner = Qv_Quiet_Object(group, OWNER);
  if (!owner.Valid()) return;
  const int group_left = Qv_Quiet_Int(group, LEFT);
  const int group_top = Qv_Quiet_Int(group, TOP);
  if (Is_Scroller(group, part)) {
    Qv_Clip_Part_Rectangle(left, top, width, height, group_left, group_top, Qv_Quiet_Int(group, WIDTH),
                           Qv_Quiet_Int(group, HEIGHT));
  } else {
    const Inner_Area inner = Inner_Area_Of(group);
    left = Qv_Saturating_Sub(left, inner.x_offset);
    // A part at 300 in content scrolled by 250 changes the picture 50 below the top of the inner
    // area.
    top = Qv_Saturating_Sub(top, inner.y_offset);
    Qv_Clip_Part_Rectangle(left, top, width, height, group_left + inner.left, group_top + inner.top, inner.width,
                           inner.height);
  }
  // A change that is wholly scrolled out of view leaves an empty rectangle and asks for no redraw.
  if (width > 0 && height > 0) Qv_Invalidate_Area(owner, group, left, top, width, height);
}

// Takes a point from a part's frame to the owner's. With the group at 10, the inner area at 1 and
// a y_offset of 250, a content y of 300 becomes 10 + 300 + 1 - 250 = 61.
void translate(Qv_Object group, Qv_Object from_part, int x, int y, int& out_x, int& out_y) {
  out_x = Qv_Saturating_Add(x, Int(group, LEFT));
  out_y = Qv_Saturating_Add(y, Int(group, TOP));
  // For a scroller the group's position is the whole translation.
  if (Is_Scroller(group, from_part)) return;
  const Inner_Area inner = Inner_Area_Of(group);
  out_x = Qv_Saturating_Add(out_x, inner.left - inner.x_offset);
  out_y = Qv_Saturating_Add(out_y, inner.top - inner.y_offset);
}

// The point, given in the reference's coordinates, in those of the group's
// owner. It passes by the group's own translation, which would take it into
// the content.
void To_Owner_Coordinates(const Qv_Object& owner, const Qv_Object& reference, int& x, int& y) {
  if (reference == owner) return;
  Qv_Convert_Coordinates(reference, x, y, owner, x, y);
}

Qv_Object point_in_obj(Qv_Object group, int x, int y, Qv_Object reference) {
  const Qv_Object owner = Qv_Quiet_Object(group, OWNER);
  if (!Qv_Quiet_Bool(group, VISIBLE) || !owner.Valid()) return Qv_Object();
  To_Owner_Coordinates(owner, reference, x, y);
  const int left = Int(group, LEFT), top = Int(group, TOP);
  // The far edges are excluded: a group at 10 with a width of 200 contains 10 to 209. The
  // scrollers belong to this area, unlike in the tests for parts below.
  if (x >= left && x - left < Int(group, WIDTH) && y >= top && y - top < Int(group, HEIGHT)) return group;
  return Qv_Object();
}

// Takes the point from the reference's coordinates into the content's;
// false when the group is hidden, has no owner or the point lies outside
// the inner area.
bool To_Content_Point(const Qv_Object& group, const Qv_Object& reference, int& x, int& y) {
  const Qv_Object owner = Qv_Quiet_Object(group, OWNER);
  if (!owner.Valid() || !Qv_Quiet_Bool(group, VISIBLE)) return false;
  // x and y are changed in place even when the answer is false, so callers must not use them after
  // that.
  To_Owner_Coordinates(owner, reference, x, y);
  const Inner_Area inner = Inner_Area_Of(group);
  const int inner_left = Int(group, LEFT) + inner.left;
  const int inner_top = Int(group, TOP) + inner.top;
  // Points on the frame or on a scroller fail here, so neither hit test for parts finds anything
  // at them.
  if (x < inner_left || x - inner_left >= inner.width || y < inner_top || y - inner_top >= inner.height) {
    return false;
  }
  // The reverse of translate: with the inner area starting at 11 on the owner and an offset of
  // 250, a y of 61 becomes 61 - 11 + 250 = 300.
  x = Qv_Saturating_Add(x - inner_left, inner.x_offset);
  y = Qv_Saturating_Add(y - inner_top, inner.y_offset);
  return true;
}

Qv_Object point_in_part(Qv_Object group, int x, int y, Qv_Object reference, bool want_self, bool want_groups) {
  if (!To_Content_Point(group, reference, x, y)) return Qv_Object();
  const Qv_Object hit = Qv_Hit_Test_Parts(group, x, y, Qv_Part_Hit_Test::Object, want_self, want_groups);
  // Between the parts the group itself is the answer, unless the two flags rule it out.
  return hit.Valid() ? hit : Qv_Group_Itself_Unless_Excluded(group, want_self, want_groups);
}

Qv_Object point_in_leaf(Qv_Object group, int x, int y, Qv_Object reference, bool want_self, bool want_groups) {
  if (!To_Content_Point(group, reference, x, y)) return Qv_Object();
  // This is asked before the parts are tried, and the group is returned whatever want_self and
  // want_groups say.
  if (Qv_Quiet_Slot(group, PRETEND_TO_BE_LEAF).Is_Nonzero()) return group;
  const Qv_Object hit = Qv_Hit_Test_Parts(group, x, y, Qv_Part_Hit_Test::Leaf, want_self, want_groups);
  return hit.Valid() ? hit : Qv_Group_Itself_Unless_Excluded(group, want_self, want_groups);
}

}  // namespace

// Drawing and masking have the same method type, as have the two tests for parts below, so the
// compiler would not notice a function registered under the other's name.
Qv_Registered_Method<Qv_Draw_Method_Type> scrolling_group_draw(draw, "scrolling_group_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> scrolling_group_mask(mask, "scrolling_group_mask");
Qv_Registered_Method<Qv_Invalid_Method_Type> scrolling_group_invalid(invalid, "scrolling_group_invalid");
Qv_Registered_Method<Qv_Translate_Coordinates_Method_Type> scroll_group_translate_coordinates(
    translate, "scroll_group_translate_coordinates");
Qv_Registered_Method<Qv_Point_In_Method_Type> scroll_group_point_in_obj(point_in_obj, "scroll_group_point_in_obj");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> scroll_group_point_in_part(point_in_part,
                                                                                 "scroll_group_point_in_part");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> scroll_group_point_in_leaf(point_in_leaf,
                                                                                 "scroll_group_point_in_leaf");
