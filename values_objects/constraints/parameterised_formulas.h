// Formulas made at run time that copy the value of another slot: of the
// same object (Qv_Same_As), of the owner (Qv_From_Owner) or of a part
// (Qv_From_Part). Their slot keys travel as the formula's attached data, so
// one procedure serves every key and instances and copies share the keys.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/wrapper.h"

// One slot key, the parameter of Qv_Same_As and Qv_From_Owner.
class Key_Store final : public Qv_Wrapper {
 public:
  explicit Key_Store(Qv_Slot_Key key) : key_(key) {}
  static Qv_ID_Tag Key_Store_Type_ID();
  Qv_Slot_Key Key() const { return key_; }

  Qv_ID_Tag Type_ID() const override { return Key_Store_Type_ID(); }
  // Equal to Key_Store data holding the same key.
  bool Equals(const Qv_Wrapper& other) const override;

 protected:
  Qv_Wrapper* Copy() const override { return new Key_Store(key_); }

 private:
  Qv_Slot_Key key_;
};

// A part key and a slot key, the parameters of Qv_From_Part.
class Part_Key_Store final : public Qv_Wrapper {
 public:
  Part_Key_Store(Qv_Slot_Key part_key, Qv_Slot_Key key) : part_key_(part_key), key_(key) {}
  static Qv_ID_Tag Part_Key_Store_Type_ID();
  Qv_Slot_Key Part_Key() const { return part_key_; }
  Qv_Slot_Key Key() const { return key_; }

  Qv_ID_Tag Type_ID() const override { return Part_Key_Store_Type_ID(); }
  // Equal to Part_Key_Store data holding the same two keys.
  bool Equals(const Qv_Wrapper& other) const override;

 protected:
  Qv_Wrapper* Copy() const override { return new Part_Key_Store(part_key_, key_); }

 private:
  Qv_Slot_Key part_key_;
  Qv_Slot_Key key_;
};

// The value of the key in the same object (name "Qv_Same_As").
Qv_Formula Qv_Same_As(Qv_Slot_Key key);
// The value of the key in the owner; the ZERO value while there is no owner
// (name "Qv_From_Owner").
Qv_Formula Qv_From_Owner(Qv_Slot_Key key);
// The value of the key in the part held under part_key; without such a part
// the slot gets Invalid_Formula_Error (name "Qv_From_Part").
Qv_Formula Qv_From_Part(Qv_Slot_Key part_key, Qv_Slot_Key key);
