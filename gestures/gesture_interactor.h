// Qv_Gesture_Interactor: collects a stroke drawn with the mouse over the
// object it is attached to and does the command the stroke names. While the
// button is held the points gather in POINT_LIST, in the coordinates of the
// interactor's OWNER, and a feedback polyline (FEEDBACK_OBJECT, supplied by
// the application) follows them. On release the stroke is reduced to a
// feature vector, the CLASSIFIER names it, the name (VALUE) and the stroke's
// measurements go into the slots of gesture_slot_keys.h, and the entry of
// ITEMS whose LABEL is the name (else COMMAND) is done and registered for
// undo. Leaving the object (with a RUNNING_WHERE_TEST that can fail) hides
// the feedback; coming back adds points again.
#pragma once

#include "values_objects/objects/object.h"

// "Qv_Gesture_Interactor", an instance of Qv_Interactor whose command part is
// "Qv_Command_in_Gesture"; null before Qv_Create_Gesture_Interactor.
extern Qv_Object Qv_Gesture_Interactor;

// Makes Qv_Gesture_Interactor; needs Qv_Interactor and the gesture slot names.
void Qv_Create_Gesture_Interactor();
// Lets go of the prototype handle; the prototype dies with Qv_Interactor.
void Qv_Release_Gesture_Interactor();
