// Set-up and clean-up of the graphics layer: the standard styles and their
// names, the graphics slot names, the core and standard graphics prototypes
// and the registrations of the load/save text format.
#pragma once

// In this order: makes the standard styles and registers their names with the
// default font's, registers the graphics slot names, makes the core
// prototypes and the shape, polygon, text, group and map prototypes, registers
// the standard load/save methods, makes Qv_Load_Object_Swap and names the
// standard styles for loading. Needs the type ids of this layer and the ones
// below registered and the slot-key support installed. Runs once per process:
// registering the slot names a second time stops the program.
void Qv_Set_Up_Graphics();

// Stops the graphics demon queue, sets Qv_Shutting_Down, removes the
// slot-change hook, drops the timers, and destroys the graphics prototypes
// with every object made from them (windows still on the screen go with their
// drawonables, nothing is redrawn).
void Qv_Clean_Up_Graphics();
