/*
 * Chooses which listed group should own a dragged object and re-parents the object when that group
 * is not its owner already. Search does the choosing from the interactor's WINDOW, INTERIM_X and
 * INTERIM_Y, so these must be current before a call that searches. The public functions add the
 * special cases for screen-owned objects, absent lists and candidates inside the object, and then
 * move the object or only report the choice.
 */
#include "interactors/placement/multi_owners.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"

namespace {

bool Is_Nonempty_List(const Qv_Value& value) {
  return Qv_Value_List::Is_List(value) && Qv_Value_List(value).Length() > 0;
}

Qv_Object Entry_Object(const Qv_Value_List& list, int n) {
  return Qv_Object_In(list.Get_Nth(n));
}

// Whether the pointer, at (x, y) in the window's coordinates, is over the
// entry as the search counts it.
bool Is_Candidate(const Qv_Object& entry, const Qv_Object& window, int x, int y) {
  // Validity is checked first because an entry that yields no object cannot be asked the questions
  // that follow. The hit test must answer the entry itself, so a point where it answers something
  // else does not count.
  return entry.Valid() && entry.Contained_In(window) &&
         Qv_Point_Inside_Owners(entry, x, y, window) &&
         Qv_Hit_Test_Object(entry, x, y, window) == entry;
}

// The index of the best candidate of the search, or -1. The candidate tests
// are made on the entries of `tested`; a later candidate replaces the best
// when its entry of `nesting` lies inside the best one's.
int Search(const Qv_Object& interactor, const Qv_Value_List& tested,
           const Qv_Value_List& nesting) {
  const Qv_Object window = interactor.Get(WINDOW);
  const int x = interactor.Get(INTERIM_X);
  const int y = interactor.Get(INTERIM_Y);
  // The lists are read in parallel by index, so entries beyond the shorter one are ignored: with 3
  // tested and 2 nesting entries, only indexes 0 and 1 are looked at.
  const int count = tested.Length() < nesting.Length() ? tested.Length() : nesting.Length();
  int best = -1;
  for (int n = 0; n < count; ++n) {
    if (!Is_Candidate(Entry_Object(tested, n), window, x, y)) continue;
    // A later candidate wins only by lying inside the current best. With candidates A, B inside A,
    // and then C outside B, the best goes from A to B and stays there.
    if (best < 0 || Entry_Object(nesting, n).Contained_In(Entry_Object(nesting, best))) best = n;
  }
  return best;
}

Qv_Object Best_Owner(const Qv_Object& interactor, const Qv_Value_List& owners) {
  // The same list serves both roles, so the groups under the pointer are also the ones compared
  // for nesting.
  const int best = Search(interactor, owners, owners);
  return best < 0 ? Qv_Object() : Entry_Object(owners, best);
}

// Callers make sure that the new owner differs from the current one, so an object is not taken out
// and put back into the same owner.
void Move_Into(const Qv_Object& object, const Qv_Object& new_owner) {
  object.Detach_From_Owner();
  new_owner.Add_Part(object);
}

}  // namespace

bool Qv_Multi_Window_Move_Object(const Qv_Object& object, const Qv_Object& interactor,
                                 Qv_Object& new_owner) {
  new_owner = Qv_Object();
  const Qv_Object owner = object.Get_Owner_Object();
  const Qv_Value& owners = Qv_Quiet_Slot(interactor, MULTI_OWNERS);
  // An empty list passes this test, finds no candidate and so answers false, whereas
  // Qv_Multi_Window_Owner answers the current owner for it.
  if (Qv_Is_Screen(owner) || !Qv_Value_List::Is_List(owners)) return true;
  const Qv_Object candidate = Best_Owner(interactor, Qv_Value_List(owners));
  // Adding the object to itself or to one of its own parts would close a loop in the ownership
  // tree.
  if (!candidate.Valid() || candidate.Contained_In(object)) return false;
  new_owner = candidate;
  if (candidate != owner) {
    if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
      std::cout << "Inter " << interactor << " moving object " << object << " to new owner "
                << candidate << " because mouse moved from prev owner " << owner << std::endl;
    }
    Move_Into(object, candidate);
  }
  return true;
}

bool Qv_Multi_Window_Move_Object(const Qv_Object& object, const Qv_Object& interactor) {
  Qv_Object new_owner;
  return Qv_Multi_Window_Move_Object(object, interactor, new_owner);
}

Qv_Object Qv_Multi_Window_Feedback_Owner(const Qv_Object& feedback, const Qv_Object& interactor) {
  const Qv_Object owner = feedback.Get_Owner_Object();
  if (Qv_Is_Screen(owner)) return Qv_Object();
  const Qv_Value& feedback_owners = Qv_Quiet_Slot(interactor, MULTI_FEEDBACK_OWNERS);
  if (!feedback_owners.Is_Nonzero()) {
    Qv_Object new_owner;
    // The answer can be dropped because the out owner stays null whenever no candidate was
    // accepted.
    Qv_Multi_Window_Move_Object(feedback, interactor, new_owner);
    return new_owner;
  }
  if (!Qv_Value_List::Is_List(feedback_owners)) {
    std::cerr << "** Quarvel_Error: " << "Qv_MULTI_FEEDBACK_OWNERS slot of " << interactor
              << " must be list of objects but is " << feedback_owners << std::endl;
    Qv_Abort_On_Object(interactor, MULTI_FEEDBACK_OWNERS);
  }
  const Qv_Value& owners = Qv_Quiet_Slot(interactor, MULTI_OWNERS);
  if (!Is_Nonempty_List(owners)) return Qv_Object();
  const Qv_Value_List tested(feedback_owners);
  // The index links the lists: with feedback owners F0, F1 and owners G0, G1, where G1 lies inside
  // G0, a pointer over both F0 and F1 picks F1, even if F1 is not inside F0.
  const int best = Search(interactor, tested, Qv_Value_List(owners));
  if (best < 0) {
    if (Qv_Trace_Is_On_For(interactor)) {
      std::cout << "Inter " << interactor << " moved object over window "
                << Qv_Quiet_Object(interactor, WINDOW)
                << " but ignored because not in MULTI_* list" << std::endl;
    }
    return Qv_Object();
  }
  const Qv_Object chosen = Entry_Object(tested, best);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "Inter " << interactor << " moving feedback object " << feedback
              << " to new owner " << chosen << " because mouse moved from prev owner " << owner
              << " to " << chosen << std::endl;
  }
  if (chosen != owner) Move_Into(feedback, chosen);
  return chosen;
}

Qv_Object Qv_Multi_Window_Owner(const Qv_Object& object, const Qv_Object& interactor) {
  const Qv_Object owner = object.Get_Owner_Object();
  const Qv_Value& owners = Qv_Quiet_Slot(interactor, MULTI_OWNERS);
  if (Qv_Is_Screen(owner) || !Is_Nonempty_List(owners)) return owner;
  const Qv_Object candidate = Best_Owner(interactor, Qv_Value_List(owners));
  // A candidate that is already the owner skips the containment test, since staying put changes
  // nothing. A null candidate falls through and is returned as the answer for no owner.
  if (candidate.Valid() && candidate != owner && candidate.Contained_In(object)) return Qv_Object();
  return candidate;
}

bool Qv_Move_Object_To_Location_Owner(const Qv_Object& object, const Qv_Inter_Location& location) {
  const Qv_Object reference = location.Get_Ref_Obj();
  const Qv_Object owner = object.Get_Owner_Object();
  // A location without a reference names no owner to move to, so the object stays where it is.
  if (reference == owner || !reference.Valid()) return false;
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "Moving object " << object << " to new owner " << reference << " from " << owner
              << std::endl;
  }
  Move_Into(object, reference);
  return true;
}
