// Linear mapping of a value from one range onto another, clamped at the
// ends; used by interactors and commands that turn a position into a value.
#pragma once

// Maps v from in1..in2 (either order) onto out1..out2: a value beyond the in1
// end gives out1, beyond the in2 end out2; when in1 = in2, out1 for v < in1
// and out2 otherwise. Inside, out1 + (v - in1) * (out2 - out1) / (in2 - in1)
// with a division that truncates toward zero.
int Qv_Clamp_And_Scale(int v, int in1, int in2, int out1, int out2);
// The same with floats and a real division.
float Qv_Clamp_And_Scale_Float(float v, float in1, float in2, float out1, float out2);
