// The trace lines of the animators that run other animators: written to the
// standard output, with a flush, when tracing is on for the animator.
#pragma once

#include <iostream>

#include "interactors/core/inter_trace.h"
#include "values_objects/objects/object.h"

template <typename... Parts>
void Qv_Effect_Trace(const Qv_Object& animator, const Parts&... parts) {
  if (!Qv_Trace_Is_On_For(animator)) return;
  (std::cout << ... << parts) << std::endl;
}
