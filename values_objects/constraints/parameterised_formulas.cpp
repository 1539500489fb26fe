#include "values_objects/constraints/parameterised_formulas.h"

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/values/type_names.h"

namespace {

// The ids of the parameter stores, handed out together in this order. The
// last four names have ids of their own but no data.
struct Store_Type_IDs {
  Qv_ID_Tag key_store = Qv_Get_Unique_ID_Tag("Key_Store", Qv_COUNTED_WRAPPER);
  Qv_ID_Tag part_key_store = Qv_Get_Unique_ID_Tag("Part_Key_Store", Qv_COUNTED_WRAPPER);
  Qv_ID_Tag object_key_store = Qv_Get_Unique_ID_Tag("Object_Key_Store", Qv_COUNTED_WRAPPER);
  Qv_ID_Tag key_offset_store = Qv_Get_Unique_ID_Tag("Key_Offset_Store", Qv_COUNTED_WRAPPER);
  Qv_ID_Tag part_key_offset_store = Qv_Get_Unique_ID_Tag("Part_Key_Offset_Store", Qv_COUNTED_WRAPPER);
  Qv_ID_Tag object_key_offset_store = Qv_Get_Unique_ID_Tag("Object_Key_Offset_Store", Qv_COUNTED_WRAPPER);
};

const Store_Type_IDs& Store_IDs() {
  static const Store_Type_IDs ids;
  return ids;
}

// The running formula's parameters as a value holding the reference the
// context gave, so that it is released after the read; null outside a
// formula's run (its context has no data).
template <typename Store>
const Store* Stored(const Qv_Value& parameters) {
  return static_cast<const Store*>(parameters.Counted_Data());
}

Qv_Value same_as(const Qv_Object& self) {
  Qv_Value parameters(Qv_Current_Context->Get_Data());
  const Key_Store* key = Stored<Key_Store>(parameters);
  if (key == nullptr) return Qv_No_Value;
  return self.Get(key->Key());
}

Qv_Value from_owner(const Qv_Object& self) {
  Qv_Value parameters(Qv_Current_Context->Get_Data());
  const Key_Store* key = Stored<Key_Store>(parameters);
  if (key == nullptr) return Qv_No_Value;
  Qv_Object owner = self.Get_Slot_Object(OWNER);
  if (!owner.Valid()) return Qv_Zero_Value;
  return owner.Get(key->Key());
}

Qv_Value from_part(const Qv_Object& self) {
  Qv_Value parameters(Qv_Current_Context->Get_Data());
  const Part_Key_Store* keys = Stored<Part_Key_Store>(parameters);
  if (keys == nullptr) return Qv_No_Value;
  // Without the part, the Get on the null object marks the run invalid.
  return self.Get_Slot_Object(keys->Part_Key()).Get(keys->Key());
}

Qv_Formula Made_Formula(Qv_Formula::Value_Procedure* procedure, const char* name, Qv_Wrapper* parameters) {
  Qv_Formula formula(procedure, name);
  formula.Set_Data(parameters);
  return formula;
}

}  // namespace

Qv_ID_Tag Key_Store::Key_Store_Type_ID() { return Store_IDs().key_store; }

bool Key_Store::Equals(const Qv_Wrapper& other) const {
  if (&other == this) return true;
  if (other.Type_ID() != Key_Store_Type_ID()) return false;
  return static_cast<const Key_Store&>(other).key_ == key_;
}

Qv_ID_Tag Part_Key_Store::Part_Key_Store_Type_ID() { return Store_IDs().part_key_store; }

bool Part_Key_Store::Equals(const Qv_Wrapper& other) const {
  if (&other == this) return true;
  if (other.Type_ID() != Part_Key_Store_Type_ID()) return false;
  const auto& keys = static_cast<const Part_Key_Store&>(other);
  return keys.part_key_ == part_key_ && keys.key_ == key_;
}

Qv_Formula Qv_Same_As(Qv_Slot_Key key) { return Made_Formula(same_as, "Qv_Same_As", new Key_Store(key)); }

Qv_Formula Qv_From_Owner(Qv_Slot_Key key) {
  return Made_Formula(from_owner, "Qv_From_Owner", new Key_Store(key));
}

Qv_Formula Qv_From_Part(Qv_Slot_Key part_key, Qv_Slot_Key key) {
  return Made_Formula(from_part, "Qv_From_Part", new Part_Key_Store(part_key, key));
}
