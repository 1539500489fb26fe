/*
 * Computes the VALUE of a choice from its interim object and keeps the SELECTED marks in step with
 * it. Qv_Choice_Set_Value saves the old VALUE, then branches on its type: one function applies the
 * HOW_SET rule over a single object, another over a list. Both write marks through a Marker, which
 * drops them when marking is switched off, so VALUE comes out the same either way. OLD_VALUE must
 * be saved before the rule runs, since the rule overwrites VALUE.
 */
#include "interactors/choice/choice_value.h"

#include <iostream>

#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The interactor writing the marks of a choice, for the trace lines.
struct Marker {
  // Held by reference, so a Marker must not outlive the call that made it.
  const Qv_Object& interactor;
  bool set_selected;

  void Select(const Qv_Object& object, bool on) const {
    if (set_selected) Qv_Choice_Mark(object, SELECTED, on, interactor);
  }
  void Deselect_Items(const Qv_Value_List& list, const Qv_Object& kept) const {
    // Walking moves the list's current position, so the walk uses its own list value and leaves
    // the caller's constant list alone.
    Qv_Value_List walk(list);
    for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
      const Qv_Value& item = walk.Get();
      // Items that are not objects carry no mark and are passed over.
      if (!Qv_Object::Value_Is_Object(item)) continue;
      const Qv_Object object(item);
      if (object != kept) Select(object, false);
    }
  }
};

// True with the list current on the first item equal to the object.
bool Find_From_Head(Qv_Value_List& list, const Qv_Object& object) {
  if (list.Length() == 0) return false;
  list.Move_Nth(-1);
  return list.Find(static_cast<Qv_Value>(object));
}

// Never returns, so Qv_Choice_Set_Value leaves VALUE and OLD_VALUE unwritten in this case.
[[noreturn]] void Bad_Value_Type(const Qv_Object& interactor, const Qv_Value& value) {
  std::cerr << "** Quarvel Error: Bad type ";
  Qv_Print_Type_Name(std::cerr, value.Type());
  std::cerr << " in VALUE of inter " << interactor << " = " << value << std::endl;
  Qv_Fatal_Error();
}

[[noreturn]] void Illegal_How_Set(Qv_Choice_How_Set how) {
  std::cerr << "** Quarvel Error: Illegal how_set ";
  Qv_Print_How_Set(std::cerr, how);
  std::cerr << std::endl;
  Qv_Fatal_Error();
}

// The list comes by value and is edited here before it is stored. From a list of A and B, choosing
// B leaves A; choosing A next empties it.
void Toggle_In_List(const Qv_Object& interactor, const Marker& marker, Qv_Value_List list,
                    const Qv_Object& chosen) {
  if (!chosen.Valid()) return;
  if (Find_From_Head(list, chosen)) {
    marker.Select(chosen, false);
    // Deletes the current item, which is the one Find_From_Head has just stopped on.
    list.Delete();
    if (list.Length() == 0) {
      interactor.Set(VALUE, Qv_No_Value_List);
      return;
    }
  } else {
    list.Add(static_cast<Qv_Value>(chosen));
    marker.Select(chosen, true);
  }
  interactor.Set(VALUE, list);
}

// Handles a list toggle when VALUE still holds a single object. Old A and chosen B give a list of
// both, and only B is marked because A already was. Old A and chosen A give no list at all. A null
// chosen object leaves a list of just A.
void Toggle_Into_List(const Qv_Object& interactor, const Marker& marker, const Qv_Object& old,
                      const Qv_Object& chosen) {
  if (old == chosen) {
    marker.Select(old, false);
    interactor.Set(VALUE, Qv_No_Value_List);
    return;
  }
  Qv_Value_List list;
  if (old.Valid()) list.Add(static_cast<Qv_Value>(old));
  if (chosen.Valid()) {
    list.Add(static_cast<Qv_Value>(chosen));
    marker.Select(chosen, true);
  }
  interactor.Set(VALUE, list);
}

void Choose_Over_Object(const Qv_Object& interactor, const Marker& marker, Qv_Choice_How_Set how,
                        const Qv_Object& old, const Qv_Object& chosen) {
  switch (how) {
    case Qv_CHOICE_SET:
      // Deselecting comes first, so choosing the same object again ends with it selected.
      marker.Select(old, false);
      marker.Select(chosen, true);
      interactor.Set(VALUE, chosen);
      return;
    case Qv_CHOICE_CLEAR:
      marker.Select(old, false);
      interactor.Set(VALUE, Qv_Object());
      return;
    case Qv_CHOICE_TOGGLE:
      marker.Select(old, false);
      if (old == chosen) {
        interactor.Set(VALUE, Qv_Object());
      } else {
        marker.Select(chosen, true);
        interactor.Set(VALUE, chosen);
      }
      return;
    case Qv_CHOICE_LIST_TOGGLE:
      Toggle_Into_List(interactor, marker, old, chosen);
      return;
  }
  // Reached only with a value outside the four rules, as each case above returns.
  Illegal_How_Set(how);
}

void Choose_Over_List(const Qv_Object& interactor, const Marker& marker, Qv_Choice_How_Set how,
                      const Qv_Value_List& old, Qv_Object chosen) {
  switch (how) {
    case Qv_CHOICE_LIST_TOGGLE:
      Toggle_In_List(interactor, marker, old, chosen);
      return;
    case Qv_CHOICE_CLEAR:
      // With a null object as the one to keep, Deselect_Items unmarks each object in the list and
      // VALUE becomes null.
      chosen = Qv_Object();
      break;
    case Qv_CHOICE_SET:
    // Over a list, toggle acts as set and does not ask whether the object was listed. With A and B
    // in the list, choosing A keeps A marked, unmarks B and makes VALUE the single object A.
    case Qv_CHOICE_TOGGLE:
      marker.Select(chosen, true);
      break;
    default:
      Illegal_How_Set(how);
  }
  marker.Deselect_Items(old, chosen);
  interactor.Set(VALUE, chosen);
}

}  // namespace

void Qv_Choice_Mark(const Qv_Object& object, Qv_Slot_Key mark, bool on,
                    const Qv_Object& traced_interactor) {
  if (!object.Valid()) return;
  if (traced_interactor.Valid() && Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Object " << traced_interactor << " setting "
              << (mark == SELECTED ? "Qv_SELECTED" : "Qv_INTERIM_SELECTED") << " of " << object
              << " to " << (on ? "true\n" : "false\n");
  }
  object.Set(mark, on, create_or_set);
}

void Qv_Choice_Set_Value(const Qv_Object& interactor, bool set_selected) {
  const Qv_Object chosen(interactor.Get(INTERIM_VALUE, missing_as_zero));
  const Qv_Choice_How_Set how =
      Qv_Enum_Holder<Qv_Choice_How_Set_Type>(interactor.Get(HOW_SET, missing_as_zero));
  const Qv_Value old = interactor.Get(VALUE, missing_as_zero);
  const Marker marker{interactor, set_selected};
  if (old.Type() == Qv_OBJECT_ID) {
    interactor.Set(OLD_VALUE, old, create_or_set);
    Choose_Over_Object(interactor, marker, how, Qv_Object(old), chosen);
  } else if (Qv_Value_List::Is_List(old) || !old.Is_Nonzero()) {
    // A zero VALUE becomes an empty list, so the list rules also serve the very first choice:
    // nothing is deselected, and a list toggle on A gives a list of A.
    const Qv_Value_List old_list = Qv_Value_List::Is_List(old) ? Qv_Value_List(old) : Qv_Value_List();
    interactor.Set(OLD_VALUE, old_list, create_or_set);
    Choose_Over_List(interactor, marker, how, old_list, chosen);
  } else {
    Bad_Value_Type(interactor, old);
  }
}
