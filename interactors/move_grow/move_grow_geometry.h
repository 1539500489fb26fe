// Where the move-grow interactor puts its object for a mouse point: the
// attach point chosen where the button went down, and the new place of a
// rectangle (LEFT, TOP, WIDTH, HEIGHT) or a line (X1, Y1, X2, Y2) as the
// object is moved or grown, with gridding and minimum sizes.
//
// The interactor's slots steer it: GROWING, AS_LINE, WHERE_ATTACH (with
// Qv_ATTACH_WHERE_HIT the point chosen at the start is kept in
// ~WHERE_HIT_WHERE_ATTACH~ and the mouse's offsets from it in X_OFFSET and
// Y_OFFSET), MINIMUM_WIDTH, MINIMUM_HEIGHT, MINIMUM_LENGTH, the grid, and
// OLD_VALUE (the place at the start, in the object's owner's coordinates).
#pragma once

#include "interactors/core/interactor_types.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// WHERE_ATTACH of the interactor; a value of another type than the enum
// stops the program (the zero value reads as Qv_ATTACH_WHERE_HIT).
Qv_Move_Grow_Where_Attach Qv_Where_Attach_Of(const Qv_Object& interactor);

// At the start with Qv_ATTACH_WHERE_HIT, (x, y) in the owner's coordinates.
// Moving: the offsets of the mouse from the first end (from the top-left
// corner). Growing: the attach point, a line's nearer end (a tie takes the
// second) or a rectangle's ninth under the mouse (the middle one grows from
// the north-west corner), and the offsets from that side.
void Qv_Line_Attach_Point(const Qv_Object& interactor, int x, int y, int x1, int y1, int x2, int y2);
void Qv_Rect_Attach_Point(const Qv_Object& interactor, int x, int y, int left, int top, int width,
                          int height);

// Moving a rectangle: its new LEFT and TOP (gridded) for the mouse point, by
// the attach point and the object's current WIDTH and HEIGHT. An attach
// point that a rectangle move does not take stops the program.
void calc_position(const Qv_Object& interactor, const Qv_Object& object, int x, int y, int& left,
                   int& top);
// The line procedures grid in the coordinates of the reference (the owner).
// Moving a line: both ends, keeping the direction and length of OLD_VALUE.
void calc_line_position(const Qv_Object& interactor, const Qv_Object& reference, int x, int y,
                        int& x1, int& y1, int& x2, int& y2);
// Growing a rectangle from its current place: the sides that follow the
// mouse never pass the opposite side and the size stays at least
// MINIMUM_WIDTH by MINIMUM_HEIGHT.
void calc_size(const Qv_Object& interactor, const Qv_Object& object, int x, int y, int& left,
               int& top, int& width, int& height);
// Growing a line: the attached end follows the mouse, the other end of
// OLD_VALUE stays, and a nonzero MINIMUM_LENGTH pushes the moving end out.
void calc_move_line_end(const Qv_Object& interactor, const Qv_Object& reference, int x, int y,
                        int& x1, int& y1, int& x2, int& y2);

// Computes into the location, in place, the object's place for the mouse
// point (x, y) in the event window's coordinates; the reference becomes the
// object's owner.
void Qv_Move_Grow_Compute_Location(const Qv_Object& interactor, const Qv_Object& object, int x,
                                   int y, const Qv_Object& event_window,
                                   Qv_Inter_Location& location);
// Records the object's place in OLD_VALUE (in place when it holds a
// location), chooses the attach point with Qv_ATTACH_WHERE_HIT, copies
// OLD_VALUE into INTERIM_VALUE and returns INTERIM_VALUE.
Qv_Inter_Location Qv_Move_Grow_Start_Location(const Qv_Object& interactor, const Qv_Object& object,
                                              int x, int y, const Qv_Object& event_window);
