/*
 * Both functions share one template that clamps first and divides only for a v strictly between
 * in1 and in2, where the divisor cannot be zero.
 */
#include "interactors/placement/clamp_and_scale.h"

#include <cstdint>

namespace {

template <typename Number, typename Wide>
Number Clamp_And_Scale(Number v, Number in1, Number in2, Number out1, Number out2) {
  if (in1 == in2) return v < in1 ? out1 : out2;
  const bool rising = in1 < in2;
  if (rising ? v <= in1 : v >= in1) return out1;
  if (rising ? v >= in2 : v <= in2) return out2;
  // Falling ranges work because both differences are negative: v 5 from 10..0 onto 0..100 gives
  // (-5 * 100) / -10 = 50. For int, the 64-bit Wide keeps the differences from overflowing.
  const Wide scaled = static_cast<Wide>(out1) + (static_cast<Wide>(v) - static_cast<Wide>(in1)) *
                                                    (static_cast<Wide>(out2) - static_cast<Wide>(out1)) /
                                                    (static_cast<Wide>(in2) - static_cast<Wide>(in1));
  return static_cast<Number>(scaled);
}

}  // namespace

int Qv_Clamp_And_Scale(int v, int in1, int in2, int out1, int out2) {
  return Clamp_And_Scale<int, std::int64_t>(v, in1, in2, out1, out2);
}

float Qv_Clamp_And_Scale_Float(float v, float in1, float in2, float out1, float out2) {
  return Clamp_And_Scale<float, float>(v, in1, in2, out1, out2);
}
