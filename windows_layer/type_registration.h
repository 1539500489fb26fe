// The one ordered registration of the type ids that the windows layer takes
// from the id counter, called by start-up right after the values and objects
// layer's; until it runs, each id is still taken by its accessor on first use.
#pragma once

// Registers, in this order: drawonable pointers, input characters, styles, fonts, time values,
// image arrays and cursors. Calling it again changes nothing.
void Qv_Register_Windows_Layer_Types();
