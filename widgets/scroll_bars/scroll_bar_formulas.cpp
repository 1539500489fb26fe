/*
 * Computes scroll-bar geometry from slots, as formulas. The layout formulas place the arrows and
 * write SCROLL_AREA_MIN and SCROLL_AREA_SIZE into the bar; the indicator's size is taken from that
 * area, the area's maximum from the area and the indicator's length, and the indicator's position
 * from the minimum and maximum. Both directions share the same code, with the slot keys exchanged.
 */
#include "widgets/scroll_bars/scroll_bar_formulas.h"

#include <algorithm>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/placement/clamp_and_scale.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"

namespace {

// Makes a missing indicator slot read as a null object that Valid() can test, since a bar may have
// no indicator.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
// Stands in for both size and position while an indicator has no owner to measure against.
constexpr int no_owner_result = 10;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

Qv_Widget_Look Look(const Qv_Object& object) { return Qv_Checked_Look(object.Get(WIDGET_LOOK)); }

int Arrow_Inset(Qv_Widget_Look look) { return look == Qv_MOTIF_LOOK ? 4 : 0; }

// The slots a layout sets: along the bar, and across it.
struct Bar_Axes {
  Qv_Slot_Key length;         // HEIGHT of a vertical bar
  Qv_Slot_Key breadth;        // WIDTH of a vertical bar
  Qv_Slot_Key position;       // TOP of a vertical bar's parts
  Qv_Slot_Key cross_position; // LEFT of a vertical bar's parts
};
constexpr Bar_Axes vertical{HEIGHT, WIDTH, TOP, LEFT};
constexpr Bar_Axes horizontal{WIDTH, HEIGHT, LEFT, TOP};

// Works by setting slots on the bar and its parts; the result carries nothing. A vertical Motif
// bar of 20 by 200 has inset 4 and arrows of 12, so the second arrow is at TOP 184,
// SCROLL_AREA_MIN is 17 and SCROLL_AREA_SIZE is 166.
int Lay_Out(const Qv_Object& bar, const Bar_Axes& axes) {
  const Qv_Widget_Look look = Look(bar);
  const int inset = Arrow_Inset(look);
  const int length = Int(bar, axes.length);
  const int arrow = Int(bar, axes.breadth) - 2 * inset;
  const Qv_Object first = bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW1);
  const Qv_Object second = bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW2);
  first.Set(axes.cross_position, inset).Set(axes.position, inset).Set(WIDTH, arrow).Set(HEIGHT, arrow);
  second.Set(axes.cross_position, inset).Set(axes.position, length - arrow - inset).Set(WIDTH, arrow).Set(HEIGHT, arrow);
  // Motif keeps one free pixel between each arrow and the area, hence 1 at the start and 2 off the
  // size.
  const bool motif = look == Qv_MOTIF_LOOK;
  bar.Set(SCROLL_AREA_MIN, arrow + inset + (motif ? 1 : 0));
  bar.Set(SCROLL_AREA_SIZE, length - 2 * (arrow + inset) - (motif ? 2 : 0));
  const Qv_Object indicator = bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR, missing_as_zero);
  // Sets the cross direction alone; the place and length along the bar are left to the indicator's
  // own slots.
  if (indicator.Valid()) indicator.Set(axes.cross_position, inset).Set(axes.breadth, arrow);
  return 0;
}

// The largest place for the indicator's leading edge, so its length comes off the end of the area.
// With minimum 17, size 166 and a 50 pixel indicator this is 133, and the indicator then ends at
// 183, where the area does.
int Area_Max(const Qv_Object& bar, Qv_Slot_Key indicator_length) {
  const Qv_Object indicator = bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR, missing_as_zero);
  const int length = indicator.Valid() ? Int(indicator, indicator_length) : 0;
  return Int(bar, SCROLL_AREA_MIN) + Int(bar, SCROLL_AREA_SIZE) - length;
}

int narrow_side_size(const Qv_Object& bar) { return Look(bar) == Qv_MOTIF_LOOK ? 20 : 16; }
int v_layout(const Qv_Object& bar) { return Lay_Out(bar, vertical); }
int h_layout(const Qv_Object& bar) { return Lay_Out(bar, horizontal); }
int v_area_max(const Qv_Object& bar) { return Area_Max(bar, HEIGHT); }
int h_area_max(const Qv_Object& bar) { return Area_Max(bar, WIDTH); }

int indicator_size(const Qv_Object& indicator) {
  const Qv_Object bar = indicator.Get_Owner_Object();
  if (!bar.Valid()) return no_owner_result;
  if (Look(bar) == Qv_MACINTOSH_LOOK) return 16;
  // A fraction, not a number out of 100: 0.25 of an area of 166 gives 41, and 0.01 gives 1, which
  // the lower bound raises to 6.
  const double visible = std::min(static_cast<double>(bar.Get(PERCENT_VISIBLE)), 1.0);
  return std::max(static_cast<int>(Int(bar, SCROLL_AREA_SIZE) * visible), 6);
}

int indicator_pos(const Qv_Object& indicator) {
  const Qv_Object bar = indicator.Get_Owner_Object();
  if (!bar.Valid()) return no_owner_result;
  const int area_min = Int(bar, SCROLL_AREA_MIN);
  const int area_max = Int(bar, SCROLL_AREA_MAX);
  const Qv_Value& value = bar.Get(VALUE);
  const Qv_Value& first = bar.Get(VALUE_1);
  const Qv_Value& second = bar.Get(VALUE_2);
  // One value of another type is enough to send all three through floats. VALUE 25 in 0..100 over
  // places 17..133 gives 17 + 29 = 46.
  if (value.Type() == Qv_INT_ID && first.Type() == Qv_INT_ID && second.Type() == Qv_INT_ID) {
    return Qv_Clamp_And_Scale(value, first, second, area_min, area_max);
  }
  return static_cast<int>(Qv_Clamp_And_Scale_Float(static_cast<float>(value), static_cast<float>(first),
                                                   static_cast<float>(second), static_cast<float>(area_min),
                                                   static_cast<float>(area_max)));
}

// Room for two square arrows, one above the other. Motif takes 4 off the width here, not the 8 of
// the bar layout: width 20 gives 32.
int arrows_height(const Qv_Object& counter) {
  const int width = Int(counter, WIDTH);
  return Look(counter) == Qv_MOTIF_LOOK ? 2 * (width - 4) : 2 * width;
}

}  // namespace

Qv_Formula scroll_narrow_side_size(narrow_side_size, "scroll_narrow_side_size");
Qv_Formula v_scroll_layout_formula(v_layout, "v_scroll_layout_formula");
Qv_Formula h_scroll_layout_formula(h_layout, "h_scroll_layout_formula");
Qv_Formula v_scroll_area_max(v_area_max, "v_scroll_area_max");
Qv_Formula h_scroll_area_max(h_area_max, "h_scroll_area_max");
Qv_Formula scroll_indicator_size(indicator_size, "scroll_indicator_size");
Qv_Formula scroll_indicator_pos(indicator_pos, "scroll_indicator_pos");
Qv_Formula just_arrows_height(arrows_height, "just_arrows_height");
