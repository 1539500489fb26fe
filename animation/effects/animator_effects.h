// The animator kinds that run other animators (exaggerated, visibility and
// fly-apart) and the wrap and bounce commands, made by the animation set-up
// after the other animator kinds.
#pragma once

// Makes Qv_Exaggerated_Animator, Qv_Visible_Animator, Qv_Fly_Apart_Animator
// and the two command prototypes; needs Qv_Animator and Qv_Command.
void Qv_Create_Animator_Effects();
// Lets go of their handles; the objects went with Qv_Animator and Qv_Command.
void Qv_Release_Animator_Effects();
