// Aggregates and groups: graphical objects that own graphical parts and draw
// them, clipped to their own rectangle, in the order of GRAPHICAL_PARTS
// (later parts on top). Qv_Aggregate draws, masks and passes its parts'
// invalid areas up to its owner; Qv_Group also keeps GRAPHICAL_PARTS equal
// to its graphical parts.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"

extern Qv_Object Qv_Aggregate;
extern Qv_Object Qv_Group;

// Cuts a part's rectangle (in the group's coordinates) to the group's
// rectangle and moves it into the owner's coordinates: the width or height
// comes out zero or negative when nothing of it lies inside the group.
void Qv_Clip_Part_Rectangle(int& left, int& top, int& width, int& height, int group_left, int group_top,
                            int group_width, int group_height);

// Draws each part of the group's GRAPHICAL_PARTS whose last drawn extent,
// moved by the offsets, meets the drawonable's clip, with the part's
// ~MASK_METHOD~ (mask) or ~DRAW_METHOD~ (draw). A part without a drawn state
// is not drawn.
void Qv_Draw_Visible_Parts(const Qv_Object& group, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                           bool mask);

// What the aggregate's draw method does once the group's place is known:
// the parts drawn under a clip of the rectangle (left, top, width, height),
// in drawonable coordinates, which is also the parts' origin; nothing for a
// width or height of 0. For a painter that has read its group's place.
void Qv_Draw_Parts_Clipped(const Qv_Object& group, Qv_Drawonable* drawonable, int left, int top, int width,
                           int height);

// The draw and mask methods of aggregates: the parts under a clip of the
// group's rectangle; a group of width or height 0 draws nothing.
extern Qv_Registered_Method<Qv_Draw_Method_Type> aggregate_draw_wrapper;
extern Qv_Registered_Method<Qv_Draw_Method_Type> aggregate_mask_wrapper;

// Creation and copy demons of groups: the graphical object's, then
// GRAPHICAL_PARTS and ~RANK~ rebuilt from the prototype (the source).
void Qv_Group_Create_Demon(Qv_Object group);
void Qv_Group_Copy_Demon(Qv_Object group);

// Makes Qv_Aggregate and Qv_Group. Needs the core prototypes.
void Qv_Create_Aggregate_Prototypes();
