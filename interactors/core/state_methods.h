// The generic state methods that every interactor kind calls first from its
// own state method of the same slot: they keep ~CURRENT_STATE~, raise the
// PRIORITY of a running interactor by 100 (so it outranks every waiting one)
// and ask its windows for mouse-move events while it runs, and undo both at
// stop and abort.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// Registered under their own names; the Qv_Interactor prototype holds them
// in its seven state-method slots.
extern const Qv_Inter_Internal_Method Qv_Inter_Start_Method;
extern const Qv_Inter_Internal_Method Qv_Inter_Running_Method;
extern const Qv_Inter_Internal_Method Qv_Inter_Outside_Method;
extern const Qv_Inter_Internal_Method Qv_Inter_Back_Inside_Method;
extern const Qv_Inter_Internal_Method Qv_Inter_Stop_Method;
// A stop outside the object: calls the interactor's own abort method.
extern const Qv_Inter_Internal_Method Qv_Inter_Outside_Stop_Method;
extern const Qv_Inter_Internal_Method Qv_Inter_Abort_Method;

// Stores PRIORITY as a float, 100 lower with lower and 100 higher with raise.
void Qv_Inter_Shift_Priority(const Qv_Object& interactor, bool lower, bool raise);
// Raises (want) or lowers the move-event requests of the owner's window and,
// for an interactor whose ALL_WINDOWS or MULTI_OWNERS is true, of every shown
// window, or, for a list in MULTI_OWNERS, of the windows of the listed
// objects. Nothing happens when the interactor has no valid OWNER.
void Qv_Inter_Want_Moves(const Qv_Object& interactor, bool want);
// The request or release for each instance (recursively) of Qv_Window that
// is VISIBLE and has a valid OWNER.
void Qv_All_Windows_Want_Moves(bool want);
// The request or release for the WINDOW of each listed object other than the
// given window.
void Qv_Listed_Windows_Want_Moves(const Qv_Value& objects, const Qv_Object& window, bool want);

// Integer formula of ~SET_COMMAND_OLD_OWNER~: tells the interactor's COMMAND
// part (when it holds one) that the interactor is its SAVED_OLD_OWNER, and
// answers 1; 0 without a command.
extern const Qv_Formula Qv_Set_Old_Owner_To_Me;
