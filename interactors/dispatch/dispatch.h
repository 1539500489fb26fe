// The input dispatch: where every keyboard and mouse event of a window
// enters the interactor machinery. A modal window may swallow the event,
// pending click-or-drag starts may take it, a window whose earlier dispatch
// never returned is skipped, and otherwise the window's interactors and the
// multi-window interactors are offered the event in priority order.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_event.h"

// Offers the event, as it is at the call, to the interactors of the window
// by priority. Of the interactors that use it, only the highest priority
// counts: lower ones do not see it, equal ones only when their own RUN_ALSO
// is true. An interactor whose RUN_ALSO names an object or a list lets
// exactly those run next; one whose RUN_ALSO is true never stops the walk.
void Qv_Dispatch_Input_To_Interactors(const Qv_Object& window, const Qv_Input_Event& event);
