// Start-up and shut-down of the toolkit. An application calls Qv_Start_Up
// first thing in main and Qv_Shut_Down last, after its main loop returned.
#pragma once

// Registers the type ids of every layer in layer order and installs the
// slot-key support; then sets up the graphics layer (standard styles,
// graphics slot names, prototypes, load/save registrations), the
// interactor layer, the animation layer (its slot names and Qv_Animator),
// the widget layer (which makes the rich text viewer among its families)
// and the gesture interactor with its commands, and runs the graphics demon
// queue once. Runs once per process: registering the slot names a second
// time stops the program.
void Qv_Start_Up();

// Cleans up the graphics layer (its demon queue stops, its prototypes and
// every object made from them are destroyed), lets go of the gesture
// prototypes' handles, then cleans up the widget layer (its
// shared styles and colours records), then the interactor layer (the
// interactor and command prototypes), then the animation layer
// (Qv_Animator and every animator), and destroys the root object with
// every object left.
void Qv_Shut_Down();
