// Polygons: open or closed figures through a list of points. The polygon web
// keeps POINT_LIST and the box (LEFT, TOP, WIDTH, HEIGHT) consistent both
// ways: new points re-measure the box as the surface would draw them with
// LINE_STYLE; a new LEFT or TOP moves the points; a new WIDTH or HEIGHT
// rescales them and then fits them until the measured box has that size.
#pragma once

#include "values_objects/constraints/web.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/objects/object.h"
#include "windows_layer/styles/style.h"

class Qv_Drawonable;

extern Qv_Object Qv_Polygon;
extern const Qv_Web Qv_Polygon_Web;

// Makes Qv_Polygon from Qv_Graphical_Object, with its web in LEFT.
void Qv_Create_Polygon_Prototype();

// Replaces the points with a copy scaled and moved so that, drawn with the
// style on the drawonable, they measure left, top, width, height. The scale
// is found by bisection and the search stops after 16 adjustments even when
// the sizes still differ.
void Qv_Polygon_Fit_Bounds(Qv_Point_List& points, int left, int top, int width, int height,
                           const Qv_Style& style, Qv_Drawonable* drawonable);
