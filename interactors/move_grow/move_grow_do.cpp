/*
 * Carries out the steps of a drag on the screen. Each procedure looks up the feedback object anew
 * and, when it is valid, lets it stand in for the object until the drag ends. A move settles the
 * owner before the position, because the position is given in an owner's coordinates. The final
 * step makes its checks in turn, and each failed check aborts and returns before VALUE is set.
 */
#include "interactors/move_grow/move_grow_do.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/stacking.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/dispatch/inter_registration.h"
#include "interactors/placement/location_slots.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/pointer_windows.h"
#include "interactors/placement/position_setting.h"

Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Start_Do_Wrapper(
    Qv_Move_Grow_Start_Do, "Qv_Move_Grow_Start_Do");
Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Interim_Do_Wrapper(
    Qv_Move_Grow_Interim_Do, "Qv_Move_Grow_Interim_Do");
Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Abort_Do_Wrapper(
    Qv_Move_Grow_Abort_Do, "Qv_Move_Grow_Abort_Do");
Qv_Registered_Method<Qv_Current_Location_Method_Type> Qv_Move_Grow_Do_Wrapper(
    Qv_Move_Grow_Do, "Qv_Move_Grow_Do");

namespace {

// Ends the drag without doing it: "Aborting <interactor> because <reason>"
// when traced, the screen's beep when asked for, and the abort with a
// display update.
void Abort_Drag(const Qv_Object& interactor, const char* reason) {
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Aborting " << interactor << " because " << reason << std::endl;
  }
  if (Qv_Quiet_Bool(interactor, INTER_BEEP_ON_ABORT)) Qv_Object_Beep(Qv_Object());
  Qv_Explicit_Abort(interactor, true);
}

}  // namespace

void Qv_Move_Grow_Start_Do(Qv_Object interactor, Qv_Object object,
                           const Qv_Inter_Location& location) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (!feedback.Valid()) return;
  const Qv_Object owner = feedback.Get_Owner_Object();
  // This only warns. The drag goes on, and the call after it may still give the feedback another
  // owner.
  if (!owner.Valid() || !Qv_Quiet_Slot(owner, WINDOW).Is_Nonzero()) {
    std::cout << "** QUARVEL WARNING: feedback object " << feedback << " in interactor "
              << interactor << " does not seem to be in a group or window,"
              << " so it won't be visible\n";
  }
  Qv_Multi_Window_Feedback_Owner(feedback, interactor);
  const bool is_window = Qv_Is_Window(feedback);
  // The attachment made here is taken back with false in Qv_Move_Grow_Abort_Do and
  // Qv_Move_Grow_Do, so both ways of ending a drag have to keep doing so.
  if (is_window) Qv_Inter_Attach_To_Window(interactor, feedback, true, true);
  Qv_Set_Feedback_Visible(interactor, feedback, true);
  Qv_To_Top(feedback);
  // A feedback window is given no position here; Qv_Move_Grow_Interim_Do sets it.
  if (is_window) return;
  // A line that is being moved takes its ends straight from the object. Other feedback is placed
  // from the location with growing passed as true, even for a plain move, so that it starts with
  // the object's size as well as its position.
  if (Qv_Quiet_Bool(interactor, AS_LINE) && !Qv_Quiet_Bool(interactor, GROWING)) {
    Qv_Copy_Line_Position(feedback, object);
  } else {
    Qv_Set_Position_From_Location(feedback, location, true);
  }
}

void Qv_Move_Grow_Interim_Do(Qv_Object interactor, Qv_Object object,
                             const Qv_Inter_Location& location) {
  const bool growing = Qv_Quiet_Bool(interactor, GROWING);
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  Qv_Object target = object;
  if (feedback.Valid()) {
    target = feedback;
    // Only a move may change the owner; while growing, the feedback stays where it is.
    if (!growing) Qv_Multi_Window_Feedback_Owner(feedback, interactor);
  } else if (!growing) {
    // The answer is ignored here, since passing over a place without a suitable group is no reason
    // to stop in the middle of a drag. Qv_Move_Grow_Do tests it at the end.
    Qv_Multi_Window_Move_Object(object, interactor);
  }
  Qv_Set_Position_From_Location(target, location, growing);
}

void Qv_Move_Grow_Abort_Do(Qv_Object interactor, Qv_Object object,
                           const Qv_Inter_Location& location) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  // With feedback the object itself was never changed during the drag, so hiding the feedback is
  // enough and the location is not needed.
  if (feedback.Valid()) {
    if (Qv_Is_Window(feedback)) Qv_Inter_Attach_To_Window(interactor, feedback, false, false);
    Qv_Set_Feedback_Visible(interactor, feedback, false);
    return;
  }
  // Back to the old owner first, as the old numbers are coordinates in it.
  Qv_Move_Object_To_Location_Owner(object, location);
  Qv_Set_Position_From_Location(object, location, Qv_Quiet_Bool(interactor, GROWING));
}

void Qv_Move_Grow_Do(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location) {
  const Qv_Object feedback = Qv_Quiet_Object(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) {
    // Hidden before the checks, so that the feedback is already gone when one of them aborts the
    // drag.
    Qv_Set_Feedback_Visible(interactor, feedback, false);
    if (Qv_Is_Window(feedback)) {
      Qv_Inter_Attach_To_Window(interactor, feedback, false, false);
      if (!Qv_Move_To_Window_Under_Pointer(interactor, feedback).Valid()) {
        Abort_Drag(interactor, "stopped outside all windows");
        return;
      }
    }
  }
  if (!Qv_Pointer_Over_Multi_Owner_Window(interactor)) {
    Abort_Drag(interactor, "stopped outside windows in Qv_MULTI_OWNERS");
    return;
  }
  const bool growing = Qv_Quiet_Bool(interactor, GROWING);
  Qv_Inter_Location place = location;
  // Without a valid object the owner and position steps are skipped, yet VALUE and OBJECT_MODIFIED
  // are still set below.
  if (object.Valid()) {
    if (!growing) {
      if (!Qv_Multi_Window_Move_Object(object, interactor)) {
        Abort_Drag(interactor, "stopped outside groups in Qv_MULTI_OWNERS");
        return;
      }
      // The call above may have put the object into another owner, while place still has the
      // coordinates of the one it was computed for. Growing leaves the owner alone and skips this.
      if (!place.Translate_To(object.Get_Owner_Object())) {
        std::cerr << "** Quarvel_Error: " << "Can't translate data to new owner of " << object
                  << std::endl;
        Qv_Abort_On_Object(interactor, START_OBJECT);
      }
    }
    Qv_Set_Position_From_Location(object, place, growing);
  }
  Qv_Set_Location_Slot(interactor, VALUE, place);
  interactor.Set(OBJECT_MODIFIED, object, Qv_Set_May_Create | Qv_Set_May_Exist);
  // Has to follow the two slots set above, since their values are what it passes on.
  Qv_Copy_Values_To_Command(interactor);
}
