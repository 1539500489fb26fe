// The default constraint context: reads and writes that work on the slots
// directly. In a file of its own, so that the compiler does not guess its
// bodies at the calls through the context interface, which formulas and
// webs take while they run.
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

const Qv_Value& Qv_Constraint_Context::Read(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  const Qv_Value& value = Get(object, key, flags);
  if (Qv_Is_Error_ID(value.Type())) [[unlikely]] return Raise_Error(value, object, key, flags, nullptr);
  return value;
}

Qv_ID_Tag Qv_Default_Constraint_Context::ID() const { return 0; }

const Qv_Value& Qv_Default_Constraint_Context::Get(const Qv_Object& object, Qv_Slot_Key key, int) {
  return Read_Visible(Data_Of(object), key);
}

void Qv_Default_Constraint_Context::Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value,
                                        int flags) {
  // The value may live in a slot that the set changes.
  Qv_Value stored(value);
  Value_Set(Data_Of(object), key, stored, flags);
}

void Qv_Default_Constraint_Context::Note_Changed(const Qv_Object& object, Qv_Slot_Key key) {
  Qv_Slot_Record* record = Visible_Record(Data_Of(object), key);
  if (record == nullptr) Qv_Report_Slot_Error("Slot does not exist", object, key);
  qv_objects::Note_Changed(record, nullptr);
}

void Qv_Default_Constraint_Context::Note_Unchanged(const Qv_Object&, Qv_Slot_Key) {}

const Qv_Value& Qv_Default_Constraint_Context::Raise_Error(const Qv_Value& error, const Qv_Object& object,
                                                           Qv_Slot_Key key, int flags, const char* message) {
  if ((flags & Qv_Get_Errors_As_Values) != 0) {
    return (flags & Qv_Get_Errors_As_Zero) != 0 ? Qv_Zero_Value : error;
  }
  if (message == nullptr) {
    switch (error.Type()) {
      case Qv_INVALID_FORMULA_ERROR_ID: message = "Formula in slot is uninitialized"; break;
      case Qv_MISSING_SLOT_ERROR_ID: message = "Slot does not exist"; break;
      case Qv_GET_ON_NULL_OBJECT_ERROR_ID: message = "Get called on NULL object"; break;
      default: message = "unknown slot error"; break;
    }
  }
  Qv_Report_Slot_Error(message, object, key);
}

void Qv_Default_Constraint_Context::Set_Data(Qv_Wrapper*) {}

Qv_Default_Constraint_Context Qv_Default_Context;
Qv_Constraint_Context* Qv_Current_Context = &Qv_Default_Context;
