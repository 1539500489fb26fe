// Slot records: pools, lookup along the prototype chain, materialising
// records in instances, freeing records, and the notices sent to a record's
// dependants.
#include <algorithm>
#include <new>

#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/pool.h"

using namespace qv_objects;

namespace {

// The pools live for the whole run: objects held by globals release their
// records after every static destructor that could free a pool.
Qv_Pool& Record_Pool() {
  static Qv_Pool* pool = new Qv_Pool(sizeof(Qv_Slot_Record));
  return *pool;
}

Qv_Pool& Node_Pool() {
  // One pool serves both node kinds, so its blocks take the larger of the two sizes; a block must
  // be able to hold either.
  static Qv_Pool* pool = new Qv_Pool(std::max(sizeof(Qv_Constraint_Node), sizeof(Qv_Dependant_Node)));
  return *pool;
}

// Enters the key just appended to an object with many records in its
// index, making the index when the object has just come to need one.
[[gnu::noinline]] void Index_Last_Key(Qv_Object_Data* object) {
  // The count already includes the key just appended. At exactly Min_Keys the index is built from
  // the whole key array; above that only the last key is entered. The result is stored back in
  // both cases, since the calls return the index to use from then on.
  const std::size_t count = object->slot_keys.Count();
  if (count == Qv_Key_Index::Min_Keys) {
    object->key_index = Qv_Key_Index::Make(object->slot_keys.begin(), count);
  } else {
    object->key_index = Qv_Key_Index::Add_Last(object->key_index, object->slot_keys.begin(), count);
  }
}

// Takes the node out of the doubly linked list and frees it. A node without a previous one is the
// head, so the record's own pointer moves on instead. A caller walking the list must read next
// before this call, and no notice may be under way on the record: Remove_Dependency marks the node
// instead in that case.
void Unlink_Dependant(Qv_Slot_Record* record, Qv_Dependant_Node* node) {
  if (node->previous != nullptr) {
    node->previous->next = node->next;
  } else {
    record->dependants = node->next;
  }
  if (node->next != nullptr) node->next->previous = node->previous;
  Node_Pool().Free(node);
}

}  // namespace

namespace {

// What a removed dependant node holds: a constraint that is no formula and
// answers every notice with nothing.
class Removed_Dependant_Mark final : public Qv_Constraint {
 public:
  Qv_ID_Tag ID() const override { return Qv_ZERO_ID; }
  const char* Name() const override { return nullptr; }
  void Print(std::ostream&) const override {}
  void Destroy() override {}
  bool Get(Qv_Slot, Qv_Value&, bool&) override { return false; }
  void Invalidated(Qv_Slot, Qv_Constraint*) override {}
  void Changed_In_Place(Qv_Slot, Qv_Constraint*) override {}
  void Changed(Qv_Slot, Qv_Constraint*, const Qv_Value&, const Qv_Value&) override {}
  void Slot_Event(const bool&, Qv_Slot) override {}
  Qv_Constraint* Get_Prototype() override { return nullptr; }
  bool Is_Instance_Of(Qv_Constraint*) override { return false; }
  Qv_Constraint* Constraint_Added(Qv_Slot) override { return nullptr; }
  Qv_Constraint* Dependency_Added(Qv_Slot) override { return nullptr; }
  void Constraint_Removed(Qv_Slot) override {}
  void Dependency_Removed(Qv_Slot) override {}
  bool Is_Overridden_By(Qv_Slot, Qv_Constraint*) override { return false; }
  Qv_Constraint* Create_Instance(Qv_Slot, Qv_Slot) override { return nullptr; }
  Qv_Constraint* Copy(Qv_Slot, Qv_Slot) override { return nullptr; }
  const char* Get_Name() override { return nullptr; }
};

}  // namespace

Qv_Constraint* qv_objects::Removed_Dependant() {
  // Lives for the whole run, like the pools.
  static Qv_Constraint* const mark = new Removed_Dependant_Mark;
  return mark;
}

// Frees the nodes that Remove_Dependency could only mark while notices were under way. It must run
// when no walk of this list can still hold a pointer to a marked node. Their constraints heard of
// the removal when the nodes were marked, so here they are just unlinked.
void qv_objects::Sweep_Dead_Dependants(Qv_Slot_Record* record) {
  record->flags &= ~Dead_Dependants;
  Qv_Constraint* const removed = Removed_Dependant();
  for (Qv_Dependant_Node* node = record->dependants; node != nullptr;) {
    Qv_Dependant_Node* next = node->next;
    if (node->constraint == removed) Unlink_Dependant(record, node);
    node = next;
  }
}

// Ends a record for good. Dependants and constraints go first, because each is told of its removal
// with a Qv_Slot naming this record, which must therefore still be whole. Only then is the record
// destroyed and its block given back to the pool. The object's arrays and demon queue must no
// longer name it; Free_Record sees to the queue.
void qv_objects::Release_Record(Qv_Slot_Record* record) {
  Remove_All_Dependants(record);
  // If the notice count was above zero, Remove_All_Dependants left marked nodes in the list; they
  // are freed here, before the record that heads the list is gone.
  if ((record->flags & Dead_Dependants) != 0) Sweep_Dead_Dependants(record);
  while (record->constraints != nullptr) Remove_Constraint(record, record->constraints);
  record->~Qv_Slot_Record();
  Record_Pool().Free(record);
}

// The reason that Slot_Set passes to the change hook at its end. Value_Set and Constraint_Set
// write it on entry, and validation and in-place changes write their own.
int qv_objects::hook_reason = Qv_Slot_Was_Set;
Home_Stamps qv_objects::home_stamps;

// The value a new record starts with: the slot has a record but counts as absent. Is_Missing tests
// the type alone.
const Qv_Value& qv_objects::Missing_Slot_Error() {
  static const Qv_Value missing = Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID);
  return missing;
}

const Qv_Value& qv_objects::Null_Object_Error() {
  static const Qv_Value null_object = Qv_Value::Empty(Qv_GET_ON_NULL_OBJECT_ERROR_ID);
  return null_object;
}

bool qv_objects::Is_Missing(const Qv_Value& value) { return value.Type() == Qv_MISSING_SLOT_ERROR_ID; }

// --- Lookup ---------------------------------------------------------------------

std::size_t qv_objects::Own_Record_Index(const Qv_Object_Data* object, const Qv_Slot_Record* record) {
  // A linear search by address. A record not in the array gives the slot count, for instance 3 for
  // an object with three slots, which is no valid position; callers that use the result as an
  // index must know that the object holds the record.
  const auto& slots = object->slots;
  return static_cast<std::size_t>(std::find(slots.begin(), slots.end(), record) - slots.begin());
}

// Starts at the object itself and climbs until some holder has a record of the key. The inherit
// rule is not looked at, so a prototype's LOCAL record is returned too and Value_Set has to test
// for it. A null object gives null.
Qv_Slot_Record* qv_objects::Nearest_Record(const Qv_Object_Data* object, Qv_Slot_Key key) {
  for (const Qv_Object_Data* holder = object; holder != nullptr; holder = holder->prototype) {
    if (Qv_Slot_Record* record = Own_Record(holder, key)) return record;
  }
  return nullptr;
}

namespace {

// Gives the object a record of a key other than OWNER that it has none
// of, from what it sees.
[[gnu::noinline]] Qv_Slot_Record* Materialise_New(Qv_Object_Data* object, Qv_Slot_Key key) {
  // What the prototype sees (its own record of any rule first), without
  // asking again whether the key is OWNER.
  Qv_Slot_Record* seen = nullptr;
  if (const Qv_Object_Data* prototype = object->prototype) {
    seen = Own_Record(prototype, key);
    if (seen == nullptr) seen = Inherited_Record(prototype, key);
  }
  // A STATIC slot has one record shared by the instances, so none is made: the caller gets the
  // prototype's record, and what it writes there is seen by all who share it.
  if (seen != nullptr && seen->rule == STATIC) return seen;
  Qv_Slot_Record* record = New_Record(object, key);
  // The settings of a part slot are not taken over, since its value is an object that belongs to
  // the prototype. The new record then keeps its initial missing value and the object's default
  // rule, as it does when nothing is seen.
  if (seen != nullptr && (seen->flags & Qv_Slot_Part) == 0) {
    record->flags = (seen->flags & Qv_Slot_Copied_Flags) | Qv_Slot_Slow_Read;
    // Both ends of the link are marked. If the prototype holds 5 under INHERIT, the new record
    // gets 5 and Qv_Slot_Inherited, and the prototype's record gets Qv_Slot_Propagate.
    if (seen->rule == INHERIT) {
      record->flags |= Qv_Slot_Propagate | Qv_Slot_Inherited;
      // The new record inherits, so later changes of the seen one must come down.
      seen->flags |= Qv_Slot_Propagate;
    }
    record->type_check = seen->type_check;
    record->demon_bits = seen->demon_bits;
    record->rule = seen->rule;
    // A LOCAL slot gives its settings but not its value, so the slot still counts as missing in
    // this object.
    if (seen->rule != LOCAL) record->value = seen->value;
  } else {
    record->flags = Qv_Slot_Propagate | Qv_Slot_Inherited | Qv_Slot_Slow_Read;
  }
  Append_Record(object, record);
  return record;
}

}  // namespace

// The usual case, a record the object has, keeps no frame: the making of a
// new one is out of line.
Qv_Slot_Record* qv_objects::Materialise(Qv_Object_Data* object, Qv_Slot_Key key) {
  // The owner record is a member of the object and stands outside the slot arrays, so it is
  // answered before any search.
  if (key == OWNER) return &object->owner_record;
  if (Qv_Slot_Record* own = Own_Record(object, key)) return own;
  return Materialise_New(object, key);
}

// --- Records ----------------------------------------------------------------------

void qv_objects::Init_Record(Qv_Slot_Record& record, Qv_Object_Data* object, Qv_Slot_Key key) {
  // Builds the record in place without destroying what was there, so the memory must hold no live
  // record. Without an object the defaults are demon bits 1 and the rule INHERIT.
  new (&record) Qv_Slot_Record{Missing_Slot_Error(),
                               object,
                               nullptr,
                               nullptr,
                               nullptr,
                               key,
                               object != nullptr ? object->default_demon_bits : std::uint16_t{1},
                               0,
                               0,
                               Qv_Slot_Slow_Read,
                               0,
                               object != nullptr ? object->default_rule : INHERIT};
}

// The record names its object but is not yet in that object's arrays. Until the caller hands it to
// Append_Record, no lookup through the object finds it.
Qv_Slot_Record* qv_objects::New_Record(Qv_Object_Data* object, Qv_Slot_Key key) {
  auto* record = static_cast<Qv_Slot_Record*>(Record_Pool().Allocate());
  Init_Record(*record, object, key);
  return record;
}

// Keeps the two arrays parallel: position i of slot_keys is the key of position i of slots.
// Duplicates are not looked for, so the caller must know that the object has no record of this
// key. Remembered inherited lookups are dropped because the new record may now hide one further up
// the prototype chain.
void qv_objects::Append_Record(Qv_Object_Data* object, Qv_Slot_Record* record) {
  const Qv_Slot_Key key = record->key;
  object->slots.Append(record);
  object->slot_keys.Append(key);
  object->key_filter |= Key_Filter_Bit(key);
  Forget_Inherited_Lookups();
  if (object->slot_keys.Count() >= Qv_Key_Index::Min_Keys) [[unlikely]] Index_Last_Key(object);
}

void qv_objects::Remove_From_Slot_Array(Qv_Object_Data* object, const Qv_Slot_Record* record) {
  // Asked before the removal, because the count may fall below Min_Keys by it. An object with
  // exactly Min_Keys keys has an index to free, yet gets no new one afterwards.
  const bool indexed = object->slot_keys.Count() >= Qv_Key_Index::Min_Keys;
  std::size_t index = Own_Record_Index(object, record);
  object->slots.Remove(index);
  object->slot_keys.Remove(index);
  // Several keys may share a filter bit, so the removed key's bit cannot simply be cleared: the
  // filter is put together again from the keys that stay.
  object->key_filter = 0;
  for (Qv_Slot_Key key : object->slot_keys) object->key_filter |= Key_Filter_Bit(key);
  Forget_Inherited_Lookups();
  // The positions after the removed one moved down: the index is made again.
  if (indexed) Qv_Key_Index::Free(object->key_index);
  const std::size_t count = object->slot_keys.Count();
  if (count >= Qv_Key_Index::Min_Keys) object->key_index = Qv_Key_Index::Make(object->slot_keys.begin(), count);
}

// Frees a record, or leaves that to the validation under way. The caller has already taken it out
// of the object's arrays.
void qv_objects::Free_Record(Qv_Slot_Record* record) {
  Call_Hook(record, Qv_Slot_Record_Freed);
  // Queue entries point to the record and would outlive it. They are deleted while record->object
  // still leads to the queue, before the branch below clears it.
  if (record->queued_demon_bits != 0 && record->object != nullptr) {
    record->object->queue.Delete_Slot_Entries(record);
  }
  if ((record->flags & Qv_Slot_Validating) != 0) {
    // The validation under way frees it when it ends.
    record->object = nullptr;
    record->flags |= Free_Pending;
    return;
  }
  Release_Record(record);
}


void qv_objects::Remove_All_Dependants(Qv_Slot_Record* record) {
  Qv_Constraint* const removed = Removed_Dependant();
  for (Qv_Dependant_Node* node = record->dependants; node != nullptr;) {
    // Read first, because Remove_Dependency may free the node. Nodes holding the mark are passed
    // over: their constraints were told already.
    Qv_Dependant_Node* next = node->next;
    if (node->constraint != removed) Remove_Dependency(record, node);
    node = next;
  }
}

// --- Constraint and dependant lists -------------------------------------------

void qv_objects::Add_Constraint_Node(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  Qv_Constraint_Node* node = nullptr;
  // A formula may lend a node of its own, which saves an allocation; when it has none to give, the
  // node comes from the pool.
  if (constraint->Is_Formula()) node = static_cast<Formula_Constraint*>(constraint)->Take_Constraint_Node();
  if (node == nullptr) node = static_cast<Qv_Constraint_Node*>(Node_Pool().Allocate());
  *node = Qv_Constraint_Node{constraint, record->invalid, record->constraints};
  // The node becomes the head of both lists, so the newest constraint is the first one asked at
  // the next validation. Qv_Slot_Invalid is not set here; Constraint_Set calls Invalidate for
  // that.
  record->constraints = node;
  record->invalid = node;
  record->flags |= Qv_Slot_Slow_Read;
}

// The walk holds the address of the link rather than a node, so the head needs no case of its own.
// A node that is not in the list is left untouched.
void qv_objects::Unlink_Invalid(Qv_Slot_Record* record, Qv_Constraint_Node* node) {
  for (Qv_Constraint_Node** link = &record->invalid; *link != nullptr; link = &(*link)->next_invalid) {
    if (*link == node) {
      *link = node->next_invalid;
      // Marking a formula's slot invalid relies on a node outside the list having no next one.
      node->next_invalid = nullptr;
      return;
    }
  }
}

// Takes the node out of both lists, gives it back and tells the constraint last, when the record
// no longer names it. The constraint is read before the node goes. Loops over the list must fetch
// next before calling this.
void qv_objects::Remove_Constraint(Qv_Slot_Record* record, Qv_Constraint_Node* node) {
  Unlink_Invalid(record, node);
  for (Qv_Constraint_Node** link = &record->constraints; *link != nullptr; link = &(*link)->next) {
    if (*link == node) {
      *link = node->next;
      break;
    }
  }
  Qv_Constraint* constraint = node->constraint;
  // A node that the formula does not take back belongs to the pool.
  if (!constraint->Is_Formula() || !static_cast<Formula_Constraint*>(constraint)->Give_Back_Constraint_Node(node)) {
    Node_Pool().Free(node);
  }
  constraint->Constraint_Removed(Qv_Slot(record));
}

Qv_Dependant_Node* qv_objects::Add_Dependency(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  if (constraint == nullptr) Qv_Report_Slot_Error("** NULL dependency added to slot.\n", Qv_Slot(record));
  // The constraint may refuse with null, and then nothing is linked, or may name another
  // constraint to be linked in its place.
  Qv_Constraint* accepted = constraint->Dependency_Added(Qv_Slot(record));
  if (accepted == nullptr) return nullptr;
  Qv_Dependant_Node* node = Link_Dependant(record, accepted);
  // A record that still inherits sends this event later, from Stop_Inheriting.
  if ((record->flags & Qv_Slot_Inherited) == 0) accepted->Slot_Event(false, Qv_Slot(record));
  return node;
}

// Puts the node in front, so a walk already under way in the list does not meet it. The constraint
// itself is not told; Add_Dependency does that.
Qv_Dependant_Node* qv_objects::Link_Dependant(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  auto* node = static_cast<Qv_Dependant_Node*>(Node_Pool().Allocate());
  *node = Qv_Dependant_Node{constraint, nullptr, record->dependants};
  if (record->dependants != nullptr) record->dependants->previous = node;
  record->dependants = node;
  return node;
}

// While notices are under way a walk may stand on this node, so it stays linked with the mark in
// place of its constraint, and the flag asks for a later sweep. Otherwise it is freed at once. The
// constraint hears of the removal either way.
void qv_objects::Remove_Dependency(Qv_Slot_Record* record, Qv_Dependant_Node* node) {
  Qv_Constraint* constraint = node->constraint;
  if (record->notifying > 0) {
    node->constraint = Removed_Dependant();
    record->flags |= Dead_Dependants;
  } else {
    Unlink_Dependant(record, node);
  }
  constraint->Dependency_Removed(Qv_Slot(record));
}

// A removed constraint is not found even while its node is still linked, since that node holds the
// mark.
Qv_Dependant_Node* qv_objects::Dependant_Node_Of(const Qv_Slot_Record* record, const Qv_Constraint* constraint) {
  for (Qv_Dependant_Node* node = record->dependants; node != nullptr; node = node->next) {
    if (node->constraint == constraint) return node;
  }
  return nullptr;
}

Qv_Constraint_Node* qv_objects::Constraint_Node_Of(const Qv_Slot_Record* record, const Qv_Constraint* constraint) {
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr; node = node->next) {
    if (node->constraint == constraint) return node;
  }
  return nullptr;
}

// --- Notices ----------------------------------------------------------------------

Qv_Slot_Change_Hook_Procedure Qv_Slot_Change_Hook = nullptr;

void qv_objects::Tell_Changed_In_Place(Qv_Slot_Record* record, Qv_Constraint* cause) {
  Tell_Dependants(record, [&](Qv_Constraint* dependant) { dependant->Changed_In_Place(Qv_Slot(record), cause); });
}

void qv_objects::Tell_Slot_Event(Qv_Slot_Record* record, bool inherited) {
  Tell_Dependants(record, [&](Qv_Constraint* dependant) { dependant->Slot_Event(inherited, Qv_Slot(record)); });
}

void qv_objects::Stop_Inheriting(Qv_Slot_Record* record) {
  if ((record->flags & Qv_Slot_Inherited) == 0) return;
  // Cleared before the notice, so that dependants looking at the record find it no longer
  // inherited. A second call returns at the test above and tells no one.
  record->flags &= ~Qv_Slot_Inherited;
  Tell_Slot_Event(record, false);
}

// --- Demons -------------------------------------------------------------------------


void qv_objects::Type_Check(Qv_Slot_Record* record, const Qv_Value& value) {
  // Zero selects no check, and without an object there is no demon set to look the check up in.
  if (record->type_check == 0 || record->object == nullptr) return;
  Qv_Type_Check check = record->object->demons.Type_Check(record->type_check);
  if (check == nullptr) return;
  // A check answers null for a value it accepts and a message for one it refuses. Setters call
  // this before they store the value.
  if (const char* message = check(value)) Qv_Report_Slot_Error(message, Qv_Slot(record));
}
