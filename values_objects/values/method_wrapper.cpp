/*
 * Registers procedures by name, prints them by that name and finds them again, so a method can be
 * written as text and read back.
 */
#include "values_objects/values/method_wrapper.h"

#include <ostream>

#include "values_objects/support/item_registry.h"

Qv_Method_Wrapper::Qv_Method_Wrapper(const Qv_ID_Tag& type_id, Qv_Generic_Procedure* procedure,
                                     const char* name)
    : procedure_(procedure), type_id_(&type_id) {
  Qv_Register_Item_Name(Registry_Key(), name);
}

void Qv_Method_Wrapper::Print(std::ostream& stream) const {
  if (const char* name = Name()) {
    stream << name;
  } else {
    // Without a registered name, the procedure's address is printed as a raw payload together with
    // the type id.
    Qv_Print_Raw_Payload(stream, reinterpret_cast<uintptr_t>(procedure_), Type_ID());
  }
}

Qv_Value Qv_Method_Wrapper::Value_From_Name(const char* name) const {
  auto* item = static_cast<Qv_Tagged_Item*>(Qv_Find_Named_Item(name));
  // An item of another kind fails the dynamic_cast, and so does a null result for an unknown name;
  // both end in Qv_No_Value.
  if (auto* method = dynamic_cast<Qv_Method_Wrapper*>(item)) return Qv_Value(method);
  return Qv_No_Value;
}

void Qv_Invalid_Method() { Qv_Fatal_Error("** Invalid Method (with procedure ptr = 0) called."); }
