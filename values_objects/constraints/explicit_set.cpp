/*
 * Gives a direct set of a slot the shape of a constraint, so that it can be passed as the cause of
 * a change. Only its type id and flags carry information: a receiver recognises it with Test or
 * Narrow and then reads the flags, while the rest of the interface gives empty answers.
 */
#include <ostream>

#include "values_objects/constraints/constraint.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/values/type_names.h"

Qv_ID_Tag Explicit_Set::Type_ID() {
  // The id is drawn on the first call and kept, so later comparisons in Test see the same number.
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Explicit_Set", Qv_METHOD_CLASS);
  return id;
}

// Null answers false, so Narrow stops the program on null as well as on another kind.
bool Explicit_Set::Test(const Qv_Constraint* constraint) {
  return constraint != nullptr && constraint->ID() == Type_ID();
}

Explicit_Set* Explicit_Set::Narrow(Qv_Constraint* constraint) {
  if (!Test(constraint)) Qv_Fatal_Error("Constraint narrowed to Explicit_Set type is not an Explicit_Set.");
  return static_cast<Explicit_Set*>(constraint);
}

const char* Explicit_Set::Name() const { return Qv_Find_Item_Name(this); }

void Explicit_Set::Print(std::ostream& out) const { out << "**EXPLICIT SET**"; }

// An explicit set computes nothing, watches nothing and never enters a list.
Qv_ID_Tag Explicit_Set::ID() const { return Type_ID(); }
// Frees nothing: the storage stays with whoever made the object.
void Explicit_Set::Destroy() {}
// The false answer means no value; both output arguments stay untouched.
bool Explicit_Set::Get(Qv_Slot, Qv_Value&, bool&) { return false; }
void Explicit_Set::Invalidated(Qv_Slot, Qv_Constraint*) {}
void Explicit_Set::Changed_In_Place(Qv_Slot, Qv_Constraint*) {}
void Explicit_Set::Changed(Qv_Slot, Qv_Constraint*, const Qv_Value&, const Qv_Value&) {}
void Explicit_Set::Slot_Event(const bool&, Qv_Slot) {}
Qv_Constraint* Explicit_Set::Get_Prototype() { return nullptr; }
bool Explicit_Set::Is_Instance_Of(Qv_Constraint*) { return false; }
// Null declines the place in the list, here and for dependencies.
Qv_Constraint* Explicit_Set::Constraint_Added(Qv_Slot) { return nullptr; }
Qv_Constraint* Explicit_Set::Dependency_Added(Qv_Slot) { return nullptr; }
void Explicit_Set::Constraint_Removed(Qv_Slot) {}
void Explicit_Set::Dependency_Removed(Qv_Slot) {}
bool Explicit_Set::Is_Overridden_By(Qv_Slot, Qv_Constraint*) { return false; }
Qv_Constraint* Explicit_Set::Create_Instance(Qv_Slot, Qv_Slot) { return nullptr; }
Qv_Constraint* Explicit_Set::Copy(Qv_Slot, Qv_Slot) { return nullptr; }
const char* Explicit_Set::Get_Name() { return "**EXPLICIT SET**"; }
