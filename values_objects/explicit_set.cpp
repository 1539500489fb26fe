/*
 * Gives a constraint class its run-time identity and checked downcast. The id tag is requested
 * once and cached; Test compares a constraint's tag with it, and Narrow runs Test before casting,
 * so null stops the program as a foreign type does.
 */
#include <ostream>

#include "values_objects/constraint.h"
#include "values_objects/fatal_error.h"
#include "values_objects/item_registry.h"
#include "values_objects/type_names.h"

Qv_ID_Tag Explicit_Set::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Explicit_Set", Qv_METHOD_CLASS);
  return id;
}

bool Explicit_Set::Test(const Qv_Constraint* constraint) {
  return constraint != nullptr && constraint->ID() == Type_ID();
}

Explicit_Set* Explicit_Set::Narrow(Qv_Constraint* constraint) {
  if (!Test(constraint)) Qv_Fatal_Error("Constraint narrowed to Explicit_Set type is not an Explicit_Set.");
  return static_cast<Explicit_Set*>(constraint);
}

const char* Explicit_Set::Name() const { return Qv_Find_Item_Name(this); }

void Explicit_Set::Print(std::ostream& out) const { out << "**EXPLICIT SET**"; }
