/*
 * Moves a value through a wind-up, a main move and shrinking wiggles by running one sub-animator
 * again and again. The start method calls Step, which picks the piece from
 * INTERNAL_EXAGGERATOR_STATE, stores the state for the piece after it and starts the sub-animator.
 * When that piece ends, sub_do calls Step again, so the chain drives itself until the leg is over.
 * The interim method then begins the next leg of VALUES or stops the animator. The state thus runs
 * one piece ahead of the motion, which the abort method relies on.
 */
#include "animation/effects/exaggerated_animator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "animation/effects/effect_trace.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/time/time_value.h"

Qv_Object Qv_Exaggerated_Animator;

namespace {

constexpr int Windup_Next = -2;
constexpr int Main_Move_Next = -1;

// Toward the reference: up when the reference lies above; away: the other way.
float Moved(float base, float distance, float reference, bool toward) {
  // Away from 100, a base of 0 moves down by the distance. When reference and base are equal the
  // reference counts as not above, so moving away goes up and moving toward goes down.
  return (reference > base) == toward ? base + distance : base - distance;
}

// Truncated toward zero; NaN and numbers outside 32 bits give INT32_MIN.
int Whole_Part(float number) {
  // Converting a float outside the int range is undefined in C++, so the range is tested first;
  // the negated form also catches NaN, which fails both comparisons. The upper test is strict
  // because the largest 32-bit integer rounds up to 2147483648 as a float.
  if (!(number >= static_cast<float>(std::numeric_limits<std::int32_t>::min()) &&
        number < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<int>(number);
}

[[noreturn]] void Refuse_Type(const Qv_Value& base) {
  std::ostringstream text;
  text << "Exaggerated_Animator can't handle type of " << base;
  Qv_Animation_Command_Error(text.str());
}

Qv_Value Exaggerate_List(const Qv_Value& base, const Qv_Value& amount, bool toward,
                         const Qv_Value& reference, float scale) {
  Qv_Value_List bases(base);
  Qv_Value_List amounts(amount);
  Qv_Value_List references(reference);
  Qv_Value_List result;
  bases.Move_First();
  amounts.Move_First();
  references.Move_First();
  for (; !bases.No_Current_Item(); bases.Move_Next(), amounts.Move_Next(), references.Move_Next()) {
    // Goes back through the public function, so nested lists work and each item keeps its own
    // number type.
    result.Add(Qv_Exaggerate_Value(bases.Get(), amounts.Get(), toward, references.Get(), scale));
  }
  return result;
}

Qv_Value Read_Or(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& otherwise) {
  const Qv_Value value = Qv_Animator_Read(object, key);
  // Both a missing value and one of the zero type count as unset and give the fallback.
  return value.Has_Value() && value.Type() != Qv_ZERO_ID ? value : otherwise;
}

bool Further_Legs_Queued(const Qv_Object& animator) {
  const Qv_Value_List values(animator.Get(VALUES));
  // CURRENT_PHASE is the index of the leg's first value. With three values, phase 0 gives 1 < 2,
  // so a leg is waiting; phase 1 gives 2 < 2, so this is the last.
  return static_cast<int>(animator.Get(CURRENT_PHASE)) + 1 < values.Length() - 1;
}

// Starts the next piece of the motion on the sub-animator, or, after the
// last wiggle (or straight after the main move when further legs are
// queued), ends the leg through INTERIM_DO_METHOD.
void Step(const Qv_Object& animator) {
  int state = animator.Get(INTERNAL_EXAGGERATOR_STATE);
  const Qv_Object sub = animator.Get_Slot_Object(SUB_ANIMATOR);
  const Qv_Value value_1 = Qv_Animator_Read(animator, VALUE_1);
  const Qv_Value value_2 = Qv_Animator_Read(animator, VALUE_2);
  // The wind-up always leaves from the leg's start: the sub-animator may
  // still hold where an earlier run left it.
  const Qv_Value current = state == Windup_Next ? value_1 : Read_Or(sub, VALUE, value_1);
  Qv_Value next;
  Qv_Value duration;
  if (state == Windup_Next) {
    next = Qv_Exaggerate_Value(value_1, animator.Get(WINDUP_AMOUNT), false, value_2, 1.0f);
    duration = animator.Get(WINDUP_DELAY);
    state = Main_Move_Next;
  } else if (state == Main_Move_Next) {
    next = value_2;
    duration = Qv_Value(Qv_Time(Qv_Time(animator.Get(CURRENT_DURATION)).Millisecond_Count()));
    state = 0;
  } else {
    const int wiggles = animator.Get(WIGGLES);
    // Testing the state against the wiggle count here also keeps the division below from running
    // with WIGGLES at 0.
    if (Further_Legs_Queued(animator) || state >= wiggles) {
      // The sub-animator writes its VALUE once more on its way out of the
      // tick that got here, after the leg's end has been written.
      sub.Set(VALUE, value_2);
      animator.Set(VALUE, value_2);
      // Set before the interim method runs, because that method may call Step for the next leg,
      // which has to begin with its main move and not a wind-up.
      animator.Set(INTERNAL_EXAGGERATOR_STATE, Main_Move_Next);
      Qv_Animator_Call<Qv_Object_Method_Type>(animator, INTERIM_DO_METHOD);
      return;
    }
    // Even states overshoot away from the start and odd ones fall back toward it. From 0 to 100
    // with amount 2 and 4 wiggles, the scales 1, 0.75, 0.5 and 0.25 give 102, 98.5, 101 and 99.5,
    // which integers cut to 102, 98, 101 and 99.
    const float scale = 1.0f - static_cast<float>(state) / static_cast<float>(wiggles);
    next = Qv_Exaggerate_Value(value_2, animator.Get(WIGGLE_AMOUNT), state % 2 == 1, value_1, scale);
    duration = animator.Get(WIGGLE_DELAY);
    ++state;
  }
  // Stored before the start, since sub_do comes back to Step with nothing but this slot to tell it
  // which piece is due.
  animator.Set(INTERNAL_EXAGGERATOR_STATE, state);
  sub.Set(DURATION, duration);
  Qv_Start_Animator(sub, current, next);
}

void start_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Exaggerated Start of ", animator);
  Step(animator);
}

void interim_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Exaggerated Interim Do of ", animator);
  const Qv_Value_List values(animator.Get(VALUES));
  const int phase = static_cast<int>(animator.Get(CURRENT_PHASE)) + 1;
  animator.Set(CURRENT_PHASE, phase);
  // With VALUES of 0, 100 and 50, the first call makes phase 1 and runs 100 to 50; the second
  // makes phase 2, finds no pair left and stops.
  if (phase < values.Length() - 1) {
    animator.Set(VALUE_1, values.Get_Nth(phase));
    animator.Set(VALUE_2, values.Get_Nth(phase + 1));
    Step(animator);
  } else {
    Qv_Stop_Animator(animator);
  }
  Qv_Animator_Write_Value(animator);
}

void do_method(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Exaggerated Do of ", animator);
  animator.Set(INTERNAL_EXAGGERATOR_STATE, Windup_Next);
  animator.Set(VALUE, Qv_Animator_Read(animator, VALUE_2));
}

void abort_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Exaggerated Abort of ", animator);
  const int state = animator.Get(INTERNAL_EXAGGERATOR_STATE);
  Qv_Abort_Animator(animator.Get_Slot_Object(SUB_ANIMATOR));
  // The state names the piece after the running one: -1 means the wind-up is under way, 0 the main
  // move and 1 or more a wiggle. State 0 matches neither test, so VALUE is left as it is.
  if (state == Main_Move_Next) animator.Set(VALUE, Qv_Animator_Read(animator, VALUE_1));
  if (state >= 1) animator.Set(VALUE, Qv_Animator_Read(animator, VALUE_2));
  animator.Set(INTERNAL_EXAGGERATOR_STATE, Windup_Next);
  Qv_Animator_Write_Value(animator);
}

void sub_do(Qv_Object sub) {
  // The sub-animator has to finish its own end first, because Step may start this same object
  // again.
  Qv_Animator_Do(sub);
  Step(sub.Get_Owner_Object());
}

Qv_Registered_Method<Qv_Object_Method_Type> start_do_wrapper(start_do, "Qv_Exaggerated_Animator_Start_Do");
Qv_Registered_Method<Qv_Object_Method_Type> interim_do_wrapper(interim_do,
                                                               "Qv_Exaggerated_Animator_Interim_Do");
Qv_Registered_Method<Qv_Object_Method_Type> do_wrapper(do_method, "Qv_Exaggerated_Animator_Do");
Qv_Registered_Method<Qv_Object_Method_Type> abort_do_wrapper(abort_do, "Qv_Exaggerated_Animator_Abort_Do");
Qv_Registered_Method<Qv_Object_Method_Type> sub_do_wrapper(sub_do, "Qv_Exaggerated_Sub_Do");

}  // namespace

const Qv_Object_Method Qv_Exaggerated_Animator_Start_Do(&start_do_wrapper);
const Qv_Object_Method Qv_Exaggerated_Animator_Interim_Do(&interim_do_wrapper);
const Qv_Object_Method Qv_Exaggerated_Animator_Do(&do_wrapper);
const Qv_Object_Method Qv_Exaggerated_Animator_Abort_Do(&abort_do_wrapper);
const Qv_Object_Method Qv_Exaggerated_Sub_Do(&sub_do_wrapper);

Qv_Value Qv_Exaggerate_Value(const Qv_Value& base, const Qv_Value& amount, bool toward,
                             const Qv_Value& reference, float scale) {
  if (Qv_Value_List::Is_List(base)) return Exaggerate_List(base, amount, toward, reference, scale);
  const bool whole = Qv_Animation_Is_Integer(base);
  if (!whole && base.Type() != Qv_FLOAT_ID) Refuse_Type(base);
  // The amount is scaled as a float and only the result is truncated, so small wiggles still
  // count: 100 less 2 x 0.75 is 98.5, which becomes 98.
  const float moved = Moved(static_cast<float>(base), static_cast<float>(amount) * scale,
                            static_cast<float>(reference), toward);
  return whole ? Qv_Value(Whole_Part(moved)) : Qv_Value(moved);
}

void Qv_Create_Exaggerated_Animator() {
  const Qv_Object sub = Qv_Animator.Create("Qv_Exaggerated_Sub_Animator");
  sub.Set(DO_METHOD, Qv_Exaggerated_Sub_Do.Get_Wrapper());
  // Taken from the owner by formula, so the sub-animator works on whatever object and slot its
  // owner is given.
  sub.Set(SLOT_TO_ANIMATE, Qv_From_Owner(SLOT_TO_ANIMATE).Make_Constraint());
  sub.Set(OPERATES_ON, Qv_From_Owner(OPERATES_ON).Make_Constraint());
  Qv_Exaggerated_Animator = Qv_Animator.Create("Qv_Exaggerated_Animator");
  const Qv_Object& a = Qv_Exaggerated_Animator;
  a.Set(START_DO_METHOD, Qv_Exaggerated_Animator_Start_Do.Get_Wrapper());
  a.Set(ABORT_DO_METHOD, Qv_Exaggerated_Animator_Abort_Do.Get_Wrapper());
  a.Set(INTERIM_DO_METHOD, Qv_Exaggerated_Animator_Interim_Do.Get_Wrapper());
  a.Set(DO_METHOD, Qv_Exaggerated_Animator_Do.Get_Wrapper());
  a.Add(WINDUP_DELAY, Qv_Value(Qv_Time(200)));
  a.Add(WINDUP_AMOUNT, 5);
  a.Add(WIGGLE_DELAY, Qv_Value(Qv_Time(100)));
  a.Add(WIGGLE_AMOUNT, 2);
  a.Add(WIGGLES, 4);
  a.Add(INTERNAL_EXAGGERATOR_STATE, Windup_Next);
  a.Add_Part(SUB_ANIMATOR, sub);
  // Set after the part is added, since the formula reads VALUE through SUB_ANIMATOR.
  a.Set(VALUE, Qv_From_Part(SUB_ANIMATOR, VALUE).Make_Lasting_Constraint());
}
