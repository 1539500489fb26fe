// The commands that gestures choose between, each found by its LABEL among a
// gesture interactor's ITEMS. They read the stroke's measurements from the
// interactor, which the interactor's ~SET_COMMAND_OLD_OWNER~ formula puts
// into their SAVED_OLD_OWNER.
//   Gesture_Create_Command         makes an object through its
//       CREATE_NEW_OBJECT_METHOD from the stroke's box (left MIN_X, top
//       MIN_Y, width MAX_X - MIN_X, height MAX_Y - MIN_Y) or, with AS_LINE,
//       as a line from (START_X, START_Y) to (END_X, END_Y), in the
//       coordinates of the interactor's OWNER. Its part in
//       GESTURE_IMPLEMENTATION_COMMAND, a new-points internal command, is put
//       once above it in the implementation chain and undoes, redoes and
//       repeats the creation. Without a create method nothing is made, and
//       the part's START_OBJECT stays empty, so a repeat makes nothing.
//   Gesture_Select_And_Do_Command  sets the VALUE of its SELECTION_WIDGET
//       (else the interactor's) to the list of the parts of the widget's
//       OPERATES_ON group that overlap the stroke's box in more than an edge;
//       a box that meets none aborts the stroke.
//   Gesture_Unrecognized_Command   writes "** Unrecognized Gesture" and beeps;
//       it is never recorded by itself (its IMPLEMENTATION_PARENT is true).
#pragma once

#include "values_objects/objects/object.h"

// Instances of Qv_Command named by these names; null before
// Qv_Create_Gesture_Commands.
extern Qv_Object Gesture_Create_Command;
extern Qv_Object Gesture_Select_And_Do_Command;
extern Qv_Object Gesture_Unrecognized_Command;

// Makes the three prototypes, in this order; needs Qv_Command and the
// new-points interactor.
void Qv_Create_Gesture_Commands();
// Lets go of the three handles; the prototypes die with Qv_Command.
void Qv_Release_Gesture_Commands();
