// The point-list animator's path: a run from one point list to another
// moves each point straight from its old place to its new one. A list that
// gains or loses one point does so at the place of the change, and a shape
// that comes into being or vanishes grows out of or shrinks into the centre
// of its bounding box.
#pragma once

#include "animation/animation_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/point_list.h"

// "Qv_Point_List_Path": the lists of ~POINT_VALUE_1~ (start) and
// ~POINT_VALUE_2~ (end), walked together until one ends, give a new list of
// (1 - fraction) * start + fraction * end; the length is the longest way
// any point travels (a float). The values passed in are not read.
extern const Qv_Path_Function Qv_Point_List_Path;

// "compute_point_lists", the formula of ~POINT_VALUE_1~: from the old list
// A in VALUE_1 to the new list B in VALUE_2 (zero, no value or an empty
// list count as a list without points) it makes a start list S and an end
// list E of equal length, stores E in ~POINT_VALUE_2~ and answers S:
//   the same list data:   S := A, E := B
//   A without points:     S := B's points all at B's centre, E := B
//   B without points:     S := A, E := A's points all at A's centre
//   B has one point more, found by Qv_Find_Extra_Point: S := A with a point
//                         inserted there (Qv_Insert_Point), E := B
//   B has one point fewer, A's extra point found: S := A, E := B with a
//                         point inserted there
//   otherwise:            the shorter list gets copies of its first point
//                         in front, one for each point it lacks
// The centre is that of the rounded extents, halved with integer division.
// An old or new value that is nonzero and not a point list stops the
// program after "** Quarvel_Error: Old value not a list, = <value>" (or
// "New value not a list, = <value>") on the error stream.
extern const Qv_Formula Qv_Compute_Point_Lists;

// Where the longer list has the one point that the shorter lacks: the two
// are walked from the start with exact comparisons; at the first mismatch,
// index i of the shorter list, the longer one skips a point and the pair
// that follows is taken as matching; a second mismatch means there is none
// (-1). Without a mismatch the extra point is the longer list's last one,
// at the shorter's length; a longer list with no point left there stops the
// program after "** Quarvel_Error: newp at end after loop <longer> old
// <shorter>".
int Qv_Find_Extra_Point(const Qv_Point_List& longer, const Qv_Point_List& shorter);
// A new list: the list with a point at the index, a copy of the first point
// at index 0, a copy of the last point after it, else the midpoint of the
// two neighbours. A list without points, or an index past its end, is
// answered as it is.
Qv_Point_List Qv_Insert_Point(const Qv_Point_List& list, int index);
