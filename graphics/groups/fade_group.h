// Fade groups: groups that draw their parts through a stipple hiding VALUE
// percent of their pixels (0 draws them plainly, 99 and more hides them).
// The parts are drawn into off-screen buffers kept on the screen object, one
// pair per nesting depth, so nested fades never share buffers.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"

extern Qv_Object Qv_Fade_Group;

// The draw and mask buffers of the screen for the fade depth, made (100 by
// 100, background Qv_Off_Bits) when the screen has none for it yet.
void Qv_Fade_Buffers(const Qv_Object& screen, int depth, Qv_Drawonable*& draw_buffer,
                     Qv_Drawonable*& mask_buffer);

// The stippled fill that leaves the percentage (clamped to 0..99) of pixels
// off, in the colour of Qv_Off_Bits; one style per percentage, made on first use.
const Qv_Style& Qv_Fade_Stipple(int percent);

// Makes Qv_Fade_Group from Qv_Group.
void Qv_Create_Fade_Group();
