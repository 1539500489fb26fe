/*
 * Keeps interactors in the priority lists of the windows whose events they should get. Three
 * formulas do this as a side effect of being evaluated: one for the priority, one for the owner's
 * depth and rank, one for the multi-window setting. INTERNAL_LAST_WINDOW remembers the entry in
 * the owner's window and INTERNAL_LAST_WINDOWS the multi-window registration, so that the next
 * change and the destroy demon know what to take out. Both must therefore be written after the
 * lists are changed.
 */
#include "interactors/dispatch/inter_registration.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/priority_list.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/dispatch/window_moves.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/values/type_names.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// A read that records a dependency in a running formula but never stops:
// a missing slot reads as the zero value.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

const Qv_Value& Read(const Qv_Object& object, Qv_Slot_Key key) {
  return object.Get(key, missing_as_zero);
}

bool Is_Integer(const Qv_Value& value) {
  return value.Type() == Qv_INT_ID || value.Type() == Qv_LONG_ID;
}

// True or a nonzero integer: the interactor works in every window.
bool Means_Every_Window(const Qv_Value& value) {
  return (value.Type() == Qv_BOOL_ID || Is_Integer(value)) && value.Is_Nonzero();
}

// False or an integer 0: no multi-window registration.
bool Means_None(const Qv_Value& value) {
  return (value.Type() == Qv_BOOL_ID || Is_Integer(value)) && !value.Is_Nonzero();
}

// A value list, with or without items.
bool Is_List_Value(const Qv_Value& value) { return value.Type() == Qv_VALUE_LIST_ID; }

// Only a MULTI_OWNERS that means every window takes the interactor out of its owner's window list;
// a list of objects leaves that entry in place.
bool Removing_From_Owner_Window(const Qv_Object& interactor) {
  return Means_Every_Window(Read(interactor, MULTI_OWNERS));
}

float maintain_inter_to_window_list_priority(const Qv_Object& self) {
  const float priority = static_cast<float>(Read(self, PRIORITY));
  const Qv_Object owner = Qv_Quiet_Object(self, OWNER);
  const bool removing = Removing_From_Owner_Window(self);
  if (owner.Valid()) {
    // The two -1 values say that depth and rank are not known here; they are looked up only if the
    // interactor has to enter another window's list.
    Qv_Inter_List_Change_Priority(self, owner, true, removing, priority, -1, -1);
  }
  return priority;
}

int maintain_inter_to_window_list_rank(const Qv_Object& self) {
  const Qv_Object owner = Qv_Object_In(Read(self, OWNER));
  // Read before the early return, so that the dependency on MULTI_OWNERS is recorded even while
  // there is no owner.
  const bool removing = Removing_From_Owner_Window(self);
  if (!owner.Valid()) return 0;
  const int depth = static_cast<int>(Read(owner, INTERNAL_OWNER_DEPTH));
  const int rank = static_cast<int>(Read(owner, INTERNAL_RANK));
  Qv_Inter_List_Change_Priority(self, owner, false, removing, 0.0f, depth, rank);
  // The list gets depth and rank as separate keys; the sum is merely the formula's value, 7 for
  // depth 2 and rank 5.
  return depth + rank;
}

int maintain_inter_for_multi_owners(const Qv_Object& self) {
  Qv_Value value = Read(self, ALL_WINDOWS);
  // A nonzero ALL_WINDOWS wins, and MULTI_OWNERS is consulted only without one.
  if (!value.Is_Nonzero()) value = Read(self, MULTI_OWNERS);
  const Qv_Object owner = Qv_Object_In(Read(self, OWNER));
  Qv_Inter_Update_Multi_Owners(self, owner, value);
  return 1;
}

// The owner's depth or rank when it is an integer now (the test records a
// dependency), else the fallback.
int32_t Integer_Or(const Qv_Object& owner, Qv_Slot_Key key, int32_t fallback) {
  const Qv_Value& value = Read(owner, key);
  return Is_Integer(value) ? static_cast<int32_t>(static_cast<int>(value)) : fallback;
}

void Trace_Removal(const Qv_Object& interactor, const Qv_Object& window) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << "Removing inter " << interactor << " from window " << window << std::endl;
  }
}

[[noreturn]] void Illegal_Multi_Owners(const Qv_Object& interactor, const Qv_Value& value) {
  std::cerr << "** Quarvel Error: Qv_MULTI_OWNERS slot of " << interactor
            << " should contain true, false, 0, 1, or\n"
            << "   a Qv_Value_List of objects, but it contains a value of type ";
  Qv_Print_Type_Name(std::cerr, value.Type());
  std::cerr << std::endl;
  Qv_Abort_On_Object(interactor, MULTI_OWNERS);
}

}  // namespace

const Qv_Formula maintain_inter_to_window_list_priority_formula(
    maintain_inter_to_window_list_priority, "maintain_inter_to_window_list_priority");
const Qv_Formula maintain_inter_to_window_list_rank_formula(maintain_inter_to_window_list_rank,
                                                            "maintain_inter_to_window_list_rank");
const Qv_Formula maintain_inter_for_multi_owners_formula(maintain_inter_for_multi_owners,
                                                         "maintain_inter_for_multi_owners");

// Works from the remembered registrations and not from the current OWNER or MULTI_OWNERS, which
// may no longer match the lists the interactor is in.
void Qv_Interactor_Destroy_Demon(Qv_Object interactor) {
  Qv_Remove_Inter_From_Window(interactor, Qv_Quiet_Object(interactor, INTERNAL_LAST_WINDOW));
  const Qv_Value last = Qv_Quiet_Slot(interactor, INTERNAL_LAST_WINDOWS);
  if (Means_Every_Window(last)) {
    Qv_Remove_Inter_From_Global_List(interactor);
  } else if (Is_List_Value(last)) {
    Qv_Remove_Inter_From_Owner_Windows(interactor, Qv_Value_List(last), Qv_Object());
  }
}

void Qv_Inter_Attach_To_Window(const Qv_Object& interactor, const Qv_Object& window, bool add,
                               bool want_moves) {
  // Without an owner there is no depth or rank to sort by, so the lists are left alone, but the
  // request for moves below is still passed on.
  const Qv_Object owner = Qv_Quiet_Object(interactor, OWNER);
  if (owner.Valid()) {
    if (add) {
      const float priority = static_cast<float>(Qv_Quiet_Slot(interactor, PRIORITY));
      const int depth = Qv_Quiet_Int(owner, INTERNAL_OWNER_DEPTH);
      const int rank = Qv_Quiet_Int(owner, INTERNAL_RANK);
      Qv_Add_Inter_To_Window(interactor, window, priority, depth, rank, true, true);
    } else {
      Qv_Remove_Inter_From_Window(interactor, window);
    }
  }
  Qv_Window_Want_Moves(window, want_moves);
}

// Reorders the entry when the window is unchanged; otherwise takes it out of the old window's list
// and enters it in the new one, unless removing. When main_changed is true only main is meaningful
// and second and third may be -1; when it is false, main is ignored and looked up if needed.
void Qv_Inter_List_Change_Priority(const Qv_Object& interactor, const Qv_Object& owner,
                                   bool main_changed, bool removing, float main, int32_t second,
                                   int32_t third) {
  const Qv_Object new_window = Qv_Quiet_Object(owner, WINDOW);
  // Only an interactor without a valid WINDOW takes over the owner's; one already set is kept.
  if (!Qv_Quiet_Object(interactor, WINDOW).Valid()) {
    interactor.Set(WINDOW, new_window, create_or_set);
  }
  const Qv_Object old_window = Qv_Quiet_Object(interactor, INTERNAL_LAST_WINDOW);

  // INTERNAL_LAST_WINDOW is already right in this case, so only the sort keys of the entry change.
  if (!removing && old_window.Valid() && old_window == new_window) {
    Qv_Priority_List* list = Qv_Window_Inter_List(old_window);
    if (list == nullptr) return;
    const bool traced = Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES);
    if (main_changed) {
      if (traced) {
        std::cout << "Changing main priority of " << interactor << " to be " << main << " in "
                  << old_window << std::endl;
      }
      list->Change_Main_Priority(interactor, main);
    } else {
      if (traced) {
        std::cout << "Changing second/third priority of " << interactor << " to be (" << second
                  << "," << third << ") in " << old_window << std::endl;
      }
      list->Change_Second_Third_Priority(interactor, second, third);
    }
    return;
  }

  if (old_window.Valid()) {
    Trace_Removal(interactor, old_window);
    if (Qv_Priority_List* list = Qv_Window_Inter_List(old_window)) list->Remove(interactor);
  }
  if (!removing && new_window.Valid()) {
    if (main_changed) {
      // For an owner with depth 2 and rank 4, the -1 values of the priority formula become 2 and
      // 4. If the rank is not an integer yet, third stays -1 and the test below keeps the
      // interactor out.
      second = Integer_Or(owner, INTERNAL_OWNER_DEPTH, second);
      third = Integer_Or(owner, INTERNAL_RANK, third);
    } else {
      main = static_cast<float>(Qv_Quiet_Slot(interactor, PRIORITY));
    }
    // Entering is put off and no window is remembered. The reads in Integer_Or recorded
    // dependencies, so the priority formula can run again once the owner has its depth and rank.
    if (second == -1 || third == -1) {
      interactor.Set(INTERNAL_LAST_WINDOW, 0, create_or_set);
      return;
    }
    Qv_Add_Inter_To_Window(interactor, new_window, main, second, third, false, false);
    interactor.Set(INTERNAL_LAST_WINDOW, new_window, create_or_set);
    return;
  }
  // Reached when removing or when the owner has no valid window: the interactor is now in no owner
  // window's list, and the slot must say so.
  interactor.Set(INTERNAL_LAST_WINDOW, 0, create_or_set);
}

// Replaces the old multi-window registration by the one that value asks for. Without an owner
// nothing changes, not even INTERNAL_LAST_WINDOWS, so an earlier registration stays remembered.
void Qv_Inter_Update_Multi_Owners(const Qv_Object& interactor, const Qv_Object& owner,
                                  const Qv_Value& value) {
  if (!owner.Valid()) return;
  const Qv_Object window = Qv_Object_In(Read(owner, WINDOW));
  if (value.Is_Nonzero() && window.Valid()) Qv_Window_Want_Other_Window_Events(window);
  // Priority, depth and rank are read with dependencies, so a change in one of them also takes the
  // entries out and enters them again with the new keys.
  const float priority = static_cast<float>(Read(interactor, PRIORITY));
  const int depth = static_cast<int>(Read(owner, INTERNAL_OWNER_DEPTH));
  const int rank = static_cast<int>(Read(owner, INTERNAL_RANK));

  // A fresh interactor has no ~LAST_WINDOWS~ of its own (the slot is LOCAL):
  // it reads as the zero value and means no registration yet.
  const Qv_Value last = Qv_Quiet_Slot(interactor, INTERNAL_LAST_WINDOWS);
  // The old registration goes first, found by the remembered value, so that unchanged settings do
  // not leave the interactor registered under its old keys as well.
  if (Means_Every_Window(last)) {
    Qv_Remove_Inter_From_Global_List(interactor);
  } else if (Is_List_Value(last)) {
    Qv_Remove_Inter_From_Owner_Windows(interactor, Qv_Value_List(last), window);
  } else if (!Means_None(last) && last.Type() != Qv_ZERO_ID) {
    Qv_Report_Object_Error("Illegal Qv_LAST_WINDOWS in Interactor", interactor,
                           INTERNAL_LAST_WINDOWS);
  }

  // True or a nonzero integer enters the global list, a list enters the windows of its objects,
  // and false or 0 enters nothing.
  if (Means_Every_Window(value)) {
    Qv_Add_Inter_To_Global_List(interactor, priority, depth, rank);
  } else if (Is_List_Value(value)) {
    Qv_Add_Inter_To_Owner_Windows(interactor, Qv_Value_List(value), window, priority, depth,
                                  rank);
  } else if (!Means_None(value)) {
    Illegal_Multi_Owners(interactor, value);
  }
  // Stored last, once the lists match the value; the next update and the destroy demon undo
  // exactly what is remembered here.
  interactor.Set(INTERNAL_LAST_WINDOWS, value, create_or_set);
}
