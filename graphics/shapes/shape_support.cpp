/*
 * Gives shapes the drawing surface an object belongs to, the room its line thickness takes up, and
 * conversions between colour channels and hue, saturation and value. Surface lookups go from the
 * object to its window and fall back to the screen, with one flag deciding whether a formula comes
 * to depend on the slots read. The thickness functions treat 0 as 1, so box and hit distance agree
 * on the thinnest line.
 */
#include "graphics/shapes/shape_support.h"

#include <algorithm>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "values_objects/objects/slot.h"
#include "values_objects/values/handle.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

// Reads that allow a missing slot; with record false no dependency is made.
int Read_Flags(bool record) {
  return Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero | (record ? 0 : Qv_Get_Bypass_Context);
}

Qv_Drawonable* Drawonable_In(const Qv_Object& object, bool record) {
  const Qv_Value& value = object.Get(INTERNAL_DRAWONABLE, Read_Flags(record));
  // A missing slot reads as zero, so it ends up as a null pointer just like a slot that holds no
  // drawonable.
  return value.Payload() == 0 ? nullptr : Qv_Drawonable_From_Value(value);
}

Qv_Drawonable* Object_Drawonable(const Qv_Object& object, bool record) {
  if (object.Valid()) {
    const Qv_Object window = Qv_Object_In(object, WINDOW, Read_Flags(record));
    // A window alone is not enough: an object without an owner uses the screen's drawonable, and
    // so does one whose window has none yet.
    if (window.Valid() && Qv_Object_In(object, OWNER, Read_Flags(record)).Valid()) {
      if (Qv_Drawonable* drawonable = Drawonable_In(window, record)) return drawonable;
    }
  }
  return Drawonable_In(Qv_Screen, record);
}

}  // namespace

Qv_Drawonable* Qv_Object_Drawonable(const Qv_Object& object) { return Object_Drawonable(object, false); }

Qv_Drawonable* Qv_Object_Drawonable_In_Formula(const Qv_Object& object) {
  return Object_Drawonable(object, true);
}

void Qv_Object_Beep(const Qv_Object& object) {
  Qv_Drawonable* drawonable = Qv_Object_Drawonable(object);
  if (drawonable == nullptr) return;
  drawonable->Sound_Beep();
  drawonable->Flush();
}

// Callers place the box start `before` ahead of the lower end and make it `extra` larger than the
// distance between the ends. For thickness 5 and a cap other than 3 this gives 2, 3 and 5: the
// halves are rounded so that they add up to the whole. Cap 3 reserves the full thickness at both
// ends, giving 5, 5 and 10.
void Qv_Line_Thickness_Margins(const Qv_Style& style, int& before, int& after, int& extra) {
  if (!Qv_Handle_Is_Set(style)) {
    before = 0;
    after = 0;
    extra = 1;
    return;
  }
  int thickness = 0;
  int cap = 0;
  style.Thickness_And_Cap(thickness, cap);
  if (thickness == 0) thickness = 1;
  if (cap == 3) {
    before = thickness;
    after = thickness;
    extra = 2 * thickness;
  } else {
    before = thickness / 2;
    after = (thickness + 1) / 2;
    extra = thickness;
  }
}

int Qv_Object_Line_Thickness(const Qv_Object& object) {
  const Qv_Style style(Qv_Quiet_Slot(object, LINE_STYLE));
  if (!Qv_Handle_Is_Set(style)) return 0;
  int thickness = 0;
  int cap = 0;
  style.Thickness_And_Cap(thickness, cap);
  return thickness == 0 ? 1 : thickness;
}

void Qv_Color_To_Hsv(float red, float green, float blue, float& hue, float& saturation, float& value) {
  const float largest = std::max({red, green, blue});
  const float smallest = std::min({red, green, blue});
  value = largest;
  saturation = largest != 0 ? (largest - smallest) / largest : 0;
  // Greys have no hue, and returning here also keeps the zero spread out of the divisions below.
  if (saturation == 0) {
    hue = 0;
    return;
  }
  const float spread = largest - smallest;
  if (red == largest) {
    hue = (green - blue) / spread;
  } else if (green == largest) {
    hue = 2 + (blue - red) / spread;
  } else {
    hue = 4 + (red - green) / spread;
  }
  hue *= 60;
  // Red 1, green 0, blue 0.5 gives -0.5 * 60 = -30, which wraps to 330.
  if (hue < 0) hue += 360;
}

void Qv_Hsv_To_Color(float hue, float saturation, float value, float& red, float& green, float& blue) {
  if (saturation == 0) {
    red = green = blue = value;
    return;
  }
  // Written as a negation so that NaN is turned away too; the three outputs then keep their
  // previous values.
  if (!(hue >= 0)) return;  // no sector for a negative hue
  while (hue >= 360) hue -= 360;
  // Each sector covers 60 degrees. Hue 330 with saturation and value 1 gives sector 5 and fraction
  // 0.5, so p is 0, q is 0.5 and the result is red 1, green 0, blue 0.5, the reverse of
  // Qv_Color_To_Hsv.
  const float sector_position = hue / 60;
  const int sector = static_cast<int>(sector_position);
  const float fraction = sector_position - static_cast<float>(sector);
  const float p = value * (1 - saturation);
  const float q = value * (1 - saturation * fraction);
  const float u = value * (1 - saturation * (1 - fraction));
  switch (sector) {
    case 0: red = value, green = u, blue = p; break;
    case 1: red = q, green = value, blue = p; break;
    case 2: red = p, green = value, blue = u; break;
    case 3: red = p, green = q, blue = value; break;
    case 4: red = u, green = p, blue = value; break;
    case 5: red = value, green = p, blue = q; break;
    default: break;
  }
}
