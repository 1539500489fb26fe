// Snapping a mouse point to an interactor's grid, shared by the interactors
// that place objects (move-grow, new points). The grid is the interactor's
// GRID_X, GRID_Y, GRID_ORIGIN_X and GRID_ORIGIN_Y, or its GRID_METHOD when set.
#pragma once

#include "values_objects/objects/object.h"

// Puts the point (x, y) onto the grid of the interactor. A nonzero
// GRID_METHOD must be a Qv_Custom_Gridding_Method and gets all six arguments
// (the reference object is only passed on to it). Otherwise a GRID_X of 0
// leaves the point as it is; else each coordinate snaps to the nearest grid
// line, GRID_Y 0 meaning the spacing of GRID_X, with divisions that truncate
// toward zero: out = ((spacing / 2 - origin + v) / spacing) * spacing + origin.
void Qv_Gridding(const Qv_Object& interactor, const Qv_Object& reference, int x, int y, int& out_x,
                 int& out_y);
