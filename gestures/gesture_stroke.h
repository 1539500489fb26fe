// The stroke of a gesture interactor: adding a mouse point to its
// POINT_LIST, recognising the finished stroke into VALUE and the
// measurement slots, and choosing the command the stroke's name selects.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// Appends (x, y), given in the window's coordinates, to the interactor's
// POINT_LIST in the coordinates of its OWNER (a copy of the list when it is
// shared), writes "x y" when the interactor is traced and runs
// INTERIM_DO_METHOD along the interactor and its COMMAND with that point.
void Qv_Gesture_Add_Point(const Qv_Object& interactor, int x, int y, const Qv_Object& window,
                          const Qv_Input_Char& character);

// Names the stroke in POINT_LIST with the CLASSIFIER (none, or 0, names
// nothing) and sets VALUE to the name when it is accepted by
// MIN_NONAMBIGUITY_PROB and MAX_DIST_TO_MEAN (a limit of 0 or below accepts
// any distance), else to no value; then the measurement slots START_X to
// SHARPNESS, NONAMBIGUITY_PROB and DIST_TO_MEAN. Without a chosen class the
// probability is 1 and the distance 0. A CLASSIFIER of another wrapper type
// stops the program.
void Qv_Gesture_Recognize(const Qv_Object& interactor);

// The first entry of ITEMS (when it is a list and VALUE a string) that is an
// object whose LABEL string equals VALUE and whose ACTIVE is true; else the
// interactor's COMMAND.
Qv_Object Qv_Gesture_Chosen_Command(const Qv_Object& interactor);
