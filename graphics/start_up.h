// Start-up and shut-down of the toolkit. An application calls Qv_Start_Up
// first thing in main and Qv_Shut_Down last, after its main loop returned.
#pragma once

// Registers the type ids of every layer in layer order, the slot-key support,
// the standard styles and their names and the graphics slot names; makes the
// core prototypes and the shape, polygon, text and bitmap prototypes;
// registers the standard load/save methods, makes Qv_Load_Object_Swap and
// names the standard styles for loading; sets up the interactor layer; and
// runs the graphics demon queue once. Runs once per process: registering the
// slot names a second time stops the program.
void Qv_Start_Up();

// Stops the graphics demon queue, removes the slot-change hook, drops the
// timers, and destroys the prototypes, the command prototype and the root
// object with every object made from them (windows still on the screen go
// with their drawonables, nothing is redrawn).
void Qv_Shut_Down();

// True from the start of Qv_Shut_Down on: drawn states are no longer re-read.
extern bool Qv_Shutting_Down;
