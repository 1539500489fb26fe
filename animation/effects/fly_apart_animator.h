// The fly-apart animator: attached to an object's VISIBLE slot, it breaks
// the object into copies of its drawn pieces that fly out of the window (to
// become invisible) or in from outside (to become visible) on animators of
// their own, while the object itself is invisible. When the last piece
// lands, the object takes its final visibility and the pieces leave the
// window. GRAPHICAL_PARTS holds the run's pieces and WIGGLES counts those
// still flying; a run with no piece to fly ends at once.
//
// An abort (the default interrupt aborts and restarts) leaves the object
// invisible, takes the pieces out of the window and lets their animators
// run out without counting for any run. A run's pieces and piece animators
// are destroyed when the animator's next run starts or the animator goes.
#pragma once

#include "values_objects/objects/object.h"

extern Qv_Object Qv_Fly_Apart_Animator;

// Makes Qv_Fly_Apart_Animator (an instance of Qv_Animator, path
// Qv_Step_Path).
void Qv_Create_Fly_Apart_Animator();

// The registered methods, under these names.
//   Start_Do: trace "Animator Start of <animator>"; the pieces made and
//     started, VALUE false written; without a piece in flight, the stop.
//   Do: trace "Fly Apart Stop of <animator>"; VALUE := VALUE_2 written, the
//     pieces detached, DO_METHOD along the command chain.
//   Abort_Do: trace "Fly Apart Abort of <animator>"; the current VALUE
//     written, the pieces detached and cut off, ABORT_DO_METHOD along the
//     command chain.
extern const Qv_Object_Method Qv_Visible_By_Fly_Apart_Start_Do;
extern const Qv_Object_Method Qv_Fly_Apart_Animator_Do;
extern const Qv_Object_Method Qv_Fly_Apart_Animator_Abort_Do;
