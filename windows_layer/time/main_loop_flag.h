// The running flag of the main loop: the loop turns while it is set. The
// loop's own stop operation clears it, and so does this layer on the quit
// message and on the loop-stop character.
#pragma once

extern bool Qv_Main_Loop_Running;
