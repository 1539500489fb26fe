// Changing inheritance after objects exist: removing an object's own slot,
// disinheriting a slot, and changing a slot's inherit rule.
#include <vector>

#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"

using namespace qv_objects;

namespace {

// Removes the inherited records of the key below the object; an instance's
// own record stops the descent below it.
void Remove_Inherited_Below(Qv_Object_Data* object, Qv_Slot_Key key) {
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;
       instance = instance->next_instance) {
    Qv_Slot_Record* record = Own_Record(instance, key);
    if (record != nullptr && (record->flags & Qv_Slot_Inherited) == 0) continue;
    if (record != nullptr) {
      // The record leaves the arrays before its dependants are told, so a lookup made during the
      // notice cannot find it through this instance.
      Remove_From_Slot_Array(instance, record);
      Tell_Invalidated(record, nullptr);
      Free_Record(record);
    }
    // The descent also goes on below an instance without a record, because one further down may
    // have an inherited record nonetheless.
    Remove_Inherited_Below(instance, key);
  }
}

// Turns the inherited records of the key below the object into COPY records
// of their own.
void Make_Copies_Below(Qv_Object_Data* object, Qv_Slot_Key key) {
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;
       instance = instance->next_instance) {
    Qv_Slot_Record* record = Own_Record(instance, key);
    if (record != nullptr && (record->flags & Qv_Slot_Inherited) == 0) continue;
    if (record != nullptr) {
      // The value held at this moment stays. Without the inherited flag the record counts as the
      // instance's own, and other walks such as Remove_Inherited_Below stop at it.
      record->rule = COPY;
      record->flags &= ~Qv_Slot_Inherited;
    }
    Make_Copies_Below(instance, key);
  }
}

// No origins gives false.
bool Made_From_Any(Qv_Constraint* constraint, const std::vector<Qv_Constraint*>& origins) {
  for (Qv_Constraint* origin : origins) {
    if (constraint->Is_Instance_Of(origin)) return true;
  }
  return false;
}

// Removes from the instances below the object the constraints made from
// any of the origins (deepest first, while the links to the origins hold).
void Remove_Made_From_Below(Qv_Object_Data* object, Qv_Slot_Key key, const std::vector<Qv_Constraint*>& origins) {
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;
       instance = instance->next_instance) {
    Remove_Made_From_Below(instance, key, origins);
    Qv_Slot_Record* record = Own_Record(instance, key);
    if (record == nullptr) continue;
    for (Qv_Constraint_Node* node = record->constraints; node != nullptr;) {
      // Read before the removal, which gives the node away.
      Qv_Constraint_Node* next = node->next;
      if (Made_From_Any(node->constraint, origins)) Remove_Constraint(record, node);
      node = next;
    }
  }
}

}  // namespace

// Removes the object's own record and lets the object see its prototype's again. The record leaves
// the arrays early but is freed late, since its value serves as the old value when the instances
// below are told.
void Qv_Object::Remove_Slot(Qv_Slot_Key key) const {
  Qv_Object_Data* object = Data_Of(*this);
  if (object == nullptr) Qv_Fatal_Error("** Remove_Slot called on a NULL object.");
  Qv_Slot_Record* removed = Own_Record(object, key);
  if (removed == nullptr) return;
  Tell_Invalidated(removed, nullptr);
  Remove_From_Slot_Array(object, removed);
  if ((removed->flags & Qv_Slot_Part) != 0) return;
  Qv_Slot_Record* seen = object->prototype != nullptr ? Visible_Record(object->prototype, key) : nullptr;
  if (seen != nullptr) {
    // Instances below this object may now take their value from the prototype's record, so its
    // changes have to be passed down.
    if (seen->rule == INHERIT || seen->rule == COPY) seen->flags |= Qv_Slot_Propagate;
    // Under COPY an instance keeps what it had: it gets a copy of the removed record before that
    // is gone.
    if (removed->rule == COPY || seen->rule == COPY) {
      // When both rules are INHERIT, the instances move from one value to the other: with 7
      // removed and 3 seen above, they are told of a change from 7 to 3. Equal values need no
      // notice.
      Give_Copies_To_Instances(object, *removed);
    } else if (removed->rule == INHERIT && seen->rule == INHERIT && removed->value != seen->value) {
      if (Pass_Change_Down(object, key, nullptr, removed->value, seen->value)) {
        seen->flags &= ~Qv_Slot_Propagate;
      }
    }
  } else if (!Is_Missing(removed->value)) {
    Pass_Change_Down(object, key, nullptr, removed->value, Missing_Slot_Error());
  }
  Free_Record(removed);
  // The object now shows the prototype's value, which its change demons should hear of. Queueing
  // needs a record, so one is materialised; this must follow the removal, or the old record would
  // be found.
  if (seen != nullptr && (object->prototype->demon_mask & seen->demon_bits) != 0) {
    Queue_Change_Demons(Materialise(object, key));
  }
}

void Qv_Object::Disinherit_Slot(Qv_Slot_Key key) const {
  Qv_Object_Data* object = Data_Of(*this);
  if (object == nullptr) Qv_Fatal_Error("** Disinherit_Slot called on a NULL object.");
  Qv_Slot_Record* visible = Visible_Record(object, key);
  if (visible == nullptr) return;
  // The slot is seen through the prototype only. An empty record of the object's own hides it, and
  // the instances are told that the value went missing. The new record passes changes down only if
  // some instance still inherits.
  if (Own_Record(object, key) != visible) {
    Qv_Slot_Record* record = New_Record(object, key);
    Append_Record(object, record);
    bool none_inherits = Pass_Change_Down(object, key, nullptr, visible->value, Missing_Slot_Error());
    if ((visible->flags & Qv_Slot_Propagate) != 0 && !none_inherits) record->flags |= Qv_Slot_Propagate;
    return;
  }
  Qv_Slot_Record* record = visible;
  if ((record->flags & Qv_Slot_Inherited) != 0) {
    record->flags &= ~Qv_Slot_Inherited;
    if (!Is_Missing(record->value)) {
      // The notices take the old value by reference from the record, so the missing value is
      // stored only after them.
      Propagate_Change(record, nullptr, record->value, Missing_Slot_Error());
      Tell_Changed(record, nullptr, record->value, Missing_Slot_Error());
      Queue_Change_Demons(record);
      record->value = Missing_Slot_Error();
      record->flags |= Qv_Slot_Slow_Read;
    }
  }
  // A constraint with a prototype was itself inherited. These are collected before any is removed,
  // because constraints in the instances are recognised by their link to them.
  std::vector<Qv_Constraint*> inherited;
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr; node = node->next) {
    if (node->constraint->Get_Prototype() != nullptr) inherited.push_back(node->constraint);
  }
  if (inherited.empty()) return;
  // Instances are cleared while the origins are still in place; the record's own inherited
  // constraints follow. Constraints set directly on the slot have no prototype and stay.
  if (record->rule == INHERIT) Remove_Made_From_Below(object, key, inherited);
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr;) {
    Qv_Constraint_Node* next = node->next;
    if (node->constraint->Get_Prototype() != nullptr) Remove_Constraint(record, node);
    node = next;
  }
}

void Qv_Object::Set_Inherit_Rule(Qv_Slot_Key key, Qv_Inherit_Rule rule) const {
  Qv_Object_Data* object = Data_Of(*this);
  if (object == nullptr) Qv_Fatal_Error("Set_Inherit_Rule called on a NULL object.");
  Qv_Slot_Record* own = Own_Record(object, key);
  // The rule can be changed only where the slot is the object's own and is the one it sees.
  if (own == nullptr || Visible_Record(object, key) != own) {
    Qv_Report_Slot_Error("Set_Inherit_Rule: slot does not exist or is not local", *this, key);
  }
  Qv_Slot(own).Change_Inherit_Rule(rule);
}

void Qv_Slot::Change_Inherit_Rule(Qv_Inherit_Rule rule) const {
  Qv_Slot_Record* record = record_;
  Qv_Inherit_Rule old_rule = record->rule;
  // Stored before the instances are visited, so code called from here on finds the new rule. A
  // record without an object has no instances, and for it this is all that happens.
  record->rule = rule;
  Qv_Object_Data* object = record->object;
  if (old_rule == rule || object == nullptr) return;
  Qv_Slot_Key key = record->key;
  switch (old_rule) {
    // Instances did not see a LOCAL value. Under STATIC they are to share this record, so
    // inherited ones are removed; otherwise the value is passed down with Qv_No_Value as the old
    // one.
    case LOCAL:
      if (rule == STATIC) {
        Remove_Inherited_Below(object, key);
        break;
      }
      if (rule == COPY) Make_Copies_Below(object, key);
      Pass_Change_Down(object, key, nullptr, Qv_No_Value, record->value);
      break;
    case INHERIT:
      // Going to COPY keeps the values the instances have; going to LOCAL or STATIC removes their
      // inherited records.
      if (rule == COPY) {
        Make_Copies_Below(object, key);
      } else {
        Remove_Inherited_Below(object, key);
      }
      break;
    case COPY:
      // Instances that still read through this record get copies first; after that no change needs
      // to go down.
      Give_Copies_To_Instances(object, *record);
      record->flags &= ~Qv_Slot_Propagate;
      break;
    case STATIC:
      // Dependants may have reached the shared record through an instance, which no longer has to
      // see it. They are told it is invalid, then their links are dropped.
      Tell_Invalidated(record, nullptr);
      Remove_All_Dependants(record);
      break;
  }
}
