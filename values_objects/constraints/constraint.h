// Qv_Constraint: the interface of everything that computes or watches slot
// values (formulas, webs, animations), and Explicit_Set, which stands for a
// direct set of a slot towards the constraints already in it.
//
// A constraint sits in the constraint list of the slots it computes and in
// the dependant list of the slots it reads; the slot machinery talks to it
// only through these operations.
#pragma once

#include <iosfwd>

#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"

class Qv_Constraint {
 public:
  virtual ~Qv_Constraint() = default;

  // The kind's type id: a unique id of the method class (base 0x3000).
  virtual Qv_ID_Tag ID() const = 0;
  // The registered name, or null.
  virtual const char* Name() const = 0;
  virtual void Print(std::ostream& out) const = 0;
  virtual void Destroy() = 0;

  // Asked by validation for the slot's new value. True means that value
  // holds it, or, with changed_in_place set, that the slot's own wrapper was
  // changed in place; false means no value now.
  virtual bool Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) = 0;
  // Notices about a slot this constraint depends on; cause is the constraint
  // or explicit set behind the change, or null.
  virtual void Invalidated(Qv_Slot slot, Qv_Constraint* cause) = 0;
  virtual void Changed_In_Place(Qv_Slot slot, Qv_Constraint* cause) = 0;
  virtual void Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value,
                       const Qv_Value& new_value) = 0;
  // The slot changed its inherited state (false: it stopped being inherited).
  virtual void Slot_Event(const bool& inherited, Qv_Slot slot) = 0;

  // The constraint this one was made from for an instance or copy, or null.
  virtual Qv_Constraint* Get_Prototype() = 0;
  // True when other is this constraint or one it descends from.
  virtual bool Is_Instance_Of(Qv_Constraint* other) = 0;

  // The constraint was put into the slot's constraint (or dependant) list;
  // the answer is what the list holds, null declines.
  virtual Qv_Constraint* Constraint_Added(Qv_Slot slot) = 0;
  virtual Qv_Constraint* Dependency_Added(Qv_Slot slot) = 0;
  virtual void Constraint_Removed(Qv_Slot slot) = 0;
  virtual void Dependency_Removed(Qv_Slot slot) = 0;
  // Asked when other (an explicit set or another constraint) comes into the
  // slot; true removes this constraint from the slot.
  virtual bool Is_Overridden_By(Qv_Slot slot, Qv_Constraint* other) = 0;

  // The constraint for an instance's slot, or null.
  virtual Qv_Constraint* Create_Instance(Qv_Slot prototype_slot, Qv_Slot instance_slot) = 0;
  // The constraint for a copy's slot, or null.
  virtual Qv_Constraint* Copy(Qv_Slot old_slot, Qv_Slot new_slot) = 0;
  // The name shown for the constraint.
  virtual const char* Get_Name() = 0;

  // True for formula constraints, whose notices and validation the slot
  // machinery calls directly instead of through this interface.
  bool Is_Formula() const { return is_formula_; }

 protected:
  Qv_Constraint() = default;
  explicit Qv_Constraint(bool is_formula) : is_formula_(is_formula) {}
  Qv_Constraint(const Qv_Constraint&) = default;
  Qv_Constraint& operator=(const Qv_Constraint&) = default;

 private:
  bool is_formula_ = false;
};

// A direct set of a slot, shown to the constraints already in the slot as
// the cause of the change. It only carries the set flags and never enters a
// list.
class Explicit_Set final : public Qv_Constraint {
 public:
  explicit Explicit_Set(int set_flags) : set_flags_(set_flags) {}

  static Qv_ID_Tag Type_ID();
  static bool Test(const Qv_Constraint* constraint);
  // Stops the program when the constraint is of another kind.
  static Explicit_Set* Narrow(Qv_Constraint* constraint);
  int Set_Flags() const { return set_flags_; }

  // Defined out of line like the others: the overrides are never the target
  // of the notices and validations on the hot paths, and bodies in view
  // make the compiler guess them at every call through the interface.
  Qv_ID_Tag ID() const override;
  const char* Name() const override;
  void Print(std::ostream& out) const override;
  void Destroy() override;
  bool Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) override;
  void Invalidated(Qv_Slot slot, Qv_Constraint* cause) override;
  void Changed_In_Place(Qv_Slot slot, Qv_Constraint* cause) override;
  void Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value, const Qv_Value& new_value) override;
  void Slot_Event(const bool& inherited, Qv_Slot slot) override;
  Qv_Constraint* Get_Prototype() override;
  bool Is_Instance_Of(Qv_Constraint* other) override;
  Qv_Constraint* Constraint_Added(Qv_Slot slot) override;
  Qv_Constraint* Dependency_Added(Qv_Slot slot) override;
  void Constraint_Removed(Qv_Slot slot) override;
  void Dependency_Removed(Qv_Slot slot) override;
  bool Is_Overridden_By(Qv_Slot slot, Qv_Constraint* other) override;
  Qv_Constraint* Create_Instance(Qv_Slot prototype_slot, Qv_Slot instance_slot) override;
  Qv_Constraint* Copy(Qv_Slot old_slot, Qv_Slot new_slot) override;
  const char* Get_Name() override;

 private:
  int set_flags_;  // the flags of the set this stands for
};
