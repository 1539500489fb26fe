/*
 * Turns presses and drags on a scroll bar into changes of its VALUE and keeps the commands
 * involved in step. A drag maps the indicator's place straight to a value. An arrow or trough
 * press saves the old value, marks the command chain and sets VALUE with animation, after which
 * the timer methods make the steps until the release or an abort. The operation's state lives in
 * slots of the bar, the commands and the animator. A press that marks the chain has to be followed
 * by a release or an abort, which clears the mark.
 */
#include "widgets/scroll_bars/scroll_bar_interaction.h"

#include "animation/animation_constraint.h"
#include "animation/animator_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "animation/kinds/stepping_animator.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/loop/timers.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "interactors/placement/clamp_and_scale.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/time/time_value.h"

namespace {

// Lets a Set succeed whether or not the object already has the slot, since commands and animators
// may lack these slots until the first operation.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// Makes a missing slot come back as a value that the caller can test.
constexpr int missing_as_values = Qv_Get_Errors_As_Values;

// Passes null through, so a walk up several owners needs no test at each step.
Qv_Object Owner(const Qv_Object& object) { return object.Valid() ? object.Get_Owner_Object() : Qv_Object(); }
Qv_Object Command_Of(const Qv_Object& object) {
  return Qv_Object_In(object, COMMAND, missing_as_values);
}

// The objects an interactor's command works on.
struct Scroll_Operation {
  Qv_Object command;     // C
  Qv_Object interactor;  // C's owner
  Qv_Object bar;         // B, the interactor's owner
  Qv_Object bar_command; // W, B's COMMAND
};

// Walks up from the command, so the command has to be a part of the interactor and the interactor
// a part of the bar. Where a link is missing the later fields may be null, and callers test those
// they use.
Scroll_Operation Operation_Of(const Qv_Object& command) {
  Scroll_Operation operation;
  operation.command = command;
  operation.interactor = Owner(command);
  operation.bar = Owner(operation.interactor);
  operation.bar_command = Command_Of(operation.bar);
  return operation;
}

// Pass to_bar as false while the animator drives the bar's VALUE: a plain Set there would stop the
// repeat. The two commands are written either way.
void Publish(const Qv_Value& value, const Scroll_Operation& operation, bool to_bar) {
  if (to_bar && operation.bar.Valid()) operation.bar.Set(VALUE, value, create_or_set);
  if (operation.bar_command.Valid()) operation.bar_command.Set(VALUE, value, create_or_set);
  if (operation.command.Valid()) operation.command.Set(VALUE, value, create_or_set);
}

// The last command of the IMPLEMENTATION_PARENT chain from the command, and
// the value in its IMPLEMENTATION_PARENT.
Qv_Object Top_Of_Chain(Qv_Object command, Qv_Value& parent) {
  // Follows the slot until it holds something other than a valid object. For A with parent B, and
  // B holding 0, it returns B and leaves 0 in parent. The first command must be valid, and the
  // chain must not loop back on itself, or the walk would not end.
  while (true) {
    parent = command.Get(IMPLEMENTATION_PARENT, missing_as_values);
    const Qv_Object next = Qv_Object_In(parent);
    if (!next.Valid()) return command;
    command = next;
  }
}

// The type is tested first, so an object or a missing value is not converted to a number.
bool Is_Int(const Qv_Value& value, int number) {
  return value.Type() == Qv_INT_ID && static_cast<int>(value) == number;
}

void Mark_Chain(const Qv_Object& command) {
  if (!command.Valid()) return;
  Qv_Value parent;
  const Qv_Object top = Top_Of_Chain(command, parent);
  // Marks just a top whose slot is missing or zero. One that holds -1 keeps it, and one already
  // marked with -2 stays as it is.
  if (!parent.Has_Value() || !parent.Is_Nonzero()) top.Set(IMPLEMENTATION_PARENT, -2, create_or_set);
}

// Has to run before VALUE changes, since an abort goes back to what is stored here. Without a bar
// nothing is saved, and Mark_Chain accepts a null command.
void save_pos(Qv_Object command) {
  const Scroll_Operation operation = Operation_Of(command);
  if (operation.bar.Valid()) {
    const Qv_Value value = operation.bar.Get(VALUE);
    if (operation.bar_command.Valid()) operation.bar_command.Set(OLD_VALUE, value, create_or_set);
    command.Set(OLD_VALUE, value, create_or_set);
  }
  // The mark goes in from the bar's command, while clearing starts at the interactor's command;
  // they reach the same top when the two chains join.
  Mark_Chain(operation.bar_command);
}

void clear_save_pos(Qv_Object command) { qv_clear_save_pos_for_undo(command); }

void abort_save_pos(Qv_Object command) {
  qv_clear_save_pos_for_undo(command);
  const Scroll_Operation operation = Operation_Of(command);
  // The old value is kept in the bar's command, so without that command there is nothing to
  // restore from. The mark has been cleared by this point in either case.
  if (!operation.bar.Valid() || !operation.bar_command.Valid()) return;
  operation.bar.Set(VALUE, operation.bar_command.Get(OLD_VALUE, missing_as_values), create_or_set);
}

// ---- where tests ----------------------------------------------------------

Qv_Object in_indicator(Qv_Object, Qv_Object bar, Qv_Object window, int x, int y) {
  const Qv_Object indicator = Qv_Object_In(bar.Get(INTERNAL_SCROLL_INDICATOR, missing_as_values));
  if (!indicator.Valid() || !Qv_Point_Inside_Owners(indicator, x, y, window)) return Qv_Object();
  return Qv_Hit_Test_Object(indicator, x, y, window);
}

Qv_Object in_arrows(Qv_Object, Qv_Object bar, Qv_Object window, int x, int y) {
  if (!Qv_Point_Inside_Owners(bar, x, y, window)) return Qv_Object();
  const Qv_Object part = Qv_Hit_Test_Part(bar, x, y, window, false, true);
  if (!part.Valid()) return Qv_Object();
  // The hit part may also be the indicator or some other part; those count as a miss, so that just
  // the two arrows start the arrow operation.
  if (part == bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW1) || part == bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW2)) {
    return part;
  }
  return Qv_Object();
}

// Ignores the point, so a press that began on an arrow or in the trough still counts as inside
// when the pointer slides off it.
Qv_Object stay_inside(Qv_Object interactor, Qv_Object, Qv_Object, int, int) {
  return Qv_Object_In(interactor.Get(START_OBJECT, missing_as_values));
}

// ---- dragging the indicator -------------------------------------------------

bool Both_Ints(const Qv_Value& first, const Qv_Value& second) {
  return first.Type() == Qv_INT_ID && second.Type() == Qv_INT_ID;
}

// The value clamped into VALUE_1..VALUE_2: a long with int ends, else a float.
Qv_Value Clamped_Value(const Qv_Object& bar) {
  // Scales the range onto itself, which changes nothing but the clamping: 120 in 0..100 becomes
  // 100. The result's type follows the two ends, not VALUE.
  const Qv_Value& first = bar.Get(VALUE_1, missing_as_values);
  const Qv_Value& second = bar.Get(VALUE_2, missing_as_values);
  const Qv_Value& value = bar.Get(VALUE, missing_as_values);
  if (Both_Ints(first, second)) {
    return Qv_Value(static_cast<long>(Qv_Clamp_And_Scale(value, first, second, first, second)));
  }
  const float low = static_cast<float>(first), high = static_cast<float>(second);
  return Qv_Value(Qv_Clamp_And_Scale_Float(static_cast<float>(value), low, high, low, high));
}

// A place mapped from one range onto the bar's VALUE_1..VALUE_2, clamped:
// a long with int ends, else a float.
Qv_Value Onto_Range(const Qv_Object& bar, int place, int from_1, int from_2) {
  // The reverse of scroll_indicator_pos: place 46 in 17..133 goes back to 25 in 0..100. With int
  // ends place 47 gives 25 too, because the fraction is dropped.
  const Qv_Value& first = bar.Get(VALUE_1, missing_as_values);
  const Qv_Value& second = bar.Get(VALUE_2, missing_as_values);
  if (Both_Ints(first, second)) {
    return Qv_Value(static_cast<long>(Qv_Clamp_And_Scale(place, from_1, from_2, first, second)));
  }
  return Qv_Value(Qv_Clamp_And_Scale_Float(static_cast<float>(place), static_cast<float>(from_1),
                                           static_cast<float>(from_2), static_cast<float>(first),
                                           static_cast<float>(second)));
}

// The value for the indicator's new place. The place the indicator already
// has keeps the value (clamped into the range): mapping that place back
// truncates, so a press without a move would otherwise change the value.
Qv_Value Value_At(const Qv_Object& bar, int place, bool vertical) {
  const Qv_Object indicator = Qv_Object_In(bar.Get(INTERNAL_SCROLL_INDICATOR, missing_as_values));
  // For example, with 0..1000 over places 17..133 a VALUE of 5 sits at place 17, and mapping 17
  // back would give 0.
  if (indicator.Valid() && static_cast<int>(indicator.Get(vertical ? TOP : LEFT)) == place) return Clamped_Value(bar);
  return Onto_Range(bar, place, static_cast<int>(bar.Get(SCROLL_AREA_MIN)), static_cast<int>(bar.Get(SCROLL_AREA_MAX)));
}

// Starts from the interactor, not from a command, so it fills in the operation by hand. The
// location is compared with the indicator's own TOP or LEFT and so has to be in the bar's
// coordinates.
void Follow_Indicator(const Qv_Object& interactor, const Qv_Inter_Location& location, bool vertical) {
  const Qv_Object bar = Owner(interactor);
  if (!bar.Valid()) return;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  location.Get_Points(left, top, width, height);
  const Qv_Value value = Value_At(bar, vertical ? top : left, vertical);
  Scroll_Operation operation;
  operation.interactor = interactor;
  operation.bar = bar;
  operation.bar_command = Command_Of(bar);
  operation.command = Command_Of(interactor);
  // Publishes to the bar as well, because no animator is moving VALUE during a drag. This comes
  // before the registration, so that the command already holds the new value when it is
  // registered.
  Publish(value, operation, true);
  Qv_Move_Grow_Register_Command(interactor);
}

void v_interim_do(Qv_Object interactor, Qv_Object, const Qv_Inter_Location& location) {
  Follow_Indicator(interactor, location, true);
}
void h_interim_do(Qv_Object interactor, Qv_Object, const Qv_Inter_Location& location) {
  Follow_Indicator(interactor, location, false);
}

// ---- arrows and trough --------------------------------------------------------

enum class Target_End { first, second };

// Marks the chain, clamps VALUE, and animates VALUE toward the end by the
// bar's increment; choose_end picks the end once the value is clamped.
template <typename End_Chooser>
void Start_Repeat(const Qv_Object& command, Qv_Slot_Key increment, End_Chooser choose_end) {
  // Before the clamp below, so that an abort brings back the exact value from before the press,
  // even one outside the range.
  save_pos(command);
  const Scroll_Operation operation = Operation_Of(command);
  if (!operation.interactor.Valid() || !operation.bar.Valid()) return;
  const Qv_Object& bar = operation.bar;
  // A plain Set, so the repeat starts from a value inside the range. The end is chosen afterwards
  // because a trough press compares itself with the indicator's place, which depends on VALUE.
  bar.Set(VALUE, Clamped_Value(bar), create_or_set);
  const Qv_Value target =
      bar.Get(choose_end(operation) == Target_End::first ? VALUE_1 : VALUE_2, missing_as_values);
  // The increment and the interactor have to be in the animator before VALUE is set with
  // animation: starting the animation makes the first step at once, and that step reads both.
  const Qv_Object animator = Qv_Get_Slot_Animator(bar, VALUE);
  if (animator.Valid()) {
    animator.Set(SMALL_INCREMENT, bar.Get(increment), create_or_set);
    animator.Set(INTERNAL_INTERACTOR, operation.interactor, create_or_set);
  }
  bar.Set(VALUE, target, create_or_set | Qv_SET_WITH_ANIMATION);
  // Leaves the bar alone so as not to stop the repeat just started. The commands hold the final
  // target here until a later step or the release publishes the value really reached.
  Publish(target, operation, false);
}

// Relies on START_OBJECT being one of the two arrows, which are the only objects that
// in_scroll_arrows returns.
void arrow_start(Qv_Object command) {
  Start_Repeat(command, SMALL_INCREMENT, [](const Scroll_Operation& operation) {
    const Qv_Object arrow = Qv_Object_In(operation.interactor.Get(START_OBJECT, missing_as_values));
    if (arrow.Valid() && arrow == operation.bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW1)) return Target_End::first;
    if (arrow.Valid() && arrow == operation.bar.Get_Slot_Object(INTERNAL_SCROLL_ARROW2)) return Target_End::second;
    Qv_Fatal_Error("command value not one of the arrows");
  });
}

// A trough press before the indicator goes toward the first end.
void Page_Start(const Qv_Object& command, int x, int y, const Qv_Object& window, bool vertical) {
  Start_Repeat(command, LARGE_INCREMENT, [&](const Scroll_Operation& operation) {
    int bar_x = 0, bar_y = 0;
    if (!Qv_Convert_Coordinates(window, x, y, operation.bar, bar_x, bar_y)) return Target_End::second;
    // Read without the flag for missing slots, so a bar that takes trough presses needs an
    // indicator.
    const Qv_Object indicator = operation.bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR);
    const int indicator_start = static_cast<int>(indicator.Get(vertical ? TOP : LEFT));
    return (vertical ? bar_y : bar_x) < indicator_start ? Target_End::first : Target_End::second;
  });
}

void vertical_page_start(Qv_Object command, int x, int y, Qv_Object window, Qv_Input_Char) {
  Page_Start(command, x, y, window, true);
}
void horizontal_page_start(Qv_Object command, int x, int y, Qv_Object window, Qv_Input_Char) {
  Page_Start(command, x, y, window, false);
}

void arrow_do(Qv_Object command) {
  const Scroll_Operation operation = Operation_Of(command);
  if (operation.interactor.Valid() && operation.bar.Valid()) {
    // The repeat has usually stopped short of its target, so this replaces the target in the
    // commands with the value reached at the release.
    Publish(operation.bar.Get(VALUE, missing_as_values), operation, true);
    if (operation.bar_command.Valid()) {
      // Takes the value from before the press from the bar's command, so that the finished command
      // carries both the old and the new value.
      command.Set(OLD_VALUE, operation.bar_command.Get(OLD_VALUE, missing_as_values), create_or_set);
    }
  }
  // Runs even when the interactor or the bar is missing, and comes after the publishing, so that
  // these last writes still happen under the mark.
  qv_clear_save_pos_for_undo(command);
}

// ---- the repeat ---------------------------------------------------------------

// One step of the stepping animator, published and registered as the
// interactor's operation.
void Step(const Qv_Object& animator, const Qv_Time& elapsed) {
  // First, because the VALUE published below is the one this call has just produced in the
  // animator.
  Qv_Stepping_Animator_Animation(animator, elapsed);
  const Qv_Object interactor = Qv_Object_In(animator.Get(INTERNAL_INTERACTOR, missing_as_values));
  Scroll_Operation operation;
  // A timer knows just its animator, so the operation is rebuilt from the slots there:
  // INTERNAL_INTERACTOR was stored by Start_Repeat, and OPERATES_ON is the bar.
  operation.interactor = interactor;
  operation.bar = Qv_Object_In(animator.Get(OPERATES_ON, missing_as_values));
  operation.bar_command = Command_Of(operation.bar);
  operation.command = Command_Of(interactor);
  Publish(animator.Get(VALUE, missing_as_values), operation, false);
  if (interactor.Valid()) Qv_Register_For_Undo(interactor, operation.command, Qv_Object(), Qv_No_Location, nullptr);
}

void timer_start(Qv_Object animator) {
  const Qv_Object bar = Qv_Object_In(animator.Get(OPERATES_ON, missing_as_values));
  if (!bar.Valid()) return;
  // Copied at each start, so new delays on the bar apply from the next press and not to a repeat
  // already running.
  animator.Set(INITIAL_DELAY, bar.Get(INITIAL_DELAY), create_or_set);
  animator.Set(REPEAT_DELAY, bar.Get(REPEAT_DELAY), create_or_set);
  const Qv_Time initial_delay(animator.Get(INITIAL_DELAY));
  Qv_Add_Timer(initial_delay, animator, ANIMATION_METHOD, true);
  animator.Set(INTERNAL_FIRST_TICK, true, create_or_set);
  // The press itself makes a step without waiting. With delays of 500 and 50 milliseconds the
  // steps come at about 0, 500, 550 and 600. The initial delay is passed as the elapsed time, as
  // no tick has happened yet.
  Step(animator, initial_delay);
}

void timer_tick(Qv_Object animator, Qv_Time elapsed) {
  // True for one tick in each repeat. Clearing the flag keeps later ticks from adding further
  // repeating timers, which would speed up the steps.
  if (static_cast<bool>(animator.Get(INTERNAL_FIRST_TICK))) {
    Qv_Add_Timer(Qv_Time(animator.Get(REPEAT_DELAY)), animator, ANIMATION_METHOD, false);
    animator.Set(INTERNAL_FIRST_TICK, false);
  }
  Step(animator, elapsed);
}

}  // namespace

void qv_clear_save_pos_for_undo(const Qv_Object& command) {
  if (!command.Valid()) return;
  Qv_Value parent;
  const Qv_Object top = Top_Of_Chain(command, parent);
  // Touches just a top that holds exactly -2, so -1 survives and a second call changes nothing.
  // Zero is a value that Mark_Chain accepts, so the next operation can mark the chain again.
  if (Is_Int(parent, -2)) top.Set(IMPLEMENTATION_PARENT, 0, create_or_set);
}

Qv_Registered_Method<Qv_Where_Method_Type> in_scroll_indicator(in_indicator, "in_scroll_indicator");
Qv_Registered_Method<Qv_Where_Method_Type> in_scroll_arrows(in_arrows, "in_scroll_arrows");
Qv_Registered_Method<Qv_Where_Method_Type> never_go_outside(stay_inside, "never_go_outside");
Qv_Registered_Method<Qv_Object_Method_Type> save_pos_for_undo(save_pos, "save_pos_for_undo");
Qv_Registered_Method<Qv_Object_Method_Type> clear_save_pos_for_undo(clear_save_pos, "clear_save_pos_for_undo");
Qv_Registered_Method<Qv_Object_Method_Type> abort_save_pos_for_undo(abort_save_pos, "abort_save_pos_for_undo");
Qv_Registered_Method<Qv_Current_Location_Method_Type> v_scroll_indicator_inter_interim_do(
    v_interim_do, "v_scroll_indicator_inter_interim_do");
Qv_Registered_Method<Qv_Current_Location_Method_Type> h_scroll_indicator_inter_interim_do(
    h_interim_do, "h_scroll_indicator_inter_interim_do");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_arrow_inter_command_start(arrow_start,
                                                                             "scroll_arrow_inter_command_start");
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> vertical_scroll_page_inter_command_start(
    vertical_page_start, "vertical_scroll_page_inter_command_start");
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> horizontal_scroll_page_inter_command_start(
    horizontal_page_start, "horizontal_scroll_page_inter_command_start");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_arrow_inter_command_do(arrow_do, "scroll_arrow_inter_command_do");
// These two work as a pair: the tick method reads INTERNAL_FIRST_TICK and REPEAT_DELAY from the
// animator, and the start method puts them there, so the start has to run first.
Qv_Registered_Method<Qv_Object_Method_Type> scrollbar_timer_start(timer_start, "scrollbar_timer_start");
Qv_Registered_Method<Qv_Timer_Method_Type> scrollbar_timer(timer_tick, "scrollbar_timer");
