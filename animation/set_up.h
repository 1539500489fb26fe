// Start-up and clean-up of the animation layer.
#pragma once

// Registers the animator slot names, then makes Qv_Animator and the
// animator kinds (kinds/animator_kinds.h). Called once by the toolkit
// start-up, right after the interactor set-up (it needs Qv_Command); a
// second call stops the program.
void Qv_Set_Up_Animators();
// Destroys Qv_Animator and with it every animator made from it, and lets go
// of the prototype handles. Called by the toolkit shut-down after the
// interactor clean-up and before the root object goes.
void Qv_Clean_Up_Animators();
