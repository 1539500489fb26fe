// The do methods of the move-grow interactor, which make the computed place
// happen: with a FEEDBACK_OBJECT the feedback is shown at each computed place
// and the object changes only at the end; without one the object itself
// follows every step and goes back to its old place (and owner) when the
// drag leaves the running area or is aborted. While moving, the object or its
// feedback may change owner among the groups of MULTI_OWNERS, also across
// windows.
#pragma once

#include "interactors/core/interactor_types.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// Registered Qv_Current_Location_Method procedures (interactor, object,
// location) of the interactor's START_DO_METHOD, INTERIM_DO_METHOD,
// ABORT_DO_METHOD and DO_METHOD.
void Qv_Move_Grow_Start_Do(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location);
void Qv_Move_Grow_Interim_Do(Qv_Object interactor, Qv_Object object,
                             const Qv_Inter_Location& location);
void Qv_Move_Grow_Abort_Do(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location);
// The end of a drag. A drag that ends outside every window (for a feedback
// window), outside the windows of MULTI_OWNERS, or over no group of
// MULTI_OWNERS that may own the object (none under the pointer, or one inside
// the object itself) aborts the interactor instead, with the screen's beep
// when INTER_BEEP_ON_ABORT is set: the object goes back and nothing is
// recorded. Otherwise the object takes the place, VALUE and OBJECT_MODIFIED
// are set and copied into the command part.
void Qv_Move_Grow_Do(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location);

extern Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Start_Do_Wrapper;
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Interim_Do_Wrapper;
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Abort_Do_Wrapper;
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Do_Wrapper;
