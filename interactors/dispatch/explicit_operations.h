// Driving an interactor from the program instead of by input: widgets, the
// animation commands and other code start, stop and abort interactors
// through these, passing the characters and places an event would carry.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// Runs the graphics demons and updates the display now.
void Qv_Inter_Update_Now();

// Starts a waiting interactor (others are left alone) over the start object
// (its OWNER when that is not valid). Without a valid window the start
// object's window is used, and the point becomes the start object's origin
// in that window (its LEFT and TOP when it cannot be converted). With
// update the display is brought up to date afterwards.
void Qv_Explicit_Start(const Qv_Object& interactor, const Qv_Object& start_object,
                       const Qv_Input_Char& character, const Qv_Object& window, int x, int y,
                       bool update);
// Stops a running interactor over the stop object (its CURRENT_OBJECT when
// that is not valid); the window and point are completed as for a start. A
// waiting interactor is left alone.
void Qv_Explicit_Stop(const Qv_Object& interactor, const Qv_Object& stop_object,
                      const Qv_Input_Char& character, const Qv_Object& window, int x, int y,
                      bool update);
// Aborts a running interactor with its ABORT_WHEN character when that is
// one input character (or a string naming one), else with the empty
// character. A waiting interactor is marked aborted, so that a do-method in
// progress for it stops the command chain.
void Qv_Explicit_Abort(const Qv_Object& interactor, bool update);
