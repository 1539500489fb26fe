// The constraint operations of formulas: notices, the lists of instance
// formulas, overriding, and taking a formula apart.
#include <new>
#include <ostream>

#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/formula_records.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

using namespace qv_objects;

// Formulas here are pool-allocated constraints that own a list of dependency records, one for each
// read, and may belong to a prototype's doubly linked list of instances. A notice from a slot that
// was read ends up at the formula's own slot, which is invalidated or stops inheriting.
// Constraint_Added ties the formula to that slot, and Constraint_Removed ends in Destroy, which
// undoes records, instance links and the attached data before freeing the memory. While removing_
// is set, Dependency_Removed ignores notices, so the formula can unlink its own records without
// treating them as lost slots.
Qv_ID_Tag Formula_Constraint::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Formula_Constraint", Qv_METHOD_CLASS);
  return id;
}

bool Formula_Constraint::Test(const Qv_Constraint* constraint) {
  return constraint != nullptr && constraint->Is_Formula();
}

// Null fails Test as well, so it ends in the fatal error and the cast sees a real formula.
Formula_Constraint* Formula_Constraint::Narrow(Qv_Constraint* constraint) {
  if (!Test(constraint)) Qv_Fatal_Error("Constraint narrowed to Formula type is not a Formula.");
  return static_cast<Formula_Constraint*>(constraint);
}

// Made at compile time, so that formulas released during the static
// destructors still find it.
constinit Qv_Slot_Record Qv_Formula_Dependency::lost_slot{
    Qv_Value(), nullptr, nullptr, nullptr, nullptr, NO_SLOT, 0, 0, 0, Qv_Slot_Slow_Read, 0, INHERIT};

Formula_Constraint::Formula_Constraint(const Qv_Formula_Data& formula, std::uint16_t flags)
    : Qv_Constraint(true),
      result_(static_cast<std::uint8_t>(formula.result)),
      flags_(static_cast<std::uint8_t>(flags)),
      procedure_(formula.procedure),
      attached_(formula.attached),
      name_(formula.name) {
  // The formula holds its own reference to the attached data until Destroy or Set_Data releases
  // it.
  if (attached_ != nullptr) attached_->Add_Reference();
}

Formula_Constraint* Formula_Constraint::Make(const Qv_Formula_Data& formula, std::uint16_t flags) {
  return new (qv_formulas::Formula_Pool().Allocate()) Formula_Constraint(formula, flags);
}

// The new formula shares the procedure, flags and attached data but starts with no records and no
// slot. A null prototype leaves it outside every instance list.
Formula_Constraint* Formula_Constraint::Make_Related(Formula_Constraint* prototype) const {
  Qv_Formula_Data description{procedure_, static_cast<Qv_Formula_Result>(result_), Registered_Name(), attached_};
  Formula_Constraint* made = Make(description, flags_);
  if (prototype != nullptr) made->Join_Instances_Of(prototype);
  return made;
}

Qv_Pool& Formula_Constraint::Links_Pool() {
  // Lives for the whole run, like the formula pool.
  static Qv_Pool* pool = new Qv_Pool(sizeof(Instance_Links));
  return *pool;
}

// The links are made on first need, and the name moves into them. While has_links_ is set, the
// name is to be read from links_, not name_.
Formula_Constraint::Instance_Links& Formula_Constraint::Links() {
  if (!has_links_) {
    links_ = new (Links_Pool().Allocate()) Instance_Links{name_};
    has_links_ = true;
  }
  return *links_;
}

void Formula_Constraint::Drop_Links_If_Unused() {
  if (!has_links_ || links_->prototype != nullptr || links_->first_instance != nullptr) return;
  // The name has to be read before the links that hold it are freed.
  const char* name = links_->name;
  Links_Pool().Free(links_);
  name_ = name;
  has_links_ = false;
}

// Adds this formula at the head, so joining A and then B gives the list B, A. Nothing is unlinked
// from an earlier prototype: the caller must have left that list or be discarding it.
void Formula_Constraint::Join_Instances_Of(Formula_Constraint* prototype) {
  Instance_Links& links = Links();
  Instance_Links& above = prototype->Links();
  links.prototype = prototype;
  links.previous_instance = nullptr;
  links.next_instance = above.first_instance;
  // A listed instance has links as long as it has a prototype, so links_ can be used directly.
  if (links.next_instance != nullptr) links.next_instance->links_->previous_instance = this;
  above.first_instance = this;
}

void Formula_Constraint::Leave_Prototype() {
  if (has_links_ && links_->prototype != nullptr) {
    Instance_Links& links = *links_;
    Formula_Constraint* prototype = links.prototype;
    if (links.previous_instance != nullptr) {
      links.previous_instance->links_->next_instance = links.next_instance;
    } else {
      // With no previous instance this formula is the head, so the prototype's own pointer moves
      // on to the next one.
      prototype->links_->first_instance = links.next_instance;
    }
    if (links.next_instance != nullptr) links.next_instance->links_->previous_instance = links.previous_instance;
    links.prototype = nullptr;
    links.next_instance = nullptr;
    links.previous_instance = nullptr;
    // If this was the last instance and the prototype has no prototype itself, its links are freed
    // here too.
    prototype->Drop_Links_If_Unused();
  }
  Drop_Links_If_Unused();
}

// The first record lives inside the formula, so a formula with one read needs no pool allocation.
// The record comes back unfilled, and the caller must set all its fields.
Qv_Formula_Dependency* Formula_Constraint::New_Record() {
  if (!first_record_in_use_) {
    first_record_in_use_ = true;
    return &first_record_;
  }
  return static_cast<Qv_Formula_Dependency*>(qv_formulas::Dependency_Pool().Allocate());
}

void Formula_Constraint::Drop_Record(Qv_Formula_Dependency* record) {
  // The removal index points at records, so it must go before one of them is freed or reused.
  Forget_Removal_Index();
  // A record whose slot went away is no longer in any dependant list.
  if (!record->Lost()) Remove_Dependency(record->slot, record->node);
  if (record == &first_record_) {
    first_record_in_use_ = false;
  } else {
    qv_formulas::Dependency_Pool().Free(record);
  }
}

// The object is gone when this returns, so a caller must not touch it afterwards.
void Formula_Constraint::Destroy() {
  removing_ = true;
  for (Qv_Formula_Dependency* record = dependencies_; record != nullptr;) {
    // Drop_Record may free the record, so its successor is read first.
    Qv_Formula_Dependency* next = record->next;
    Drop_Record(record);
    record = next;
  }
  dependencies_ = nullptr;
  own_slot_ = nullptr;
  Leave_Prototype();
  // Links that survive Leave_Prototype mean that instances remain.
  if (has_links_) {
    // The instances stay, made from nothing.
    for (Formula_Constraint* instance = links_->first_instance; instance != nullptr;) {
      Formula_Constraint* next = instance->links_->next_instance;
      instance->links_->prototype = nullptr;
      instance->links_->next_instance = nullptr;
      instance->links_->previous_instance = nullptr;
      instance->Drop_Links_If_Unused();
      instance = next;
    }
    links_->first_instance = nullptr;
    Drop_Links_If_Unused();
  }
  if (attached_ != nullptr) attached_->Release_Reference();
  // Make used placement new on pool memory, so the destructor is called by hand and the memory
  // goes back to the pool.
  this->~Formula_Constraint();
  qv_formulas::Formula_Pool().Free(this);
}

void Formula_Constraint::Print(std::ostream& out) const {
  const char* name = Registered_Name();
  out << "<Formula " << (name != nullptr ? name : "") << ">";
}

// --- Notices ------------------------------------------------------------------

void Formula_Constraint::Invalidate_Own_Slot() {
  if (!Invalidation_Changes_Nothing()) Invalidate(own_slot_, this);
}

void Formula_Constraint::Invalidated(Qv_Slot, Qv_Constraint*) { Tell_Formula_Invalidated(this); }

// This notice brings no old and new value to compare, so the slot is invalidated without an
// equality test.
void Formula_Constraint::Changed_In_Place(Qv_Slot, Qv_Constraint*) { Invalidate_Own_Slot(); }

void Formula_Constraint::Changed(Qv_Slot, Qv_Constraint*, const Qv_Value& old_value, const Qv_Value& new_value) {
  // A set to an equal value leaves the formula's slot valid.
  Tell_Formula_Changed(this, old_value, new_value);
}

void Formula_Constraint::Slot_Event(const bool& inherited, Qv_Slot) {
  // The formula's slot stops counting as inherited once a slot it reads does.
  if (!inherited && own_slot_ != nullptr) Stop_Inheriting(own_slot_);
}

// --- Lists ----------------------------------------------------------------------

bool Formula_Constraint::Is_Instance_Of(Qv_Constraint* other) {
  // The walk starts at the formula itself, so a formula counts as an instance of itself. A null
  // argument gives false, since the loop ends before comparing null.
  for (Formula_Constraint* formula = this; formula != nullptr; formula = formula->Prototype()) {
    if (formula == other) return true;
  }
  return false;
}

Qv_Constraint* Formula_Constraint::Constraint_Added(Qv_Slot slot) {
  own_slot_ = slot.Record();
  home_stamp_ = No_Home_Stamp;
  return this;
}

void Formula_Constraint::Constraint_Removed(Qv_Slot) { Destroy(); }

void Formula_Constraint::Dependency_Removed(Qv_Slot slot) {
  // Set while the formula unlinks its own records, which are then being dropped or re-pointed by
  // the caller.
  if (removing_) return;
  // The slot is going away: its first record stays in place without it.
  if (Qv_Formula_Dependency* record = Record_Of_Removed_Slot(slot.Record())) {
    // Repeated_Read looks through record->slot without a null test, so the record gets the shared
    // lost slot instead of null. It keeps its place in reading order, and a later run can re-point
    // it.
    record->slot = Qv_Formula_Dependency::Lost_Slot();
    record->node = nullptr;
  }
}

// Answers whether the newcomer replaces this formula; null stands for no other constraint. Without
// Lasting, null gives true; with it, false. The call is not a pure query: when a lasting formula
// yields, its instances have already moved to the successor.
bool Formula_Constraint::Is_Overridden_By(Qv_Slot, Qv_Constraint* other) {
  bool lasting = (flags_ & Lasting) != 0;
  if (other == nullptr) return !lasting;
  if (Explicit_Set::Test(other)) {
    // This flag on the set wins over everything else, so even a formula without Lasting stays.
    if ((Explicit_Set::Narrow(other)->Set_Flags() & Qv_SET_KEEPS_FORMULA) != 0) return false;
    return !lasting;
  }
  if (!Test(other)) return false;  // webs and animations leave formulas alone
  if (!lasting) return true;
  auto* successor = static_cast<Formula_Constraint*>(other);
  // Two formulas without a prototype compare equal here and count as having the same origin.
  if (successor->Prototype() != Prototype() || (flags_ & Keeps_Same_Origin) != 0) return false;
  // A lasting formula gives way to a formula of the same origin, which
  // takes over its instance formulas.
  if (has_links_) {
    for (Formula_Constraint* instance = links_->first_instance; instance != nullptr;) {
      // Joining the successor overwrites next_instance, so the next one is read first.
      Formula_Constraint* next = instance->links_->next_instance;
      instance->Join_Instances_Of(successor);
      instance = next;
    }
    // Joining did not unlink the instances from this list. Left in place, the head would let
    // Destroy cut them off from the successor.
    links_->first_instance = nullptr;
  }
  Leave_Prototype();
  return true;
}

// An instance is listed under this formula, while a copy is listed beside it under the same
// prototype, if there is one.
Qv_Constraint* Formula_Constraint::Create_Instance(Qv_Slot, Qv_Slot) { return Make_Related(this); }

Qv_Constraint* Formula_Constraint::Copy(Qv_Slot, Qv_Slot) { return Make_Related(Prototype()); }

// --- Dependency iterator ----------------------------------------------------------

void Qv_Formula_Dependency_Iterator::Skip_Lost(Qv_Formula_Dependency* from) {
  while (from != nullptr && from->Lost()) from = from->next;
  current_ = from;
}

void Qv_Formula_Dependency_Iterator::Move_First() {
  started_ = true;
  Skip_Lost(formula_->dependencies_);
}

// A first call without Move_First lands on the first record, not the second. Past the end,
// current_ stays null and further calls do nothing.
void Qv_Formula_Dependency_Iterator::Move_Next() {
  if (!started_) {
    Move_First();
  } else if (current_ != nullptr) {
    Skip_Lost(current_->next);
  }
}
