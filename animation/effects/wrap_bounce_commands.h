// Commands that keep an animation going: placed as an animator's COMMAND
// part (or above it in the chain), they start the run again each time it
// ends, from its beginning (wrap) or back the way it came (bounce). On an
// abort both empty the animator's VALUES, so that no queued leg is left.
//
//   Qv_Animation_Wrap_Command ("Qv_Animation_Wrap_Command"):
//     DO_METHOD wrap_do, ABORT_DO_METHOD discard_intermediate_values
//   Qv_Animation_Bounce_Command ("Qv_Animation_Bounce_Command"):
//     DO_METHOD bounce_do, ABORT_DO_METHOD discard_intermediate_values
//
// An animator's VALUES of two or more waypoints is run from its first leg
// (CURRENT_PHASE 0), reversed first by the bounce; otherwise the run goes
// from VALUE_1 to VALUE_2 again (wrap) or from VALUE_2 to VALUE_1 (bounce).
#pragma once

#include "values_objects/objects/object.h"

// The two prototypes, instances of Qv_Command; null outside the animation
// set-up and clean-up.
extern Qv_Object Qv_Animation_Wrap_Command;
extern Qv_Object Qv_Animation_Bounce_Command;

// Makes the two prototypes; needs Qv_Command.
void Qv_Create_Animation_Commands();

// The registered methods. wrap_do and bounce_do restart the command's
// SAVED_OLD_OWNER (the animator the chain runs for); discard_intermediate_values
// empties VALUES of the command's OWNER (the animator whose COMMAND part it is).
extern const Qv_Object_Method wrap_do;
extern const Qv_Object_Method bounce_do;
extern const Qv_Object_Method discard_intermediate_values;
