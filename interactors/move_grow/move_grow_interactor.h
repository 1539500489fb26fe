// Qv_Move_Grow_Interactor: the interactor that moves or grows one graphical
// object with the mouse, a rectangle (LEFT, TOP, WIDTH, HEIGHT) or a line
// (X1, Y1, X2, Y2). GROWING chooses growing over moving, AS_LINE the line form
// (by default the start object's own AS_LINE), WHERE_ATTACH the point or side
// that follows the mouse. The geometry is in move_grow_geometry.h, the do
// methods in move_grow_do.h and the recorded command in move_grow_command.h.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// "Qv_Move_Grow_Interactor", an instance of Qv_Interactor; null before
// Qv_Set_Up_Move_Grow and after Qv_Clean_Up_Move_Grow.
extern Qv_Object Qv_Move_Grow_Interactor;

// Bool formula of AS_LINE: the START_OBJECT's AS_LINE (a nonzero integer or
// a true bool), false when there is no start object.
extern const Qv_Formula start_obj_as_line_formula;

// Makes Qv_Move_Grow_Interal_Command, then Qv_Move_Grow_Interactor with its
// state and do methods and its IMPLEMENTATION_COMMAND part. Needs
// Qv_Interactor.
void Qv_Set_Up_Move_Grow();
// Lets go of both handles once their prototypes have destroyed them.
void Qv_Clean_Up_Move_Grow();

// One step of a drag: computes the place for the mouse point into
// INTERIM_VALUE (in place), runs INTERIM_DO_METHOD along the interactor and
// its command, and returns INTERIM_VALUE.
Qv_Inter_Location Qv_Move_Grow_Interim_Step(const Qv_Object& interactor, const Qv_Object& command,
                                            const Qv_Object& object, int x, int y,
                                            const Qv_Object& event_window,
                                            const Qv_Input_Char& character);
// Registers the interactor's command for undo, outside a stop, with its
// START_OBJECT and INTERIM_VALUE.
void Qv_Move_Grow_Register_Command(const Qv_Object& interactor);
