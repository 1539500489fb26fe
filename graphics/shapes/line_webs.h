// The webs that keep a line's end points and its bounding box consistent:
// Qv_Line_X_Web in X1 ties X1 and X2 to LEFT and WIDTH, Qv_Line_Y_Web in Y1
// ties Y1 and Y2 to TOP and HEIGHT. The arrow-line webs widen the box by the
// head. When both an end point and the box changed since the last
// validation, the change made first decides and the other side follows it.
#pragma once

#include "values_objects/constraints/web.h"

extern const Qv_Web Qv_Line_X_Web;
extern const Qv_Web Qv_Line_Y_Web;
extern const Qv_Web Qv_Arrow_Line_X_Web;
extern const Qv_Web Qv_Arrow_Line_Y_Web;
