// The through-list animator's path: a run from VALUE_1 to VALUE_2 shows, in
// turn, the items of LIST_OF_VALUES between the two, each for an equal
// share of the run (the first for half a share, the last for one and a
// half), at VELOCITY items per second.
#pragma once

#include "animation/animation_types.h"
#include "values_objects/constraints/formula.h"

// "Qv_Through_List_Path": the item of ~CURRENT_PATH~ (n items) at index
// n * fraction + 0.5 truncated, held at n - 1; value 2 for an empty path;
// the int n as the length.
extern const Qv_Path_Function Qv_Through_List_Path;

// "compute_list_path", the formula of ~CURRENT_PATH~: the items of
// LIST_OF_VALUES from the first one equal to VALUE_1 (else the first item)
// to the first one equal to VALUE_2 (else the last item), in that
// direction, both ends included; VALUE_1 and VALUE_2 become those two
// items. A LIST_OF_VALUES that holds no list, or a list without items,
// gives an empty path and leaves VALUE_1 and VALUE_2 alone.
extern const Qv_Formula Qv_Compute_List_Path;
// "compute_list_path_length" (int), the formula of PATH_LENGTH: the number
// of items of ~CURRENT_PATH~.
extern const Qv_Formula Qv_Compute_List_Path_Length;
