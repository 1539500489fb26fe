// Draw functions: the small integer every drawing call takes to say how its
// pixels combine with those already on the surface, and the raster operation
// (for area copies and images) and pen mix (for lines and fills) each selects.
#pragma once

#include <cstdint>

// Draw function 7 draws an object's mask: lines and fills in the colour of
// Qv_On_Bits on the colour of Qv_Off_Bits.
inline constexpr int Qv_Mask_Draw_Function = 7;

// 0 copy, 1 and 3 or, 2 and 4 xor, 5 and, 6 destination and not source,
// 7 copy; any other value blackness.
uint32_t Qv_Draw_Function_Raster_Operation(int draw_function);
// 0 copy pen (13), 1 and 3 merge (15), 2 and 4 xor (7), 5 mask (9), 6 pen and
// not destination (5), 7 copy pen; any other value black (1).
int Qv_Draw_Function_Pen_Mix(int draw_function);

// Polygon fill rules: 1 fills by the winding rule, every other value by the
// alternate (even-odd) rule.
inline constexpr int Qv_Winding_Fill_Rule = 1;
bool Qv_Fill_Rule_Is_Winding(int fill_rule);
