// The standard shape prototypes: lines, arrow lines, rectangles, arcs and
// rounded rectangles. Each is a graphical object with its draw and mask
// methods in slots; a line's end points and its box are kept consistent in
// both directions by two webs (x and y), so setting X1 moves LEFT and WIDTH
// and setting LEFT moves X1 and X2.
#pragma once

#include "values_objects/objects/object.h"

extern Qv_Object Qv_Line;
extern Qv_Object Qv_Arrow_Line;
extern Qv_Object Qv_Rectangle;
extern Qv_Object Qv_Arc;
extern Qv_Object Qv_Roundtangle;

// Makes the five prototypes above, in that order, from Qv_Graphical_Object.
void Qv_Create_Standard_Shapes();

// The corner radius a rounded rectangle draws with: RADIUS when it is 0 or
// more, up to half the smaller side a; -1, -2, -3 give a / 5, a / 4, a / 3;
// other negative values 0.
int Qv_Draw_Radius(int radius, int width, int height);
