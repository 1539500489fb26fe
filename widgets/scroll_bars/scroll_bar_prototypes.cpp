/*
 * Builds the scroll-widget prototypes from the bottom up and takes them down in the opposite
 * direction. Arrows and an indicator become parts of one base bar, which holds the range, the
 * timing, the drawing and the interaction. The two bars are created from that base and replace
 * what depends on direction, and the counter is a vertical bar with parts removed. Each step reads
 * handles filled by earlier ones, so the order of the calls matters. Look, activity, fill and
 * visibility flow from a bar to its parts through constraints on the owner.
 */
#include "widgets/scroll_bars/scroll_bar_prototypes.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/shape_support.h"
#include "animation/animator_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "widgets/formulas/command_state_formulas.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/scroll_bars/scroll_arrow_draw.h"
#include "widgets/scroll_bars/scroll_bar_draw_methods.h"
#include "widgets/scroll_bars/scroll_bar_formulas.h"
#include "widgets/scroll_bars/scroll_bar_interactors.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "windows_layer/time/time_value.h"

Qv_Object Qv_Scroll_Arrow;
Qv_Object Qv_Scroll_Indicator;
Qv_Object Qv_Vertical_Scroll_Bar;
Qv_Object Qv_Horizontal_Scroll_Bar;
Qv_Object Qv_Vertical_Up_Down_Counter;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The common base of the two bars; kept here only so that the clean-up
// can destroy it.
Qv_Object scroll_bar_base;

void Create_Arrow_Prototype() {
  Qv_Scroll_Arrow = Qv_Graphical_Object.Create("Qv_Scroll_Arrow");
  Qv_Scroll_Arrow.Set(SELECTED, false, create_or_set)
      .Set(INTERIM_SELECTED, false, create_or_set)
      .Set(ARROW_DIRECTION, Qv_SCROLL_ARROW_UP, create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_From_Owner(ACTIVE).Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &scroll_arrow_draw, create_or_set);
  // WIDGET_LOOK and ACTIVE are not listed because they come from the owner, and the bar's own list
  // has both.
  qv_set_redraw_demon_bits(Qv_Scroll_Arrow, {SELECTED, INTERIM_SELECTED, FILL_STYLE, ARROW_DIRECTION});
}

void Create_Indicator_Prototype() {
  Qv_Scroll_Indicator = Qv_Graphical_Object.Create("Qv_Scroll_Indicator");
  Qv_Scroll_Indicator.Set(INTERIM_SELECTED, false, create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_From_Owner(ACTIVE).Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(), create_or_set);
}

// A part that takes its colour and visibility from the bar.
Qv_Object Bar_Part(const Qv_Object& prototype, const char* name) {
  Qv_Object part = prototype.Create(name);
  // Overrides the prototype's purple on this instance only. Setting FILL_STYLE on a bar thus
  // recolours its arrows and indicator, while a Qv_Scroll_Arrow used by itself keeps its own fill.
  part.Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(VISIBLE, Qv_From_Owner(VISIBLE).Make_Constraint(), create_or_set);
  return part;
}

void Create_Scroll_Bar_Base() {
  Qv_Object first = Bar_Part(Qv_Scroll_Arrow, "Scroll_Arrow1");
  first.Set(ARROW_DIRECTION, Qv_SCROLL_ARROW_UP);
  Qv_Object second = Bar_Part(Qv_Scroll_Arrow, "Scroll_Arrow2");
  second.Set(ARROW_DIRECTION, Qv_SCROLL_ARROW_DOWN);
  Qv_Object indicator = Bar_Part(Qv_Scroll_Indicator, "Scroll_Indicator");
  // Fits the base's narrow side of 20 as 4 + 12 + 4. The bars later put constraints on the place
  // and the length along their direction.
  indicator.Set(LEFT, 4).Set(TOP, 4).Set(WIDTH, 12).Set(HEIGHT, 12);

  scroll_bar_base = Qv_Widget_Group.Create("Scroll_Bar");
  const Qv_Object& bar = scroll_bar_base;
  // The scroll area leaves 17 pixels for an arrow at each end: 17 + 166 + 17 = 200. The
  // whole-number ends also matter, since a drag gives whole values with them and floats with float
  // ends. With these delays a page press held from 50 gives 60 at once, 70 after 500 ms and 80
  // after 550 ms.
  bar.Set(VALUE, 50, create_or_set)
      .Set(VALUE_1, 0, create_or_set)
      .Set(VALUE_2, 100, create_or_set)
      .Set(PERCENT_VISIBLE, 0.2, create_or_set)
      .Set(SMALL_INCREMENT, 1, create_or_set)
      .Set(LARGE_INCREMENT, 10, create_or_set)
      .Set(INITIAL_DELAY, Qv_Time(500), create_or_set)
      .Set(REPEAT_DELAY, Qv_Time(50), create_or_set)
      .Set(WIDTH, 20)
      .Set(HEIGHT, 200)
      .Set(SCROLL_AREA_MIN, 17, create_or_set)
      .Set(SCROLL_AREA_SIZE, 166, create_or_set)
      .Set(ACTIVE, Qv_Active_From_Command.Make_Constraint(), create_or_set)
      .Set(ACTIVE_2, true, create_or_set)
      .Set(KEY_SELECTED, false, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &scroll_draw, create_or_set)
      .Set(INTERNAL_WIDGET_START_METHOD, &Qv_Standard_Widget_Start_Method, create_or_set)
      .Set(INTERNAL_WIDGET_ABORT_METHOD, &Qv_Standard_Widget_Abort_Method, create_or_set)
      .Set(INTERNAL_WIDGET_STOP_METHOD, &Qv_Standard_Widget_Stop_Method, create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, Qv_Set_Old_Owner_To_Me.Make_Constraint(), create_or_set);
  // The inherit rules govern what instances take from the base, so they are set before the two
  // bars are created from it.
  bar.Set_Inherit_Rule(ACTIVE, Qv_Inherit_Rule::COPY);
  bar.Set_Inherit_Rule(ACTIVE_2, Qv_Inherit_Rule::COPY);
  bar.Add_Part(INTERNAL_SCROLL_ARROW1, first);
  bar.Add_Part(INTERNAL_SCROLL_ARROW2, second);
  bar.Add_Part(INTERNAL_SCROLL_INDICATOR, indicator);
  // Has to follow the setting of VALUE above, because it puts the animation constraint into that
  // slot without the create flags.
  qv_add_scroll_bar_interaction(bar);
  // VALUE is absent from the list: a new value shows through the indicator, whose place is
  // constrained to it.
  qv_set_redraw_demon_bits(bar, {KEY_SELECTED, ACTIVE, WIDGET_LOOK, FINAL_FEEDBACK_WANTED, FONT, FILL_STYLE, VALUE_1,
                                 VALUE_2, PERCENT_VISIBLE});
}

void Create_Vertical_Scroll_Bar() {
  Qv_Vertical_Scroll_Bar = scroll_bar_base.Create("Vertical_Scroll_Bar");
  const Qv_Object& bar = Qv_Vertical_Scroll_Bar;
  // SCROLL_AREA_MAX is the last place the indicator's start can take, not the end of the trough.
  // For a Motif bar 200 long that is 17 + 166 - 33 = 150.
  bar.Set(WIDTH, scroll_narrow_side_size.Make_Constraint())
      .Set(SCROLL_AREA_MAX, v_scroll_area_max.Make_Constraint(), create_or_set)
      .Set(LAYOUT, v_scroll_layout_formula.Make_Constraint(), create_or_set);
  // With the default values in the Motif look, the length is 0.2 of 166, cut to 33. The start then
  // travels over 17..150, and VALUE 50 puts it at 17 + 66.5, cut to 83.
  bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR)
      .Set(TOP, scroll_indicator_pos.Make_Lasting_Constraint())
      .Set(WIDTH, 12)
      .Set(HEIGHT, scroll_indicator_size.Make_Constraint())
      .Set(INTERNAL_DRAW_METHOD, &v_scroll_indicator_draw, create_or_set);
  qv_make_scroll_bar_interaction_vertical(bar);
}

void Create_Horizontal_Scroll_Bar() {
  Qv_Horizontal_Scroll_Bar = scroll_bar_base.Create("Horizontal_Scroll_Bar");
  const Qv_Object& bar = Qv_Horizontal_Scroll_Bar;
  // The base is 20 wide and 200 high, so both sides have to be replaced here, whereas the vertical
  // bar replaces only its width.
  bar.Set(WIDTH, 200)
      .Set(HEIGHT, scroll_narrow_side_size.Make_Constraint())
      .Set(SCROLL_AREA_MAX, h_scroll_area_max.Make_Constraint(), create_or_set)
      .Set(LAYOUT, h_scroll_layout_formula.Make_Constraint(), create_or_set);
  bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW1).Set(ARROW_DIRECTION, Qv_SCROLL_ARROW_LEFT);
  bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW2).Set(ARROW_DIRECTION, Qv_SCROLL_ARROW_RIGHT);
  const Qv_Object indicator = bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR);
  indicator.Set_Name("H_Scroll_Indicator");
  // The same two formulas as in the vertical bar, placed on LEFT and WIDTH instead of TOP and
  // HEIGHT, so a change to either formula affects both directions.
  indicator.Set(LEFT, scroll_indicator_pos.Make_Lasting_Constraint())
      .Set(WIDTH, scroll_indicator_size.Make_Constraint())
      .Set(HEIGHT, 12)
      .Set(INTERNAL_DRAW_METHOD, &h_scroll_indicator_draw, create_or_set);
  qv_make_scroll_bar_interaction_horizontal(bar);
}

void Create_Up_Down_Counter() {
  Qv_Vertical_Up_Down_Counter = Qv_Vertical_Scroll_Bar.Create("Qv_Vertical_Up_Down_Counter");
  Qv_Vertical_Up_Down_Counter.Set(HEIGHT, just_arrows_height.Make_Constraint());
  Qv_Vertical_Up_Down_Counter.Remove_Part(INTERNAL_SCROLL_INDICATOR);
  // Without a part of its own the slot would read the vertical bar's.
  for (Qv_Slot_Key key : {INTERNAL_INTERACTOR, INTERNAL_BACKGROUND_INTERACTOR}) {
    Qv_Vertical_Up_Down_Counter.Remove_Part(key);
    // The part is removed first and the slot then gets a value of its own, 0, which hides the
    // inherited one. The arrow interactor and COMMAND stay, so the arrows can still step VALUE.
    Qv_Vertical_Up_Down_Counter.Set(key, 0, create_or_set);
  }
}

// The handle is cleared even when the object was destroyed elsewhere, so no stale reference
// outlives the clean-up.
void Destroy(Qv_Object& object) {
  if (object.Valid()) object.Destroy();
  object = Qv_Object();
}

}  // namespace

void qv_set_redraw_demon_bits(const Qv_Object& object, std::initializer_list<Qv_Slot_Key> keys) {
  for (Qv_Slot_Key key : keys) {
    const Qv_Slot slot = object.Get_Slot(key);
    // Keys whose slot is null are passed over, so a list may name slots that an object lacks. A
    // slot created after this call gets no bits from it, which is why the callers set their slots
    // first.
    if (!slot.Is_Null()) slot.Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  }
}

void Qv_Set_Up_Scroll_Widgets() {
  qv_make_scroll_trough_stipple();
  // Must precede the base bar, which takes the interactors, the command and the animator as it is
  // built.
  qv_create_scroll_bar_interactors();
  Create_Arrow_Prototype();
  Create_Indicator_Prototype();
  Create_Scroll_Bar_Base();
  Create_Vertical_Scroll_Bar();
  // Needs the vertical bar, from which it is created; the horizontal bar depends only on the base.
  Create_Up_Down_Counter();
  Create_Horizontal_Scroll_Bar();
  Qv_Create_Scrolling_Group();
}

void Qv_Clean_Up_Scroll_Widgets() {
  // Instances go before what they were created from: the counter before the vertical bar, both
  // bars before the base, and the base before the arrow and indicator prototypes. The interactor
  // clean-up follows the bars because it counts on their parts being gone already.
  Qv_Destroy_Scrolling_Group();
  Destroy(Qv_Horizontal_Scroll_Bar);
  Destroy(Qv_Vertical_Up_Down_Counter);
  Destroy(Qv_Vertical_Scroll_Bar);
  Destroy(scroll_bar_base);
  Destroy(Qv_Scroll_Indicator);
  Destroy(Qv_Scroll_Arrow);
  qv_destroy_scroll_bar_interactors();
  qv_release_scroll_trough_stipple();
}
