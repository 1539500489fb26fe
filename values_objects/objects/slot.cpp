/*
 * Forwards the operations of a slot handle to the qv_objects functions that work on its record,
 * and steps through the record's constraint and dependant lists. The handle is only a pointer, so
 * const methods still change the record, and every handle on the same record sees the change.
 * Apart from the null test and comparison in the header, the methods need a handle that is not
 * null. An iterator stands before the first node until Move_Next is called, so that call must come
 * before Get.
 */
#include "values_objects/objects/slot.h"

#include "values_objects/objects/object_data.h"

using namespace qv_objects;

Qv_Object Qv_Slot::Owning_Object() const { return Qv_Object(record_->object); }
Qv_Slot_Key Qv_Slot::Key() const { return record_->key; }
const Qv_Value& Qv_Slot::Get() const { return record_->value; }
std::uint16_t Qv_Slot::Demon_Bits() const { return record_->demon_bits; }
void Qv_Slot::Set_Demon_Bits(std::uint16_t bits) const { record_->demon_bits = bits; }
Qv_Inherit_Rule Qv_Slot::Inherit_Rule() const { return record_->rule; }
std::uint16_t Qv_Slot::Type_Check() const { return record_->type_check; }
void Qv_Slot::Set_Type_Check(std::uint16_t index) const { record_->type_check = index; }
bool Qv_Slot::Is_Read_Only() const { return (record_->flags & Qv_Slot_Read_Only) != 0; }
bool Qv_Slot::Is_Inherited() const { return (record_->flags & Qv_Slot_Inherited) != 0; }

// The qualified name is needed here and below: a bare Validate would find this member instead of
// the function on records.
void Qv_Slot::Validate() const { qv_objects::Validate(record_); }
void Qv_Slot::Invalidate(Qv_Constraint* constraint) const { qv_objects::Invalidate(record_, constraint); }
void Qv_Slot::Store_Computed_Value(const Qv_Value& value, Qv_Constraint* cause) const {
  qv_objects::Store_Computed_Value(record_, value, cause);
}
void Qv_Slot::Note_Changed(Qv_Constraint* cause) const { qv_objects::Note_Changed(record_, cause); }
void Qv_Slot::Add_Constraint(Qv_Constraint* constraint) const { qv_objects::Add_Constraint(record_, constraint); }
void Qv_Slot::Remove_Constraint(Qv_Constraint_Node* node) const { qv_objects::Remove_Constraint(record_, node); }
Qv_Dependant_Node* Qv_Slot::Add_Dependency(Qv_Constraint* constraint) const {
  return qv_objects::Add_Dependency(record_, constraint);
}
void Qv_Slot::Remove_Dependency(Qv_Dependant_Node* node) const { qv_objects::Remove_Dependency(record_, node); }
void Qv_Slot::Remove_Constraint(Qv_Constraint* constraint) const {
  // The lookup gives null for a constraint not in the list, which turns the call into a no-op.
  if (Qv_Constraint_Node* node = Constraint_Node_Of(record_, constraint)) qv_objects::Remove_Constraint(record_, node);
}
void Qv_Slot::Remove_Dependency(Qv_Constraint* constraint) const {
  if (Qv_Dependant_Node* node = Dependant_Node_Of(record_, constraint)) qv_objects::Remove_Dependency(record_, node);
}

bool Qv_Slot::Queue_Demon(void (*procedure)(Qv_Slot slot), std::uint16_t bit) const {
  Qv_Object_Data* object = record_->object;
  if (object == nullptr || (record_->queued_demon_bits & bit) != 0) return false;
  if (!object->queue.Enqueue(procedure, bit, *this)) return false;
  // Marked only once the queue has accepted the entry, so a refused demon can be tried again. With
  // 0x1 already queued, bit 0x2 makes the record's mask 0x3, and a second request for 0x2 returns
  // false.
  record_->queued_demon_bits |= bit;
  object->queued_demon_bits |= bit;
  return true;
}

void Qv_Constraint_Iterator::Move_Next() {
  // A null current_ means both not started and past the end; started_ tells them apart, so moving
  // on after the end stays there instead of starting over.
  current_ = started_ ? (current_ != nullptr ? current_->next : nullptr) : slot_.Record()->constraints;
  started_ = true;
}

Qv_Constraint* Qv_Constraint_Iterator::Get() const { return current_ != nullptr ? current_->constraint : nullptr; }

void Qv_Dependency_Iterator::Move_Next() {
  current_ = started_ ? (current_ != nullptr ? current_->next : nullptr) : slot_.Record()->dependants;
  started_ = true;
  // Nodes removed meanwhile are passed over.
  while (current_ != nullptr && current_->constraint == qv_objects::Removed_Dependant()) current_ = current_->next;
}

Qv_Constraint* Qv_Dependency_Iterator::Get() const { return current_ != nullptr ? current_->constraint : nullptr; }
