// The pieces of a fly-apart run: copies of the values of every object in a
// tree that draws something itself, each flown between its place in the
// window and a far point on a circle round the window's centre by an
// animator of its own. The piece animators are unkeyed parts of the
// fly-apart animator, so they go with it; a run's pieces are kept, detached,
// in the animator's GRAPHICAL_PARTS until they are released.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

// Appends a copy of the values of the object, when it draws itself (its
// ~DRAW_METHOD~ is not that of aggregates or fade groups), and then, for a
// group or a map, the pieces of each graphical object of its
// GRAPHICAL_PARTS in order (a group's own copy gets an empty
// GRAPHICAL_PARTS). Raises widest and tallest to each copied object's WIDTH
// and HEIGHT.
void Qv_Collect_Fly_Apart_Pieces(const Qv_Object& object, Qv_Value_List& pieces, int& widest,
                                 int& tallest);

// The far point of the piece with the index among count pieces in a window
// of the size: on the circle of radius max(width + widest, height +
// tallest) / 2 + 1 round the window's centre, the first straight above it
// and the others clockwise at equal angles, each coordinate truncated.
void Qv_Fly_Apart_Far_Point(int index, int count, int window_width, int window_height, int widest,
                            int tallest, int& x, int& y);

// Collects the object's pieces (trace "  New parts = <list>"), adds each to
// the object's window at its start (the far point when becoming visible,
// its origin otherwise) and sets it to its end, which starts its animator
// through an animation constraint in LEFT and TOP. A piece of the object
// itself is shown while it flies. started counts the pieces whose animator
// starts (those whose two points differ; the others get none).
Qv_Value_List Qv_Make_Fly_Apart_Pieces(const Qv_Object& animator, const Qv_Object& object, bool visible,
                                       int& started);

// Detaches every object of the animator's GRAPHICAL_PARTS from its owner.
void Qv_Detach_Fly_Apart_Pieces(const Qv_Object& animator);

// Cuts the piece animators off from the animator, so that the pieces still
// in flight no longer count down its WIGGLES.
void Qv_Disown_Fly_Apart_Pieces(const Qv_Object& animator);

// Destroys the pieces of the animator's GRAPHICAL_PARTS and its piece
// animators, except the piece animator whose end is being reported (and its
// piece), which stays until the next release.
void Qv_Release_Fly_Apart_Pieces(const Qv_Object& animator);

// The piece animator's command method for both its ends: one piece fewer in
// flight for the fly-apart animator it belongs to, which stops at 0.
extern const Qv_Object_Method fly_apart_anim_done;
