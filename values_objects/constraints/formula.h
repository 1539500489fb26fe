// Formulas: registered procedures that compute one slot's value from other
// slots, and the constraint that runs them in a slot.
//
// A Qv_Formula is a shared description (procedure, result code, name and
// optional attached data); registered formulas are static handles made
// before main:
//   int right_of(const Qv_Object& self) { return int(self.Get(LEFT)) + int(self.Get(WIDTH)); }
//   Qv_Formula Qv_Right_Of(right_of, "right_of");
//   object.Add(RIGHT, Qv_Right_Of.Make_Constraint());
// Put into a slot, a Formula_Constraint records every slot its procedure
// reads as a dependency (afresh on every run), and a change of any of them
// invalidates the slot, which is computed again at its next validation:
// through the demon queue for slots with demon bit 1, else at the next Get.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_record.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"
#include "values_objects/support/pool.h"
#include "values_objects/values/wrapper.h"

struct Qv_Dependant_Node;

// What a formula procedure returns, and so how its result is stored.
enum Qv_Formula_Result : std::int32_t {
  Qv_Formula_Object = 0,   // Qv_Object, stored as an object value
  Qv_Formula_Int = 2,      // int (type 2)
  Qv_Formula_Bool = 4,     // bool (type 4)
  Qv_Formula_Float = 5,    // float (type 5)
  Qv_Formula_Value = 12,   // Qv_Value as returned; an error result becomes the no value
};

// The shared data of a formula description.
struct Qv_Formula_Data {
  Qv_Generic_Procedure* procedure;  // of the signature the result code names
  Qv_Formula_Result result;
  const char* name;                 // kept, not copied
  Qv_Wrapper* attached = nullptr;   // one reference, or null (parameters of made formulas)
  std::int32_t reference_count = 1;
};

class Formula_Constraint;

class Qv_Formula {
 public:
  using Object_Procedure = Qv_Object(const Qv_Object& self);
  using Int_Procedure = int(const Qv_Object& self);
  using Bool_Procedure = bool(const Qv_Object& self);
  using Float_Procedure = float(const Qv_Object& self);
  using Value_Procedure = Qv_Value(const Qv_Object& self);

  // New data with count 1 and no attached data; the name is kept.
  Qv_Formula(Object_Procedure* procedure, const char* name);
  Qv_Formula(Int_Procedure* procedure, const char* name);
  Qv_Formula(Bool_Procedure* procedure, const char* name);
  Qv_Formula(Float_Procedure* procedure, const char* name);
  Qv_Formula(Value_Procedure* procedure, const char* name);
  Qv_Formula(const Qv_Formula& other);
  Qv_Formula& operator=(const Qv_Formula& other);
  // The last holder releases the attached data and frees the data.
  ~Qv_Formula();

  // The type id of formula constraints.
  Qv_ID_Tag ID() const;
  const char* Name() const { return data_->name; }
  Qv_Formula_Result Result() const { return data_->result; }
  // The attached data (no reference taken), or null.
  Qv_Wrapper* Data() const { return data_->attached; }
  // Takes over the caller's reference; the old data is released.
  void Set_Data(Qv_Wrapper* attached);

  // A new constraint for this formula (flags 0), for Qv_Object::Set or Add.
  Formula_Constraint* Make_Constraint() const;
  // The same with the lasting flag, plus the not-replaced flag when
  // keep_against_same_origin is true.
  Formula_Constraint* Make_Lasting_Constraint(bool keep_against_same_origin = false) const;
  // Calls the procedure for the object and converts its result, making no
  // dependency records of its own.
  Qv_Value Evaluate_For(const Qv_Object& object) const;

 private:
  Qv_Formula(Qv_Generic_Procedure* procedure, Qv_Formula_Result result, const char* name);
  static void Release(Qv_Formula_Data* data);
  Qv_Formula_Data* data_;
};

// A dependency of a formula: the slot it read, and its node in that slot's
// dependant list. A record whose slot went away keeps its place with the
// lost slot until a later run reuses or drops it.
struct Qv_Formula_Dependency {
  Qv_Slot_Record* slot;
  Qv_Dependant_Node* node;
  Qv_Formula_Dependency* next;

  // The slot of the records whose slot went away: a record of no object
  // with key NO_SLOT, marked to be read slowly, so that a read matched
  // against a record tests no null slot.
  static Qv_Slot_Record* Lost_Slot() { return &lost_slot; }
  bool Lost() const { return slot == &lost_slot; }

 private:
  static Qv_Slot_Record lost_slot;
};

class Formula_Constraint final : public Qv_Constraint {
 public:
  // Formula flags.
  static constexpr std::uint16_t Lasting = 0x01;             // stays when the slot is set or given another constraint
  static constexpr std::uint16_t Keeps_Same_Origin = 0x02;   // not replaced by a formula of the same origin
  static constexpr std::uint16_t Ignores_Invalidation = 0x04;  // notices from read slots do not invalidate
  // No stamp is issued as 0.
  static constexpr std::uint32_t No_Home_Stamp = 0;

  static Qv_ID_Tag Type_ID();
  static bool Test(const Qv_Constraint* constraint);
  // Stops the program when the constraint is of another kind.
  static Formula_Constraint* Narrow(Qv_Constraint* constraint);

  std::uint16_t Get_Flags() const { return flags_; }
  Qv_Formula_Result Result() const { return static_cast<Qv_Formula_Result>(result_); }
  void Set_Flags(std::uint16_t flags) { flags_ = static_cast<std::uint8_t>(flags); }
  // The slot the formula computes (null until it is put into one).
  Qv_Slot Get_Slot() const { return Qv_Slot(own_slot_); }
  // True when the formula ignores notices, has no slot yet, or its slot is
  // invalid with this formula first in the invalid list already. Inline:
  // the slot machinery asks it before every notice to a formula, and in a
  // chain every formula hears both the invalidation and the change of the
  // slot before it.
  bool Invalidation_Changes_Nothing() const {
    // The usual answer first: down a chain, the slot is invalid already.
    const Qv_Slot_Record* slot = own_slot_;
    if (slot == nullptr) return true;
    // The formula's own node first in the invalid list is known by its
    // address, without a read of the node.
    const Qv_Constraint_Node* first_invalid = slot->invalid;
    if ((first_invalid == &constraint_node_ || (first_invalid != nullptr && first_invalid->constraint == this)) &&
        (slot->flags & Qv_Slot_Invalid) != 0) {
      return true;
    }
    return (flags_ & Ignores_Invalidation) != 0;
  }

  Qv_ID_Tag ID() const override { return Type_ID(); }
  const char* Name() const override { return Registered_Name(); }
  void Print(std::ostream& out) const override;
  // Returns the constraint to its pool (releasing the attached data).
  void Destroy() override;
  // Runs the procedure for the slot, recording the slots it reads.
  bool Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) override;
  void Invalidated(Qv_Slot slot, Qv_Constraint* cause) override;
  void Changed_In_Place(Qv_Slot slot, Qv_Constraint* cause) override;
  void Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value,
               const Qv_Value& new_value) override;
  void Slot_Event(const bool& inherited, Qv_Slot slot) override;
  Qv_Constraint* Get_Prototype() override { return Prototype(); }
  bool Is_Instance_Of(Qv_Constraint* other) override;
  Qv_Constraint* Constraint_Added(Qv_Slot slot) override;
  Qv_Constraint* Dependency_Added(Qv_Slot) override { return this; }
  // Dismantles the dependencies and destroys the formula.
  void Constraint_Removed(Qv_Slot slot) override;
  void Dependency_Removed(Qv_Slot slot) override;
  bool Is_Overridden_By(Qv_Slot slot, Qv_Constraint* other) override;
  // The node of the formula in its slot's constraint list lies in the
  // formula, beside the fields that the invalidation and the validation
  // read with it; a formula put into a second slot takes a pooled node.
  // Null when the formula's own node is in use.
  Qv_Constraint_Node* Take_Constraint_Node() {
    if (constraint_node_.constraint != nullptr) return nullptr;
    constraint_node_.constraint = this;
    return &constraint_node_;
  }
  // True when the node is the formula's own node (the one in its first slot).
  bool Is_Own_Node(const Qv_Constraint_Node* node) const { return node == &constraint_node_; }
  std::uint32_t Home_Stamp() const { return home_stamp_; }
  void Set_Home_Stamp(std::uint32_t stamp) { home_stamp_ = stamp; }
  // True when the node is the formula's own, which is free again.
  bool Give_Back_Constraint_Node(const Qv_Constraint_Node* node) {
    if (node != &constraint_node_) return false;
    constraint_node_.constraint = nullptr;
    return true;
  }
  Qv_Constraint* Create_Instance(Qv_Slot prototype_slot, Qv_Slot instance_slot) override;
  Qv_Constraint* Copy(Qv_Slot old_slot, Qv_Slot new_slot) override;
  const char* Get_Name() override { return Registered_Name(); }

 private:
  friend class Qv_Formula;
  friend class Qv_Formula_Context;
  friend class Qv_Formula_Dependency_Iterator;

  Formula_Constraint(const Qv_Formula_Data& formula, std::uint16_t flags);
  // A new constraint from the pool (attached data reference taken).
  static Formula_Constraint* Make(const Qv_Formula_Data& formula, std::uint16_t flags);
  // Calls the procedure for the object and converts its result by the
  // result code.
  static Qv_Value Call(Qv_Generic_Procedure* procedure, Qv_Formula_Result result, const Qv_Object& self);
  // A formula made from this one: the same procedure, result, flags, name
  // and attached data, with the given prototype (front of its instance list).
  Formula_Constraint* Make_Related(Formula_Constraint* prototype) const;
  // Where a formula stands among the formulas made from one another. Most
  // formulas stand nowhere, so the links live apart, from a pool of their
  // own, made when needed and returned once unused.
  struct Instance_Links {
    const char* name;                                 // the formula's name, kept here while there are links
    Formula_Constraint* prototype = nullptr;          // the formula this one was made from
    Formula_Constraint* first_instance = nullptr;     // formulas made from this one, newest first
    Formula_Constraint* next_instance = nullptr;      // next in the prototype's instance list
    Formula_Constraint* previous_instance = nullptr;  // the newer one, so that leaving takes no walk
  };
  static Qv_Pool& Links_Pool();
  Instance_Links& Links();
  void Drop_Links_If_Unused();
  Formula_Constraint* Prototype() const { return has_links_ ? links_->prototype : nullptr; }
  const char* Registered_Name() const { return has_links_ ? links_->name : name_; }
  // Front of the prototype's instance list.
  void Join_Instances_Of(Formula_Constraint* prototype);
  // Out of the prototype's instance list, without a walk.
  void Leave_Prototype();
  // A record for a new dependency: the built-in one when it is free.
  Qv_Formula_Dependency* New_Record();
  // Takes the record out of its slot's dependant list (when it has a slot)
  // and returns it to its pool.
  void Drop_Record(Qv_Formula_Dependency* record);
  void Invalidate_Own_Slot();
  // The first record of the slot, or null. A formula that reads many slots
  // finds it through an index by slot, made on the first search that walks
  // far and kept until the records change, so that k slots going away cost
  // time linear in k (formula_removal_index.cpp).
  Qv_Formula_Dependency* Record_Of_Removed_Slot(const Qv_Slot_Record* slot);
  // Drops the index by slot; called before the records change.
  void Forget_Removal_Index() {
    if (has_removal_index_) [[unlikely]] Drop_Removal_Index();
  }
  void Drop_Removal_Index();

  // The fields of the hot path (invalidation, validation and recording
  // reads) come first; the result code and the flags are kept in a byte
  // each so that they share the word after the interface's formula mark
  // with the home stamp. The invalidation reads the mark, the flags, the
  // stamp, the slot and the constraint node, one after another.
  std::uint8_t result_;
  std::uint8_t flags_;  // the formula flags, which fit a byte
  bool removing_ : 1 = false;             // set while the formula takes its records out of dependant lists
  bool first_record_in_use_ : 1 = false;  // first_record_ is on the dependency list
  bool has_removal_index_ : 1 = false;    // Record_Of_Removed_Slot keeps an index of the records by slot
  bool has_links_ : 1 = false;            // links_ rather than name_ is held
  // The stamp of the demon set, queue and active demons that the own
  // slot's object was last found to have, so that the invalidation queues
  // the slot's validation without reading the object (object_data.h, Home
  // stamps); No_Home_Stamp until then and after the formula moves.
  std::uint32_t home_stamp_ = No_Home_Stamp;
  Qv_Slot_Record* own_slot_ = nullptr;
  Qv_Constraint_Node constraint_node_{};  // its constraint is null while the node is free
  Qv_Generic_Procedure* procedure_;
  Qv_Formula_Dependency* dependencies_ = nullptr;  // in the order of the last run's reads
  Qv_Wrapper* attached_;                           // one reference, or null
  // A formula usually reads few slots: the first record it makes lives here
  // rather than in the record pool.
  Qv_Formula_Dependency first_record_{};
  // The links are made when the formula is made from another or another
  // from it, and then hold the name: most formulas stand among no others,
  // and keep their name in place of the links.
  union {
    const char* name_;
    Instance_Links* links_;
  };
};

// Walks the slots a formula read in its last run, in reading order; records
// whose slot went away are skipped.
class Qv_Formula_Dependency_Iterator {
 public:
  explicit Qv_Formula_Dependency_Iterator(const Formula_Constraint* formula) : formula_(formula) {}
  void Move_First();
  // The first record when not started, else the next.
  void Move_Next();
  bool Past_End() const { return current_ == nullptr; }
  // The current slot, or a null slot past the end.
  Qv_Slot Get() const { return Qv_Slot(current_ != nullptr ? current_->slot : nullptr); }

 private:
  void Skip_Lost(Qv_Formula_Dependency* from);
  const Formula_Constraint* formula_;
  Qv_Formula_Dependency* current_ = nullptr;
  bool started_ = false;
};
