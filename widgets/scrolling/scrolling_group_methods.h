// The graphics methods of scrolling groups. Content parts have their LEFT
// and TOP in content coordinates: content point (cx, cy) lies in the owner
// at (LEFT + ~CLIP_LEFT~ - X_OFFSET + cx, TOP + ~CLIP_TOP~ - Y_OFFSET + cy).
// The scrollers are placed in the group's own coordinates and are not in
// GRAPHICAL_PARTS, so the part walks below never reach them.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"

// "scrolling_group_draw": the shown scrollers, the frame and fill of the
// inner area, then the content parts shifted by the offset, clipped to the
// inner area.
extern Qv_Registered_Method<Qv_Draw_Method_Type> scrolling_group_draw;
// "scrolling_group_mask": the mask of the same, for fading; the content
// parts' masks are shifted and clipped as they are drawn.
extern Qv_Registered_Method<Qv_Draw_Method_Type> scrolling_group_mask;
// "scrolling_group_invalid": a scroller's damage is cut to the group; a
// content part's is moved by the offset and cut to the inner area. What is
// left reaches the owner's invalid method; nothing without an owner.
extern Qv_Registered_Method<Qv_Invalid_Method_Type> scrolling_group_invalid;
// "scroll_group_translate_coordinates": + LEFT, TOP, and for a point from a
// content part also + ~CLIP_LEFT~ - X_OFFSET, ~CLIP_TOP~ - Y_OFFSET.
extern Qv_Registered_Method<Qv_Translate_Coordinates_Method_Type> scroll_group_translate_coordinates;
// "scroll_group_point_in_obj": the group when it is VISIBLE, has an owner
// and the point lies in its rectangle.
extern Qv_Registered_Method<Qv_Point_In_Method_Type> scroll_group_point_in_obj;
// "scroll_group_point_in_part", "scroll_group_point_in_leaf": only points in
// the inner area are looked up, among the content parts topmost first, in
// content coordinates; a point over a scroller finds nothing here.
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> scroll_group_point_in_part;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> scroll_group_point_in_leaf;
