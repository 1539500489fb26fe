// The general path functions: they turn the fraction of a leg into a value
// between the leg's two end values, or give the length of the way between
// them for the fraction Qv_PATH_LENGTH_REQUEST.
#pragma once

#include "animation/animation_types.h"

// "Qv_Linear_Path", the default. Two numbers (int, long, float or double,
// read as floats a and b) give a + (b - a) * fraction, and |a - b| as their
// length; the result is an int (truncated toward zero) when both are ints
// or longs, a float otherwise. When value 1 is a value list, value 2 is read
// as one too and the pairs of items, walked until either list ends, give a
// new list of results; its length is the square root of the sum of the
// squared lengths of the pairs, as a double.
extern const Qv_Path_Function Qv_Linear_Path;
// "Qv_Step_Path": value 1 until the fraction reaches 1, then value 2; the
// length is the int 1 for different values and 0 for equal ones.
extern const Qv_Path_Function Qv_Step_Path;
// "Qv_Style_Path": a new style whose colour runs from style 1's to style 2's,
// in red, green and blue when the animator's RGB_COLOR is true, else in
// hue (the shorter way round the colour circle; a grey takes the other
// colour's hue), saturation and value; the line thickness runs from one to
// the other (truncated toward zero) and every other property is style 2's.
// An empty style is black with thickness 0. The length is 100 times the
// distance in (thickness, colour components), with the hue in degrees.
extern const Qv_Path_Function Qv_Style_Path;

// The number truncated toward zero; NaN and numbers outside 32 bits give
// INT32_MIN, as a long made from them does.
int Qv_Truncated_Int(double number);
