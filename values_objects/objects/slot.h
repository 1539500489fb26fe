// Qv_Slot: a plain (uncounted) handle on one slot record, given to
// constraints, demons and hooks; and the slot-change hook.
#pragma once

#include <cstdint>

#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

struct Qv_Constraint_Node;
struct Qv_Dependant_Node;

class Qv_Slot {
 public:
  Qv_Slot() = default;
  explicit Qv_Slot(Qv_Slot_Record* record) : record_(record) {}

  Qv_Slot_Record* Record() const { return record_; }
  bool Is_Null() const { return record_ == nullptr; }
  bool operator==(const Qv_Slot& other) const { return record_ == other.record_; }

  // The object that holds the record (null once that object is destroyed).
  Qv_Object Owning_Object() const;
  Qv_Slot_Key Key() const;
  const Qv_Value& Get() const;
  const Qv_Value& Get_Value() const { return Get(); }
  std::uint16_t Demon_Bits() const;
  void Set_Demon_Bits(std::uint16_t bits) const;
  Qv_Inherit_Rule Inherit_Rule() const;
  // Changes the rule and brings the records of existing instances in line.
  void Change_Inherit_Rule(Qv_Inherit_Rule rule) const;
  std::uint16_t Type_Check() const;
  void Set_Type_Check(std::uint16_t index) const;
  bool Is_Read_Only() const;
  bool Is_Inherited() const;

  // Operations for constraints.
  // Asks the constraints that reported the slot invalid for a value.
  void Validate() const;
  // The constraint reports the slot invalid.
  void Invalidate(Qv_Constraint* constraint) const;
  // Stores a value a running constraint computed for this slot.
  void Store_Computed_Value(const Qv_Value& value, Qv_Constraint* cause) const;
  // The slot's wrapper was changed in place.
  void Note_Changed(Qv_Constraint* cause) const;
  void Add_Constraint(Qv_Constraint* constraint) const;
  void Remove_Constraint(Qv_Constraint_Node* node) const;
  // Returns the node that now holds the dependant, or null when it declined.
  Qv_Dependant_Node* Add_Dependency(Qv_Constraint* constraint) const;
  void Remove_Dependency(Qv_Dependant_Node* node) const;
  // The same for a constraint that knows only itself: nothing when the
  // slot's list does not hold it.
  void Remove_Constraint(Qv_Constraint* constraint) const;
  void Remove_Dependency(Qv_Constraint* constraint) const;
  // Queues the demon with this slot on the owning object's demon queue under
  // the bit, unless the bit is queued for the slot already; a record freed
  // before the queue runs takes its entry with it. Returns whether it was
  // queued.
  bool Queue_Demon(void (*procedure)(Qv_Slot slot), std::uint16_t bit) const;

 private:
  Qv_Slot_Record* record_ = nullptr;
};

// Reasons passed to the slot-change hook; Qv_Slot_Passed_Down is added while
// a change is passed to inheriting instances.
enum Qv_Slot_Change_Reason : int {
  Qv_Slot_Was_Set = 1,
  Qv_Slot_Changed_In_Place = 2,
  Qv_Slot_Was_Validated = 3,
  Qv_Slot_Record_Freed = 4,
  Qv_Slot_Passed_Down = 0x80,
};

// Called after a slot changes (null by default).
using Qv_Slot_Change_Hook_Procedure = void (*)(Qv_Slot slot, int reason);
extern Qv_Slot_Change_Hook_Procedure Qv_Slot_Change_Hook;

// Walks the constraints of a slot, newest first.
class Qv_Constraint_Iterator {
 public:
  explicit Qv_Constraint_Iterator(Qv_Slot slot) : slot_(slot) {}
  // The first node when not started, else the next.
  void Move_Next();
  // The current constraint, or null past the end.
  Qv_Constraint* Get() const;

 private:
  Qv_Slot slot_;
  Qv_Constraint_Node* current_ = nullptr;
  bool started_ = false;
};

// Walks the dependants of a slot, newest first.
class Qv_Dependency_Iterator {
 public:
  explicit Qv_Dependency_Iterator(Qv_Slot slot) : slot_(slot) {}
  void Move_Next();
  Qv_Constraint* Get() const;

 private:
  Qv_Slot slot_;
  Qv_Dependant_Node* current_ = nullptr;
  bool started_ = false;
};
