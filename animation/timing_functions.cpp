/*
 * Computes how much of a leg is done from the time elapsed. The plain linear fraction is the base
 * of the other two functions: one takes the delay off the time before asking for it, the other
 * bends the fraction it gets back. Each function is registered under a name, and the public
 * constants point to those registrations.
 */
#include "animation/timing_functions.h"

#include <cmath>
#include <cstdint>

#include "animation/animator_slot_keys.h"

namespace {

float linear_timing(Qv_Object animator, Qv_Time elapsed) {
  const std::uint32_t duration = Qv_Time(animator.Get(CURRENT_DURATION)).Millisecond_Count();
  const std::uint32_t time = elapsed.Millisecond_Count();
  // This also keeps a duration of 0 away from the division below.
  if (time >= duration) return 1.0f;
  return static_cast<float>(static_cast<double>(time) / duration);
}

float delayed_timing(Qv_Object animator, Qv_Time elapsed) {
  const Qv_Time delay(animator.Get(INITIAL_DELAY));
  if (elapsed < delay) return 0.0f;
  return linear_timing(animator, elapsed - delay);
}

float slow_in_slow_out(Qv_Object animator, Qv_Time elapsed) {
  const double f = linear_timing(animator, elapsed);
  const double s1 = static_cast<float>(animator.Get(SHARPNESS_1));
  const double s2 = static_cast<float>(animator.Get(SHARPNESS_2));
  // At f = 0 the two terms of the numerator cancel, and at f = 1 the numerator equals the divisor.
  return static_cast<float>((std::atan((s1 + s2) * f - s1) + std::atan(s1)) /
                            (std::atan(s2) + std::atan(s1)));
}

Qv_Registered_Method<Qv_Timing_Function_Type> linear_timing_wrapper(linear_timing,
                                                                    "Qv_Linear_Timing");
Qv_Registered_Method<Qv_Timing_Function_Type> delayed_timing_wrapper(delayed_timing,
                                                                     "Qv_Delayed_Timing");
Qv_Registered_Method<Qv_Timing_Function_Type> slow_in_slow_out_wrapper(slow_in_slow_out,
                                                                       "Qv_Slow_In_Slow_Out");

}  // namespace

const Qv_Timing_Function Qv_Linear_Timing(&linear_timing_wrapper);
const Qv_Timing_Function Qv_Delayed_Timing(&delayed_timing_wrapper);
const Qv_Timing_Function Qv_Slow_In_Slow_Out(&slow_in_slow_out_wrapper);
