// Placing an object from a location, shared by the interactors that move,
// grow and create objects: the position slots are always set with
// Qv_SET_WITHOUT_ANIMATION, so that an animation constraint in them takes the new
// value at once and a dragged object follows the mouse. Also the trace line
// of a visibility change of a feedback object, and the change itself.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// Sets the object's position (and, with set_size, its size) from the
// location, shifted by where the location's reference has its origin in the
// object's owner's coordinates; no scaling.
void Qv_Set_Position_From_Location(const Qv_Object& object, const Qv_Inter_Location& location,
                                   bool set_size);
// For a line X1 := a + ox, Y1 := b + oy, X2 := c + ox, Y2 := d + oy;
// otherwise LEFT := a + ox, TOP := b + oy and, with set_size, WIDTH := c and
// HEIGHT := d.
void Qv_Set_Position_Slots(const Qv_Object& object, int a, int b, int c, int d, bool set_size,
                           bool as_line, int ox, int oy);
// Gives the line the end points of the other line, converted from the other's
// owner's coordinates into the line's owner's (plain sets).
void Qv_Copy_Line_Position(const Qv_Object& line, const Qv_Object& other);
// Writes "++Object <interactor> setting Qv_VISIBLE of <object> to true" (or
// false) and a line end; callers write it only while slot setting is traced.
void Qv_Trace_Visible_Set(const Qv_Object& interactor, const Qv_Object& object, bool value);
// Sets the feedback object's VISIBLE, reported first with
// Qv_Trace_Visible_Set while slot setting is traced.
void Qv_Set_Feedback_Visible(const Qv_Object& interactor, const Qv_Object& feedback, bool visible);
