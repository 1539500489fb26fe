// Qv_Style_Path: colour and line thickness from one style to another.
#include <cmath>

#include "animation/animator_slot_keys.h"
#include "animation/path_functions.h"
#include "graphics/shapes/shape_support.h"
#include "windows_layer/styles/style.h"

namespace {

struct Colour {
  float first, second, third;  // red, green, blue, or hue (degrees), saturation, value
};

Colour Components_Of(const Qv_Style& style) {
  Colour colour{};
  style.Color_Components(colour.first, colour.second, colour.third);
  return colour;
}

Colour Hsv_Of(const Colour& rgb) {
  Colour hsv{};
  Qv_Color_To_Hsv(rgb.first, rgb.second, rgb.third, hsv.first, hsv.second, hsv.third);
  return hsv;
}

// The hue difference brought into -180..180: the shorter way round.
double Hue_Difference(double from, double to) {
  // From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which
  // becomes -20. Exactly 180 stays as it is.
  double difference = to - from;
  if (difference > 180) difference -= 360;
  if (difference < -180) difference += 360;
  return difference;
}

Qv_Value style_path(Qv_Object animator, Qv_Value value_1, Qv_Value value_2, float fraction) {
  const Qv_Style style_1(value_1);
  const Qv_Style style_2(value_2);
  int thickness_1 = 0;
  int thickness_2 = 0;
  // Both calls write the cap here and it is not read; just the thicknesses are used.
  int line_cap = 0;
  style_1.Thickness_And_Cap(thickness_1, line_cap);
  style_2.Thickness_And_Cap(thickness_2, line_cap);
  const double thickness_change = thickness_2 - thickness_1;
  const bool in_rgb = static_cast<bool>(animator.Get(RGB_COLOR));
  Colour from = Components_Of(style_1);
  Colour to = Components_Of(style_2);
  if (!in_rgb) {
    from = Hsv_Of(from);
    to = Hsv_Of(to);
    // A grey has saturation 0 and no hue of its own. With the other colour's hue the change of hue
    // is 0, so the run does not pass through unrelated colours. For two greys the second line
    // changes nothing.
    if (from.second == 0) from.first = to.first;
    if (to.second == 0) to.first = from.first;
  }
  const double change_1 = in_rgb ? double(to.first) - from.first : Hue_Difference(from.first, to.first);
  const double change_2 = double(to.second) - from.second;
  const double change_3 = double(to.third) - from.third;
  if (fraction == Qv_PATH_LENGTH_REQUEST) {
    // Equal colours with thickness 1 and 4 give a length of 300.
    return Qv_Value(100 * std::sqrt(thickness_change * thickness_change + change_1 * change_1 +
                                    change_2 * change_2 + change_3 * change_3));
  }
  double first = from.first + change_1 * fraction;
  const float second = static_cast<float>(from.second + change_2 * fraction);
  const float third = static_cast<float>(from.third + change_3 * fraction);
  Qv_Style_Properties properties = style_2.All_Properties();
  // Thickness 1 to 4 at fraction 0.5 is 2.5, stored as 2.
  properties.thickness = static_cast<int>(thickness_1 + thickness_change * fraction);
  if (in_rgb) return Qv_Style(static_cast<float>(first), second, third, properties);
  // The shorter way can leave the circle: 350 with a change of 20 reaches 360 half way and becomes
  // 0, and 10 with a change of -20 reaches -5 at three quarters and becomes 355.
  if (first < 0) first += 360;
  if (first >= 360) first -= 360;
  float red = 0;
  float green = 0;
  float blue = 0;
  Qv_Hsv_To_Color(static_cast<float>(first), second, third, red, green, blue);
  return Qv_Style(red, green, blue, properties);
}

Qv_Registered_Method<Qv_Path_Function_Type> style_path_wrapper(style_path, "Qv_Style_Path");

}  // namespace

const Qv_Path_Function Qv_Style_Path(&style_path_wrapper);
