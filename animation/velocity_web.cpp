/*
 * Keeps an animator's velocity, leg duration and timer interval in step. The web copies its input
 * slots into a Speeds, applies the changed keys to that copy one after the other, and writes the
 * results back at the end. Two formulas stand at either side of it: one supplies the path length
 * the web multiplies by, the other turns the resulting current velocity into the interval between
 * ticks.
 */
#include "animation/velocity_web.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "animation/animation_types.h"
#include "animation/animator_slots.h"
#include "animation/animator_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object.h"
#include "windows_layer/time/time_value.h"

namespace {

constexpr int velocity_mode = VELOCITY;
constexpr int duration_mode = DURATION;

// A computed time in whole milliseconds, truncated toward zero and held
// within what a Qv_Time counts; none for NaN.
std::optional<std::uint32_t> Milliseconds(double milliseconds) {
  // NaN has to be caught first: it fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(milliseconds)) return std::nullopt;
  if (milliseconds <= 0) return 0;
  // Converting a double beyond the range of the integer type is undefined, so large values are
  // capped before the cast.
  if (milliseconds >= 4294967295.0) return UINT32_MAX;
  return static_cast<std::uint32_t>(milliseconds);
}

// One validation of the web: the inputs as they stand, and the outputs as
// the changes set them; a current velocity or duration without a value is
// left as it was in its slot.
struct Speeds {
  float velocity;
  std::uint32_t duration;
  double length;
  int mode;
  std::optional<float> current_velocity;
  std::optional<std::uint32_t> current_duration;

  // The current values start as copies of velocity and duration, which works because those members
  // are declared, and so initialized, before them.
  explicit Speeds(const Qv_Object& animator)
      : velocity(static_cast<float>(animator.Get(VELOCITY))),
        duration(Qv_Time(animator.Get(DURATION)).Millisecond_Count()),
        length(static_cast<float>(animator.Get(PATH_LENGTH))),
        mode(static_cast<int>(animator.Get(INTERNAL_TIMING_MODE))),
        current_velocity(velocity),
        current_duration(duration) {}

  void Duration_From_Velocity() {
    // For example, a length of 10 at velocity 4 gives 10 * 1000 / 4 = 2500 ms.
    current_duration = velocity > 0 ? Milliseconds(length * 1000 / velocity) : std::nullopt;
  }
  void Velocity_From_Duration() {
    current_velocity = duration > 0 ? std::optional<float>(static_cast<float>(length * 1000 / duration))
                                    : std::nullopt;
  }
  void Path_Or_Mode_Changed() {
    if (mode == velocity_mode) {
      Duration_From_Velocity();
    } else {
      Velocity_From_Duration();
    }
  }

  // Later changes see what earlier ones did to this copy. If VELOCITY and DURATION both changed
  // and both are above 0, the one walked first wins: it zeroes the other, whose own case then does
  // nothing.
  void Apply_Change_Of(Qv_Slot_Key key) {
    switch (key) {
      case VELOCITY:
        if (velocity > 0) {
          Duration_From_Velocity();
          duration = 0;
          mode = velocity_mode;
        }
        break;
      case DURATION:
        if (duration > 0) {
          Velocity_From_Duration();
          velocity = 0;
          mode = duration_mode;
        }
        break;
      case PATH_LENGTH:
      case INTERNAL_TIMING_MODE:
        Path_Or_Mode_Changed();
        break;
      default:
        break;
    }
  }

  void Write_Current(const Qv_Object& animator) const {
    // An empty optional means there was nothing to divide by, so the slot isn't touched.
    if (current_velocity) animator.Set(CURRENT_VELOCITY, *current_velocity);
    if (current_duration) animator.Set(CURRENT_DURATION, Qv_Value(Qv_Time(*current_duration)));
  }
  void Write_All(const Qv_Object& animator) const {
    animator.Set(VELOCITY, velocity);
    animator.Set(DURATION, Qv_Value(Qv_Time(duration)));
    Write_Current(animator);
    animator.Set(INTERNAL_TIMING_MODE, mode);
  }
};

bool created_in_current_velocity(Qv_Slot slot) { return slot.Key() == CURRENT_VELOCITY; }

void velocity_web_init(Qv_Slot slot, Qv_Web_Init& init) {
  const Qv_Object animator = slot.Owning_Object();
  for (Qv_Slot_Key key : {VELOCITY, DURATION, PATH_LENGTH, INTERNAL_TIMING_MODE}) {
    init.Note_Input(animator, key);
  }
  // VELOCITY, DURATION and the mode are inputs as well as outputs, because giving one speed clears
  // the other and switches the mode.
  for (Qv_Slot_Key key : {VELOCITY, DURATION, CURRENT_DURATION, INTERNAL_TIMING_MODE}) {
    init.Add_Output(animator, key);
  }
  Speeds speeds(animator);
  // Treating the start as a mode change derives only the missing current value and leaves
  // VELOCITY, DURATION and the mode alone. In duration mode, 500 ms and a length of 1 give a
  // current velocity of 2.
  speeds.Path_Or_Mode_Changed();
  speeds.Write_Current(animator);
}

void velocity_web_validate(Qv_Web_Events& events) {
  events.Move_First();
  // Without a first event there is no slot to get the animator from, so nothing is written.
  if (events.Get().Is_Null()) return;
  const Qv_Object animator = events.Get().Owning_Object();
  Speeds speeds(animator);
  for (; !events.Past_End(); events.Move_Next()) speeds.Apply_Change_Of(events.Get().Key());
  speeds.Write_All(animator);
}

float compute_path_length(const Qv_Object& animator) {
  const Qv_Value value_1 = Qv_Animator_Read(animator, VALUE_1);
  const Qv_Value value_2 = Qv_Animator_Read(animator, VALUE_2);
  const Qv_Path_Function path(Qv_Animator_Read(animator, PATH_FUNCTION));
  if (!value_1.Has_Value() || !value_2.Has_Value() || !path.Is_Valid()) return 0.0f;
  // The request constant takes the place of a fraction and makes the path function return the
  // length instead of a point on the way.
  return static_cast<float>(path(animator, value_1, value_2, Qv_PATH_LENGTH_REQUEST));
}

Qv_Value compute_repeat_delay(const Qv_Object& animator) {
  const Qv_Value& velocity_value = animator.Get(CURRENT_VELOCITY);
  // A current velocity without a value counts as 0, which leads to the minimum interval.
  const double velocity = velocity_value.Has_Value() ? static_cast<float>(velocity_value) : 0.0;
  const std::uint32_t minimum = Qv_Time(animator.Get(MIN_REPEAT_DELAY)).Millisecond_Count();
  const std::uint32_t interval = velocity > 0 ? Milliseconds(1000 / velocity).value_or(0) : 0;
  // The longer time wins: velocity 7 gives 142 ms against a minimum of 25, while velocity 200
  // would give 5 ms and gets 25.
  return Qv_Value(Qv_Time(interval > minimum ? interval : minimum));
}

}  // namespace

const Qv_Web Qv_Velocity_Web(created_in_current_velocity, velocity_web_init, velocity_web_validate);
const Qv_Formula Qv_Compute_Path_Length(compute_path_length, "compute_path_length");
const Qv_Formula Qv_Compute_Repeat_Delay(compute_repeat_delay, "compute_repeat_delay");
