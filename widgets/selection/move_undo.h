// Undo, redo, selective undo and repeat of a move of the selection widget.
// The move command records OBJECT_MODIFIED (an object or a list), OLD_VALUE
// and VALUE (its locations before and after, or lists of them), LEFT and
// TOP (where the object, or the box of several, went) and SELECTION_WIDGET.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/values/method_wrapper.h"

// "sel_move_undo" (undo and redo: puts the objects at OLD_VALUE and swaps
// the two), "sel_move_selective_undo" (the same from where the objects are
// now), "sel_move_selective_repeat" (puts them at VALUE again) and
// "sel_move_selective_repeat_new" (moves other objects so that their box
// lands at LEFT, TOP).
extern Qv_Registered_Method<Qv_Object_Method_Type> sel_move_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> sel_move_selective_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> sel_move_selective_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> sel_move_selective_repeat_new;
