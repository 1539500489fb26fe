// The pools of formula constraints and their dependency records. Only the
// formula sources include this header.
#pragma once

#include "values_objects/support/pool.h"

namespace qv_formulas {

// Both live for the whole run, like the slot-record pools: objects held by
// globals release their formulas after the static destructors have run.
Qv_Pool& Formula_Pool();
Qv_Pool& Dependency_Pool();

}  // namespace qv_formulas
