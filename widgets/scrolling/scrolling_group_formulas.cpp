/*
 * Computes the layout of a scrolling group and the state of its two scrollers from their slots.
 * Each calculation is written once over a Scroll_Axis, a table of slot keys, and small wrappers
 * bind it to the vertical or the horizontal table before it is registered as a formula. The inner
 * area is derived from the group's size, its border and the shown scrollers; the scrollers' place,
 * length, range and visible share are derived from that area in turn. Two formulas also write: the
 * active one resets the scroll position, and the one that follows the offset sets the scroller's
 * VALUE.
 */
#include "widgets/scrolling/scrolling_group_formulas.h"

#include <algorithm>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object_forward.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/styles/style.h"

namespace {

constexpr int missing_as_values = Qv_Get_Errors_As_Values;
// For reads made inside a formula of slots that the same formula may write: a missing value counts
// as zero, and the read passes by the formula's context.
constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero | Qv_Get_Bypass_Context;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
bool Bool(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<bool>(object.Get(key)); }
bool Motif(const Qv_Object& object) { return Qv_Checked_Look(object.Get(WIDGET_LOOK)) == Qv_MOTIF_LOOK; }

// What a shown scroller of the given thickness takes from the inner area.
int Taken_By(const Qv_Object& group, const Qv_Object& scroller, Qv_Slot_Key thickness) {
  // A Motif scroller 20 thick takes 18 pixels, and so does one 16 thick in the other looks.
  return Int(scroller, thickness) + (Motif(group) ? -2 : 2);
}

// The slots of one direction of scrolling: the vertical scroller moves the
// content up and down and stands beside the inner area.
struct Scroll_Axis {
  Qv_Slot_Key scroller;        // ~V_SCROLLER~
  Qv_Slot_Key shown;           // V_SCROLL_BAR
  Qv_Slot_Key on_near_side;    // V_SCROLL_BAR_ON_LEFT
  Qv_Slot_Key thickness;       // WIDTH of the vertical scroller
  // For the vertical axis this and thickness are both WIDTH, but thickness is read from the
  // scroller and this one from the group.
  Qv_Slot_Key across;          // WIDTH of the group: the extent the scroller stands in
  Qv_Slot_Key clip_start;      // ~CLIP_TOP~: where the scroller starts
  Qv_Slot_Key clip_length;     // ~CLIP_HEIGHT~
  Qv_Slot_Key inner_length;    // INNER_HEIGHT
  Qv_Slot_Key offset;          // Y_OFFSET
};
// The keys are matched to the fields by position and all have one type, so a swapped pair would
// still compile; keep the order of Scroll_Axis.
constexpr Scroll_Axis vertical{INTERNAL_V_SCROLLER, V_SCROLL_BAR,         V_SCROLL_BAR_ON_LEFT, WIDTH, WIDTH,
                               INTERNAL_CLIP_TOP,   INTERNAL_CLIP_HEIGHT, INNER_HEIGHT,         Y_OFFSET};
constexpr Scroll_Axis horizontal{INTERNAL_H_SCROLLER, H_SCROLL_BAR,        H_SCROLL_BAR_ON_TOP, HEIGHT, HEIGHT,
                                 INTERNAL_CLIP_LEFT,  INTERNAL_CLIP_WIDTH, INNER_WIDTH,         X_OFFSET};

// The inner area's start and length across the given axis's scroller: the
// vertical scroller shapes ~CLIP_LEFT~ and ~CLIP_WIDTH~.
int Clip_Start(const Qv_Object& group, const Scroll_Axis& axis) {
  // With a border of 1 and a scroller taking 18 pixels, the area starts at 19 when the scroller
  // stands on the near side and at 1 when it stands on the far side.
  int start = qv_scrolling_group_border(group);
  if (Bool(group, axis.shown) && Bool(group, axis.on_near_side)) {
    start += Taken_By(group, group.Get_Slot_Object(axis.scroller), axis.thickness);
  }
  return start;
}

int Clip_Length(const Qv_Object& group, const Scroll_Axis& axis) {
  int length = Int(group, axis.across) - 2 * qv_scrolling_group_border(group);
  // Either side costs the same length: a group 200 wide with border 1 keeps 200 - 2 - 18 = 180.
  // The scroller is looked at only while it is shown, so the thickness of a hidden one has no
  // effect.
  if (Bool(group, axis.shown)) length -= Taken_By(group, group.Get_Slot_Object(axis.scroller), axis.thickness);
  return length;
}

int clip_left(const Qv_Object& group) { return Clip_Start(group, vertical); }
int clip_top(const Qv_Object& group) { return Clip_Start(group, horizontal); }
int clip_width(const Qv_Object& group) { return Clip_Length(group, vertical); }
int clip_height(const Qv_Object& group) { return Clip_Length(group, horizontal); }
// The step is taken from the whole group, not from the inner area: a group 200 wide jumps 190.
int h_jump_page(const Qv_Object& group) { return Int(group, WIDTH) - 10; }
int v_jump_page(const Qv_Object& group) { return Int(group, HEIGHT) - 10; }

int Overhang(const Qv_Object& scroller) { return Motif(scroller) ? 2 : 0; }

// Across: beside the inner area, on the near or the far side.
int Scroller_Across(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return 0;
  const int m = Overhang(scroller);
  if (Bool(group, axis.on_near_side)) return -m;
  // On the far side of a group 200 wide, a Motif scroller 20 thick starts at 200 - 20 + 2 = 182
  // and so reaches 2 pixels past the edge; one 16 thick in another look starts at 184 and ends at
  // the edge.
  return Int(group, axis.across) - Int(scroller, axis.thickness) + m;
}

// Along: the inner area's extent with the border and the overhang.
int Scroller_Start(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return 0;
  // Steps back from the inner area over the border and the overhang: with the area at 1 and a
  // border of 1 this is -2 in Motif and 0 otherwise.
  return Int(group, axis.clip_start) - Overhang(scroller) - qv_scrolling_group_border(group);
}

int Scroller_Length(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return 0;
  // The overhang and border count at both ends, to match the start above: an area 180 long with
  // border 1 gives 186 in Motif and 182 otherwise.
  return Int(group, axis.clip_length) + 2 * Overhang(scroller) + 2 * qv_scrolling_group_border(group);
}

bool Scroller_Visible(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  return group.Valid() && Bool(group, VISIBLE) && Bool(group, axis.shown);
}

// More than a test: whenever the scroller of a valid group turns out inactive, evaluating this
// formula also resets the scroll position.
bool Scroller_Active(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return false;
  // Content exactly as long as the area still counts as active; Scroller_Value_2 then answers 1
  // for the range.
  if (Bool(group, ACTIVE) && Int(group, axis.inner_length) >= Int(group, axis.clip_length)) return true;
  // Content that fits, or an inactive group, scrolls back to the start.
  if (static_cast<int>(group.Get(axis.offset, quiet)) != 0) group.Set(axis.offset, 0);
  // COMMAND may hold something other than an object, so its value is tested before it is turned
  // into one.
  const Qv_Object command = Qv_Object::Value_Is_Object(scroller.Get(COMMAND, quiet))
                                ? Qv_Object(scroller.Get(COMMAND, quiet))
                                : Qv_Object();
  if (command.Valid() && static_cast<int>(command.Get(VALUE, quiet)) != 0) {
    // The command's VALUE is reset along with the offset, because undoing takes it as the position
    // scrolled to.
    command.Set(VALUE, 0, Qv_Set_May_Create | Qv_Set_May_Exist);
  }
  return false;
}

int Scroller_Value_2(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return 1;
  const int hidden = Int(group, axis.inner_length) - Int(group, axis.clip_length);
  // Content 500 long in an area of 180 can scroll by 320. The result is at least 1, also when
  // nothing is hidden.
  return hidden > 0 ? hidden : 1;
}

float Scroller_Percent_Visible(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return 1.0f;
  const int inner = Int(group, axis.inner_length);
  // The division is done in floats: 180 of 500 gives 0.36, where ints would give 0. An empty
  // content divides by 1 instead of 0, and the cap below brings the result down to 1.
  const float shown = static_cast<float>(Int(group, axis.clip_length)) / static_cast<float>(inner == 0 ? 1 : inner);
  return std::min(shown, 1.0f);
}

Qv_Value Value_From_Offset(const Qv_Object& scroller, const Scroll_Axis& axis) {
  const Qv_Object group = scroller.Get_Owner_Object();
  if (!group.Valid()) return Qv_Value(0);
  // Read without the context bypass that quiet has, since this formula has to follow each change
  // of the offset.
  const Qv_Value offset = group.Get(axis.offset, missing_as_values);
  // The side effect is the purpose here; the returned offset merely fills the slot that holds the
  // formula.
  scroller.Set(VALUE, offset, Qv_Set_May_Create | Qv_Set_May_Exist | Qv_SET_BYPASSES_ANIMATION);
  return offset;
}

int v_left(const Qv_Object& scroller) { return Scroller_Across(scroller, vertical); }
int v_top(const Qv_Object& scroller) { return Scroller_Start(scroller, vertical); }
int v_height(const Qv_Object& scroller) { return Scroller_Length(scroller, vertical); }
// Across and along change places between the scrollers: for the vertical one left is across and
// top is along, for the horizontal one top is across and left is along.
int h_top(const Qv_Object& scroller) { return Scroller_Across(scroller, horizontal); }
int h_left(const Qv_Object& scroller) { return Scroller_Start(scroller, horizontal); }
int h_width(const Qv_Object& scroller) { return Scroller_Length(scroller, horizontal); }
bool v_visible(const Qv_Object& scroller) { return Scroller_Visible(scroller, vertical); }
bool h_visible(const Qv_Object& scroller) { return Scroller_Visible(scroller, horizontal); }
bool v_active(const Qv_Object& scroller) { return Scroller_Active(scroller, vertical); }
bool h_active(const Qv_Object& scroller) { return Scroller_Active(scroller, horizontal); }
int v_value_2(const Qv_Object& scroller) { return Scroller_Value_2(scroller, vertical); }
int h_value_2(const Qv_Object& scroller) { return Scroller_Value_2(scroller, horizontal); }
float v_percent_visible(const Qv_Object& scroller) { return Scroller_Percent_Visible(scroller, vertical); }
float h_percent_visible(const Qv_Object& scroller) { return Scroller_Percent_Visible(scroller, horizontal); }
Qv_Value v_value_from_offset(const Qv_Object& scroller) { return Value_From_Offset(scroller, vertical); }
Qv_Value h_value_from_offset(const Qv_Object& scroller) { return Value_From_Offset(scroller, horizontal); }

Qv_Value impl_parent_from_group(const Qv_Object& command) {
  const Qv_Object scroller = command.Get_Owner_Object();
  const Qv_Object group = scroller.Valid() ? scroller.Get_Owner_Object() : Qv_Object();
  if (!group.Valid()) return Qv_Value(-1);
  // A group without a COMMAND gives back the missing value itself, not -1.
  return group.Get(COMMAND, missing_as_values);
}

}  // namespace

int qv_scrolling_group_border(const Qv_Object& group) {
  const Qv_Value& line = group.Get(LINE_STYLE, missing_as_values);
  // A value of another type or an empty style has to be turned away before the style is built from
  // it below.
  if (line.Type() != Qv_Style_Type() || line.Payload() == 0) return 0;
  int thickness = 0, cap = 0;
  Qv_Style(line).Thickness_And_Cap(thickness, cap);
  // A style of thickness 0 still takes up one pixel, so the layout reserves it; a thickness of 3
  // is used as it stands.
  return thickness == 0 ? 1 : thickness;
}

// These stand outside the unnamed namespace because the header declares them extern; the functions
// behind them stay private to the file.
Qv_Formula scroll_clip_left(clip_left, "scroll_clip_left");
Qv_Formula scroll_clip_top(clip_top, "scroll_clip_top");
Qv_Formula scroll_clip_width(clip_width, "scroll_clip_width");
Qv_Formula scroll_clip_height(clip_height, "scroll_clip_height");
Qv_Formula h_scroll_jump_page(h_jump_page, "h_scroll_jump_page");
Qv_Formula v_scroll_jump_page(v_jump_page, "v_scroll_jump_page");
Qv_Formula v_scroll_left(v_left, "v_scroll_left");
Qv_Formula v_scroll_top(v_top, "v_scroll_top");
Qv_Formula v_scroll_height(v_height, "v_scroll_height");
Qv_Formula h_scroll_left(h_left, "h_scroll_left");
Qv_Formula h_scroll_top(h_top, "h_scroll_top");
Qv_Formula h_scroll_width(h_width, "h_scroll_width");
Qv_Formula v_scroll_visible(v_visible, "v_scroll_visible");
Qv_Formula h_scroll_visible(h_visible, "h_scroll_visible");
Qv_Formula v_scroll_active(v_active, "v_scroll_active");
Qv_Formula h_scroll_active(h_active, "h_scroll_active");
Qv_Formula v_scroll_value_2(v_value_2, "v_scroll_value_2");
Qv_Formula h_scroll_value_2(h_value_2, "h_scroll_value_2");
Qv_Formula v_scroll_percent_visible(v_percent_visible, "v_scroll_percent_visible");
Qv_Formula h_scroll_percent_visible(h_percent_visible, "h_scroll_percent_visible");
Qv_Formula set_v_scroller_value_from_y_offset(v_value_from_offset, "set_v_scroller_value_from_y_offset");
Qv_Formula set_h_scroller_value_from_x_offset(h_value_from_offset, "set_h_scroller_value_from_x_offset");
Qv_Formula get_impl_parent_from_group(impl_parent_from_group, "get_impl_parent_from_group");
