// Qv_New_Points_Interactor: creates a new object from one or two points
// given with the mouse. While it runs a feedback object (a rectangle or line
// the application supplies in FEEDBACK_OBJECT) shows the place the new
// object will take; at the stop the CREATE_NEW_OBJECT_METHOD makes the
// object from the final location, and the creation is registered for undo
// through the interactor's IMPLEMENTATION_COMMAND part
// (Qv_New_Points_Internal_Command).
//
// Points are taken in the coordinates of SAVED_OLD_OWNER (the feedback's
// owner among MULTI_OWNERS, else the interactor's OWNER), snapped to the
// grid, and kept to the minimum sizes (see new_points_geometry.h). A result
// below the minimum with ABORT_IF_TOO_SMALL hides the feedback and makes the
// stop an abort.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// "Qv_New_Points_Interactor", an instance of Qv_Interactor; null before
// Qv_Set_Up_New_Points_Interactor.
extern Qv_Object Qv_New_Points_Interactor;

// Makes Qv_New_Points_Internal_Command and Qv_New_Points_Interactor; needs
// Qv_Interactor and Qv_Command.
void Qv_Set_Up_New_Points_Interactor();
// Lets go of both prototype handles; the prototypes themselves die with
// Qv_Interactor and Qv_Command.
void Qv_Clean_Up_New_Points_Interactor();

// Gives the interactor its own INTERIM_VALUE location, warns when the
// feedback object is not in a window, moves the feedback into its owner
// among MULTI_OWNERS (attaching the interactor to a feedback that is itself
// a window) and sets SAVED_OLD_OWNER.
void Qv_New_Points_Prepare_Feedback(const Qv_Object& interactor);
// Takes the point (x, y) of the window into SAVED_OLD_OWNER's coordinates,
// grids it, computes the location into INTERIM_VALUE and TOO_SMALL, and runs
// INTERIM_DO_METHOD along the interactor and the command. Answers the
// location.
Qv_Inter_Location Qv_New_Points_Update_Location(const Qv_Object& command, bool first,
                                                const Qv_Object& interactor, int x, int y,
                                                const Qv_Object& window,
                                                const Qv_Input_Char& character);
