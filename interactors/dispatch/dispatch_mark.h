// The dispatch mark: a bit in a window's ~OBJECT_IN_PROGRESS~ that is set
// while an input dispatch or a deferred start runs for the window. A mark
// still set when the next event arrives means the earlier run never
// returned, and the window is skipped.
#pragma once

#include "values_objects/objects/object.h"

// The bit of ~OBJECT_IN_PROGRESS~ that marks a dispatch (or a deferred start)
// running for the window; the redraw keeps its own bit there.
inline constexpr int Qv_DISPATCH_IN_PROGRESS_BIT = 2;

// Whether the window carries the dispatch mark (a missing slot reads as 0).
bool Qv_Dispatch_Mark_Is_Set(const Qv_Object& window);
// Sets or clears only the dispatch bit of a valid window's mark.
void Qv_Set_Dispatch_Mark(const Qv_Object& window, bool set);
