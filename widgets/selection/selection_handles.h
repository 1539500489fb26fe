// The handles of the selection widget: one handles part per selected
// object draws nine-pixel squares around its box (eight, grown 4 pixels on
// every side) or on the two end points of a line, and the hit tests that
// find a handle under the mouse and the handle closest to a click.
#pragma once

#include "graphics/core/method_types.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/method_wrapper.h"

// A handle is a square of this side.
inline constexpr int Qv_HANDLE_SIZE = 9;

// "selections_handles_lt" (LEFT of a handles part; sets its TOP) and
// "selections_handles_wh" (WIDTH; sets its HEIGHT): the ITEM's box grown by
// 4 pixels, in the coordinates of the part's owner. While the item is not
// visible up to the screen the part is 0 by 0 at (0, 0).
extern Qv_Formula selections_handles_lt;
extern Qv_Formula selections_handles_wh;

// Gives the handles map a formula slot, "~HANDLES_GROUP_PLACE~", that keeps
// for the parts the place of the widget's OPERATES_ON group: the two
// formulas above take a part of that group into the map through it.
void qv_keep_handles_group_place(const Qv_Object& map);

// "selection_handles_draw": each square filled with the part's FILL_STYLE
// (the widget's when the part has none) and outlined in white; the handle
// named by the widget's SELECT_CLOSEST_POINT_WHERE, while its
// SELECT_CLOSEST_POINT_OBJ is the item, in the SELECT_CLOSEST_POINT_STYLE.
extern Qv_Registered_Method<Qv_Draw_Method_Type> selection_handles_draw;
// "selection_handles_map_draw": the handles map's parts drawn as any map's,
// the widget's styles read once for all of them.
extern Qv_Registered_Method<Qv_Draw_Method_Type> selection_handles_map_draw;

// "selection_handles_where_function" (interactor, widget, window, x, y):
// the selected object one of whose handles lies under the point, or the null
// object. The middle of a box is no handle.
extern Qv_Registered_Method<Qv_Where_Method_Type> selection_handles_where_function;

// "Qv_Default_Closest_Select_Point" (widget, object, window, x, y): records
// in the widget the object and its handle closest to the point (a line's
// nearer end, else the cell of the box's thirds); answers the object when
// either changed, else the null object.
extern Qv_Registered_Method<Qv_Where_Method_Type> Qv_Default_Closest_Select_Point;

// The handle of a box's thirds cell, or of a line's nearer end (a tie gives
// the second end), for the point (x, y) in the object's owner's coordinates.
Qv_Move_Grow_Where_Attach qv_closest_handle_of(const Qv_Object& object, int x, int y);
