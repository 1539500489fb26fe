// The place of a new object from the points the user gives: a rectangle
// (left, top, width, height) or a line (two end points), kept to the
// interactor's minimum sizes. With HOW_MANY_POINTS 1 every point is a first
// point; with 2 the first point is fixed and later points are the other
// corner or end.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// A rectangle from the point. A first point places a rectangle of
// MINIMUM_WIDTH by MINIMUM_HEIGHT there and records it in FIRST_X and
// FIRST_Y. A later point spans the rectangle from the first point; with
// FLIP_IF_CHANGE_SIDES the sizes are absolute and the origin moves left or up
// when the point lies there, otherwise the first point stays the top-left
// corner. Below the minimum the size is raised to it, or, with
// ABORT_IF_TOO_SMALL, kept and too_small set. A first point is too small with
// ABORT_IF_TOO_SMALL and a nonzero minimum, except with HOW_MANY_POINTS 1,
// where the minimum size is the result itself.
void Qv_New_Points_Rect_From_Point(const Qv_Object& interactor, bool first, int x, int y,
                                   bool& too_small, int& left, int& top, int& width, int& height);
// A line from the point. A first point starts a horizontal line of
// MINIMUM_LENGTH there; a later point is the second end, the first end being
// the first end of the interactor's INTERIM_VALUE. A line shorter than a
// nonzero MINIMUM_LENGTH is pushed out to it along its direction (to the
// right when it has no length) and, with ABORT_IF_TOO_SMALL, is too small.
// A first point is too small as for rectangles.
void Qv_New_Points_Line_From_Point(const Qv_Object& interactor, bool first, int x, int y,
                                   bool& too_small, int& x1, int& y1, int& x2, int& y2);
// Sets the location in place to the rectangle or line (AS_LINE) of the
// point, given in the reference's coordinates. A first point's reference is
// recorded in ~INITIAL_REF_OBJECT~; a later point given in another object's
// coordinates is converted into the initial one, which becomes the
// reference.
void Qv_New_Points_Compute_Location(const Qv_Object& interactor, Qv_Object& reference, bool first,
                                    int x, int y, bool& too_small, Qv_Inter_Location& location);
