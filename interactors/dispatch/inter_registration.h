// The upkeep that keeps every interactor registered where its input comes
// from: in the ~INTER_LIST~ of its owner's window, in the windows of the
// objects listed in its MULTI_OWNERS, or in the global multi-window list.
// Three formulas that every interactor carries re-run when its PRIORITY, its
// owner, the owner's depth and rank or its MULTI_OWNERS and ALL_WINDOWS
// change, and move the registration along; ~LAST_WINDOW~ and ~LAST_WINDOWS~
// always say where the interactor is registered now.
#pragma once

#include <cstdint>

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// Adds the interactor (remove first, multi) to the window at its PRIORITY
// and its owner's ~OWNER_DEPTH~ and ~RANK~, or removes it, when its OWNER is
// a valid object; then raises or lowers the window's move-event requests.
// Used when a feedback object is itself a window.
void Qv_Inter_Attach_To_Window(const Qv_Object& interactor, const Qv_Object& window, bool add,
                               bool want_moves);

// Keeps the interactor in its owner's window list: re-sorts it there when
// the window is the one recorded in ~LAST_WINDOW~, otherwise moves it from
// the old window to the new one. With removing (MULTI_OWNERS true) it only
// leaves the old window. Only the main priority (main_changed) or only the
// second and third priorities are taken from the arguments; the others come
// from the interactor and its owner. An owner with depth or rank -1 has no
// place in a window, and the interactor is then in none.
void Qv_Inter_List_Change_Priority(const Qv_Object& interactor, const Qv_Object& owner,
                                   bool main_changed, bool removing, float main, int32_t second,
                                   int32_t third);

// Undoes the registration recorded in ~LAST_WINDOWS~ and applies the new
// multi-owner value: true or a nonzero integer puts the interactor into the
// global list, a value list into the windows of the listed objects other than
// the owner's, false or 0 nowhere. Any other value stops the program.
void Qv_Inter_Update_Multi_Owners(const Qv_Object& interactor, const Qv_Object& owner,
                                  const Qv_Value& value);

// The destroy demon of interactors: a destroyed interactor leaves the window
// recorded in ~LAST_WINDOW~ and every registration of ~LAST_WINDOWS~, so that
// no dead entry stays in a list that outlives it.
void Qv_Interactor_Destroy_Demon(Qv_Object interactor);

// The formulas of ~DEPENDS_ON_PRIORITY~ (the PRIORITY, a float),
// ~DEPENDS_ON_RANK_DEPTH~ (depth + rank of the owner, or 0) and
// ~DEPENDS_ON_MULTI_OWNERS~ (always 1). Their results matter to nobody; the
// registration they keep is what they are for.
extern const Qv_Formula maintain_inter_to_window_list_priority_formula;
extern const Qv_Formula maintain_inter_to_window_list_rank_formula;
extern const Qv_Formula maintain_inter_for_multi_owners_formula;
