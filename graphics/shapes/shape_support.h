// Helpers shared by the standard shapes, texts, bitmaps and polygons: the
// surface an object is drawn on, the margins a line style adds around end
// points, the beep of an object's window, colour conversion between
// red-green-blue and hue-saturation-value, and adding prototype slots with
// their demon bits.
#pragma once

#include <cstdint>

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"
#include "windows_layer/styles/style.h"

class Qv_Drawonable;

// Demon bits written into the slot records of the shape prototypes: the
// validate bit with the appearance demon (only the area as last drawn is
// repainted), or with the extent demon (old and new areas are repainted).
inline constexpr std::uint16_t Qv_Appearance_Demon_Bits = 0x1 | 0x4;
inline constexpr std::uint16_t Qv_Extent_Demon_Bits = 0x1 | 0x8;

// Adds (or sets, when the prototype inherits it) the slot and writes the
// demon bits into its record when they are not 0.
template <typename Value>
void Qv_Add_Prototype_Slot(const Qv_Object& prototype, Qv_Slot_Key key, Value value,
                           std::uint16_t demon_bits = 0) {
  prototype.Set(key, value, Qv_Set_May_Create | Qv_Set_May_Exist);
  if (demon_bits != 0) prototype.Get_Slot(key).Set_Demon_Bits(demon_bits);
}

// The drawonable the object is drawn on: its window's when the object has a
// WINDOW and an OWNER and that window has a drawonable, else the screen's.
// Reads record no dependencies.
Qv_Drawonable* Qv_Object_Drawonable(const Qv_Object& object);
// The same, with every read recorded as a dependency of the running formula.
Qv_Drawonable* Qv_Object_Drawonable_In_Formula(const Qv_Object& object);

// Sounds the beep on the object's drawonable and flushes it.
void Qv_Object_Beep(const Qv_Object& object);

// How far a line drawn with the style reaches before the smaller and after
// the larger end point, and how much it adds to the distance between them.
// A null style gives 0, 0, 1; a thickness of 0 counts as 1; cap 3 (square
// ends) reaches t on both sides, other caps t / 2 and (t + 1) / 2.
void Qv_Line_Thickness_Margins(const Qv_Style& style, int& before, int& after, int& extra);
// The thickness of the object's LINE_STYLE (0 counts as 1); 0 without a style.
int Qv_Object_Line_Thickness(const Qv_Object& object);

// Colour components, saturation and value lie between 0 and 1; hue is in
// degrees. A negative hue with a non-zero saturation leaves the outputs as
// they were, so callers initialise them.
void Qv_Color_To_Hsv(float red, float green, float blue, float& hue, float& saturation, float& value);
void Qv_Hsv_To_Color(float hue, float saturation, float value, float& red, float& green, float& blue);
