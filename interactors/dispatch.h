// The input dispatch: where every keyboard and mouse event of a window
// enters the interactor machinery. A modal window may swallow the event,
// pending click-or-drag starts may take it, a window whose earlier dispatch
// never returned is skipped, and otherwise the window's interactors and the
// multi-window interactors are offered the event in priority order.
#pragma once

#include "values_objects/object.h"
#include "windows_layer/input_event.h"

// The bit of a window's ~OBJECT_IN_PROGRESS~ that marks a dispatch (or a
// deferred start) running for it; the redraw keeps its own bit there.
inline constexpr int Qv_DISPATCH_IN_PROGRESS_BIT = 2;

// Offers the event, as it is at the call, to the interactors of the window
// by priority. Of the interactors that use it, only the highest priority
// counts: lower ones do not see it, equal ones only when their own RUN_ALSO
// is true. An interactor whose RUN_ALSO names an object or a list lets
// exactly those run next; one whose RUN_ALSO is true never stops the walk.
void Qv_Dispatch_Input_To_Interactors(const Qv_Object& window, const Qv_Input_Event& event);

// Whether the window carries the dispatch mark (a missing slot reads as 0).
bool Qv_Dispatch_Mark_Is_Set(const Qv_Object& window);
// Sets or clears only the dispatch bit of a valid window's mark.
void Qv_Set_Dispatch_Mark(const Qv_Object& window, bool set);
