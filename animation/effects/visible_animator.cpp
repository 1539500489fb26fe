/*
 * Animates a change of an object's visibility: the object moves, changes size or fades while it
 * stays visible, and takes its new visibility when that is over. Two animators share the work: the
 * outer one holds the visibility and its targets, and its sub animator moves the other slots. At
 * the start the object is measured and both end places are stored in the outer animator, where
 * turning round and finishing read them. When the sub animator ends a leg, it either stops the
 * outer one or sends it on to the next queued target. Each ending puts the object back in its
 * visible place.
 */
#include "animation/effects/visible_animator.h"

#include <algorithm>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "animation/effects/effect_trace.h"
#include "animation/path_functions.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/time/time_value.h"

// The prototype from which visibility animators are created; Qv_Create_Visible_Animator has to run
// before it can be used.
Qv_Object Qv_Visible_Animator;

namespace {

// A list with data of its own, so that it stays a list when it is empty.
Qv_Value_List New_List() { return Qv_Value_List(Qv_Value(new Qv_Value_List_Data())); }

// Three lists in step: the entries at one index are a slot's key, its value when visible and its
// value when invisible. The sub animator gets the keys as its slots and the other two as the ends
// of its movement.
struct Locations {
  Qv_Value_List keys = New_List();
  Qv_Value_List visible = New_List();
  Qv_Value_List invisible = New_List();

  void Add(Qv_Slot_Key key, const Qv_Value& when_visible, const Qv_Value& when_invisible) {
    keys.Add(static_cast<int>(key), true, false);
    visible.Add(when_visible, true, false);
    invisible.Add(when_invisible, true, false);
  }
};

// The animator's integer in the slot, if it holds one.
bool Integer_Setting(const Qv_Object& animator, Qv_Slot_Key key, int& setting) {
  const Qv_Value value = Qv_Animator_Read(animator, key);
  // Without an integer the setting is left as it was and the caller skips the slot, which is how
  // an unset slot stays out of the movement.
  if (!Qv_Animation_Is_Integer(value)) return false;
  setting = value;
  return true;
}

// Width and height have to be handled before left and top, because the limits for the place use
// the size the object has when invisible.
Locations Locations_Of(const Qv_Object& animator, const Qv_Object& object) {
  Locations locations;
  int width = object.Get(WIDTH);
  int height = object.Get(HEIGHT);
  int setting = 0;
  if (Integer_Setting(animator, WIDTH, setting)) {
    locations.Add(WIDTH, width, setting);
    width = setting;
  }
  if (Integer_Setting(animator, HEIGHT, setting)) {
    locations.Add(HEIGHT, height, setting);
    height = setting;
  }
  if (Integer_Setting(animator, LEFT, setting)) {
    const int screen_width = Qv_Screen.Get(WIDTH);
    // The limits are just off either edge: at width 40 a setting of -500 becomes -40, and one
    // beyond the screen becomes the screen's width. The std::max keeps the upper limit from
    // falling below the lower one, which std::clamp does not allow.
    locations.Add(LEFT, object.Get(LEFT), std::clamp(setting, -width, std::max(-width, screen_width)));
  }
  if (Integer_Setting(animator, TOP, setting)) {
    const int screen_height = Qv_Screen.Get(HEIGHT);
    locations.Add(TOP, object.Get(TOP), std::clamp(setting, -height, std::max(-height, screen_height)));
  }
  if (Qv_Animator_Read(animator, USE_FADING).Is_Nonzero()) locations.Add(VALUE, 0, 100);
  return locations;
}

Qv_Object Sub_Animator_Of(const Qv_Object& animator) { return animator.Get_Slot_Object(SUB_ANIMATOR); }

// Makes the object visible for the length of the movement in both directions; without it a
// disappearing object would be gone before it moved.
void Show_Visibly(const Qv_Object& animator) {
  animator.Set(VALUE, true);
  Qv_Animator_Write_Value(animator);
}

void start_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Visible Start of ", animator);
  const Qv_Object object = Qv_Animation_Read_Object(animator, OPERATES_ON);
  const Locations locations = Locations_Of(animator, object);
  // Both places are stored before the movement starts, since a turn or a stop uses them instead of
  // measuring an object that is already displaced.
  animator.Set(VISIBLE_LOCATION, Qv_Value(locations.visible));
  animator.Set(INVISIBLE_LOCATION, Qv_Value(locations.invisible));
  const Qv_Object sub = Sub_Animator_Of(animator);
  sub.Set(SLOT_TO_ANIMATE, Qv_Value(locations.keys));
  sub.Set(OPERATES_ON, object);
  // VALUE_2 is the target: nonzero runs from the invisible place to the visible one, zero the
  // other way.
  if (Qv_Animator_Read(animator, VALUE_2).Is_Nonzero()) {
    Qv_Start_Animator(sub, locations.invisible, locations.visible);
    Qv_Effect_Trace(animator, "  Animating to visible from ", locations.invisible, " to ", locations.visible);
  } else {
    Qv_Start_Animator(sub, locations.visible, locations.invisible);
    Qv_Effect_Trace(animator, "  Animating invisible from ", locations.visible, " to ", locations.invisible);
  }
  Show_Visibly(animator);
}

// Writes the stored visible place through the sub animator, whose slot list matches it entry by
// entry. An object that slid from 20 to -40 is thus at 20 again.
void Return_To_Visible_Place(const Qv_Object& animator) {
  const Qv_Object sub = Sub_Animator_Of(animator);
  sub.Set(VALUE, animator.Get(VISIBLE_LOCATION));
  Qv_Animator_Write_Value(sub);
}

// Ends a run, whether stopped or aborted. VALUE has been true during the movement, so the target
// must be copied from VALUE_2 here for the object to become invisible.
void do_method(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Visible Stop of ", animator);
  Return_To_Visible_Place(animator);
  animator.Set(VALUE, Qv_Animator_Read(animator, VALUE_2));
  Qv_Animator_Write_Value(animator);
}

void abort_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Visible Abort of ", animator);
  // The sub animator is halted first, so that it does not move the object again once it has been
  // put back.
  Qv_Abort_Animator(Sub_Animator_Of(animator));
  do_method(animator);
}

// Starts a new leg from where the object is to the stored place for the new target. The object is
// not measured again, as its present place is only a point on the way: halfway from 20 to -40 it
// stands at -10.
void Turn_Round(const Qv_Object& animator, const Qv_Value& new_value) {
  Qv_Effect_Trace(animator, "Visible Interrupt changing direction, now animating to ", new_value);
  const Qv_Object sub = Sub_Animator_Of(animator);
  Qv_Abort_Animator(sub);
  const Qv_Slot_Key target = new_value.Is_Nonzero() ? VISIBLE_LOCATION : INVISIBLE_LOCATION;
  Qv_Start_Animator(sub, sub.Get(VALUE), animator.Get(target));
  animator.Set(VALUE_1, Qv_Animator_Read(animator, VALUE_2));
  animator.Set(VALUE_2, new_value);
  Show_Visibly(animator);
}

// Decides what a new target does to a run: an uninterruptible animator hands it to the general
// interrupt method, the target already under way finishes the run at once, and the other value
// turns it round.
void interrupt(Qv_Object animator, Qv_Value new_value) {
  Qv_Effect_Trace(animator, "Visible Interrupt of ", animator);
  if (!static_cast<bool>(animator.Get(INTERRUPTIBLE))) {
    Qv_Animator_Interrupt(animator, new_value);
  } else if (new_value == Qv_Animator_Read(animator, VALUE_2)) {
    Qv_Abort_Animator(animator);
  } else {
    Turn_Round(animator, new_value);
  }
}

// Whether targets queued behind the leg that ended (by an uninterruptible
// animator) are still to be run. When none is, the phase is put on the last
// target, so that the next queued target starts a fresh list.
bool Leg_Queued(const Qv_Object& animator) {
  // With the four values true, false, true, false the last index is 3. At phases 0 and 1 another
  // leg follows; at phase 2 the final leg has ended, and the phase is moved to 3.
  const int last = Qv_Value_List(animator.Get(VALUES)).Length() - 1;
  const int phase = animator.Get(CURRENT_PHASE);
  if (phase + 1 < last) return true;
  if (phase < last) animator.Set(CURRENT_PHASE, last);
  return false;
}

// Runs when the sub animator ends a leg, and passes the end on to the outer animator, which is its
// owner. The sub animator's own ending is done first, before a next leg can start it again.
void sub_do(Qv_Object sub) {
  Qv_Animator_Do(sub);
  const Qv_Object animator = sub.Get_Owner_Object();
  if (!Leg_Queued(animator)) {
    Qv_Stop_Animator(animator);
    return;
  }
  // The next leg measures the object where it stands when visible: put it
  // back there before the end-of-leg method starts that leg.
  Return_To_Visible_Place(animator);
  Qv_Animator_Call<Qv_Object_Method_Type>(animator, INTERIM_DO_METHOD);
}

Qv_Registered_Method<Qv_Object_Method_Type> start_do_wrapper(start_do, "Qv_Visible_Animator_Start_Do");
Qv_Registered_Method<Qv_Object_Method_Type> do_wrapper(do_method, "Qv_Visible_Animator_Do");
Qv_Registered_Method<Qv_Object_Method_Type> abort_do_wrapper(abort_do, "Qv_Visible_Animator_Abort_Do");
Qv_Registered_Method<Qv_Anim_Update_Method_Type> interrupt_wrapper(interrupt, "Qv_Visible_Animator_Interrupt");
Qv_Registered_Method<Qv_Object_Method_Type> sub_do_wrapper(sub_do, "Qv_Visible_Sub_Do");

}  // namespace

const Qv_Object_Method Qv_Visible_Animator_Start_Do(&start_do_wrapper);
const Qv_Object_Method Qv_Visible_Animator_Do(&do_wrapper);
const Qv_Object_Method Qv_Visible_Animator_Abort_Do(&abort_do_wrapper);
const Qv_Anim_Update_Method Qv_Visible_Animator_Interrupt(&interrupt_wrapper);
const Qv_Object_Method Qv_Visible_Sub_Do(&sub_do_wrapper);

// Builds the sub animator first, then the prototype that takes it in as a part. Qv_Animator must
// exist by then, as both are made from it.
void Qv_Create_Visible_Animator() {
  const Qv_Object sub = Qv_Animator.Create("Qv_Visible_Sub_Animator");
  sub.Set(DO_METHOD, Qv_Visible_Sub_Do.Get_Wrapper());
  // The duration sits on the sub animator and holds for each leg, so a turn halfway also takes the
  // full 500 ms.
  sub.Set(DURATION, Qv_Value(Qv_Time(500)));
  Qv_Visible_Animator = Qv_Animator.Create("Qv_Visible_Animator");
  const Qv_Object& a = Qv_Visible_Animator;
  a.Set(START_DO_METHOD, Qv_Visible_Animator_Start_Do.Get_Wrapper());
  a.Set(INTERRUPT_METHOD, Qv_Visible_Animator_Interrupt.Get_Wrapper());
  a.Set(ABORT_DO_METHOD, Qv_Visible_Animator_Abort_Do.Get_Wrapper());
  a.Set(DO_METHOD, Qv_Visible_Animator_Do.Get_Wrapper());
  a.Set(PATH_FUNCTION, Qv_Step_Path.Get_Wrapper());
  a.Add_Part(SUB_ANIMATOR, sub);
  // These slots start without a value, so a new animator moves nothing until it is given an
  // integer for one of them or fading is switched on.
  for (Qv_Slot_Key key : {LEFT, TOP, WIDTH, HEIGHT}) a.Add(key, Qv_No_Value);
  a.Add(USE_FADING, false);
  // Both places are only filled in by the start method; the 0 is not a place to move to.
  a.Add(VISIBLE_LOCATION, 0);
  a.Add(INVISIBLE_LOCATION, 0);
}
