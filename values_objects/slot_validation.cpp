// Validation and invalidation of slots by their constraints, computed
// values, in-place changes and adding constraints.
#include <utility>

#include "values_objects/constraint.h"
#include "values_objects/object_data.h"

using namespace qv_objects;

namespace {

// Tests the type tag, not the number held, so a numeric 0 of another type is not taken for zero
// here.
bool Is_Zero(const Qv_Value& value) { return value.Type() == Qv_ZERO_ID; }

Qv_Constraint_Node* Node_Of(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr; node = node->next) {
    if (node->constraint == constraint) return node;
  }
  return nullptr;
}

// The list must not be empty, since the head is used unchecked. Only the invalid link is cut; the
// node stays in the record's constraints list, where Invalidate can find it again.
Qv_Constraint_Node* Pop_Invalid(Qv_Slot_Record* record) {
  Qv_Constraint_Node* node = record->invalid;
  record->invalid = node->next_invalid;
  node->next_invalid = nullptr;
  return node;
}

// Stores a value a constraint gave: checks it, passes it down, tells the
// dependants and queues the change demons when it differs. A changed value
// is moved into the record.
inline void Take_Computed_Value(Qv_Slot_Record* record, Qv_Value& value, Qv_Constraint* cause, bool changed) {
  // The check comes before any notification, so dependants hear of a value only after it has been
  // checked.
  if (changed && record->type_check != 0 && !Is_Zero(value)) Type_Check(record, value);
  if ((record->flags & Qv_Slot_Propagate) != 0) Propagate_Change(record, cause, record->value, value);
  Tell_Changed(record, cause, record->value, value);
  if (changed) {
    Queue_Change_Demons(record);
    // The move comes last because the calls above need both the old value in the record and the
    // new one.
    record->value = std::move(value);
  }
}

}  // namespace

bool qv_objects::Validate(Qv_Slot_Record* record) {
  hook_reason = Qv_Slot_Was_Validated;
  if ((record->flags & Qv_Slot_Invalid) != 0) {
    // With Validating set, an Invalidate reached from inside Get just links its node and neither
    // queues demons nor sets Invalid again.
    record->flags = static_cast<std::uint16_t>((record->flags & ~Qv_Slot_Invalid) | Qv_Slot_Validating);
    // Asks constraints from the front until one gives a value. With A, B, C in the list, if A's
    // Get returns false and B's returns true, B supplies the value and C is left for the second
    // loop. If none answers, the old value stays and the hook is not called.
    while (record->invalid != nullptr) {
      Qv_Constraint* constraint = Pop_Invalid(record)->constraint;
      Qv_Value value;
      bool changed_in_place = false;
      if (!constraint->Get(Qv_Slot(record), value, changed_in_place)) continue;
      if (changed_in_place) {
        Propagate_In_Place(record, constraint);
        Tell_Changed_In_Place(record, constraint);
        Queue_Change_Demons(record);
      } else {
        Take_Computed_Value(record, value, constraint, value != record->value);
      }
      Call_Hook(record, Qv_Slot_Was_Validated);
      break;
    }
    record->flags &= ~Qv_Slot_Validating;
  }
  // A nested call made from inside Get finds Validating set and skips this loop, leaving the list
  // to the outer call.
  if ((record->flags & Qv_Slot_Validating) == 0 && record->invalid != nullptr) {
    // The constraints left in the list are asked too, so that each records
    // its dependencies again; their values are dropped.
    record->flags |= Qv_Slot_Validating;
    while (record->invalid != nullptr) {
      Qv_Constraint* constraint = Pop_Invalid(record)->constraint;
      Qv_Value dropped;
      bool changed_in_place = false;
      constraint->Get(Qv_Slot(record), dropped, changed_in_place);
    }
    record->flags &= ~Qv_Slot_Validating;
  }
  // The result is false when Free_If_Pending reports true, so callers must check it before using
  // the record again.
  return !Free_If_Pending(record);
}

void qv_objects::Invalidate(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  Qv_Constraint_Node* node = Node_Of(record, constraint);
  if (node == nullptr) return;
  // The node leaves the invalid list first, so that it is never linked twice.
  if (record->invalid != nullptr) Unlink_Invalid(record, node);
  if ((record->flags & Qv_Slot_Invalidating) != 0) {
    // Second place: the constraint that is invalidating now stays first.
    if (record->invalid == nullptr) {
      record->invalid = node;
    } else {
      // With A, B in the list, a nested call for C gives A, C, B.
      node->next_invalid = record->invalid->next_invalid;
      record->invalid->next_invalid = node;
    }
    return;
  }
  record->flags |= Qv_Slot_Invalidating;
  // The newest invalidation goes to the front, so Validate asks it first.
  node->next_invalid = record->invalid;
  record->invalid = node;
  // Further invalidations before the next validation only reorder the list; demons and dependants
  // were already told by the first.
  if ((record->flags & (Qv_Slot_Invalid | Qv_Slot_Validating)) == 0) {
    Queue_Invalidation_Demons(record);
    record->flags |= Qv_Slot_Invalid;
    Tell_Invalidated(record, constraint);
  }
  record->flags &= ~Qv_Slot_Invalidating;
}

void qv_objects::Store_Computed_Value(Qv_Slot_Record* record, const Qv_Value& value, Qv_Constraint* cause) {
  // A copy is needed because Take_Computed_Value may move from its argument.
  Qv_Value stored(value);
  // A slot already marked Invalid counts as changed even for an equal value: storing 5 over an
  // invalid 5 still queues the demons.
  bool changed = stored != record->value || (record->flags & Qv_Slot_Invalid) != 0;
  // Held during the notifications so that an Invalidate they cause links its node without
  // announcing it again.
  record->flags |= Qv_Slot_Invalid;
  Take_Computed_Value(record, stored, cause, changed);
  record->flags &= ~Qv_Slot_Invalid;
}

void qv_objects::Note_Changed(Qv_Slot_Record* record, Qv_Constraint* cause) {
  hook_reason = Qv_Slot_Changed_In_Place;
  record->flags |= Qv_Slot_Invalid;
  Tell_Changed_In_Place(record, cause);
  if (record->rule != COPY) Propagate_In_Place(record, cause);
  Queue_Change_Demons(record);
  // Cleared before the hook runs, so the hook sees the slot as valid. Nodes in the invalid list
  // stay there for a later Validate.
  record->flags &= ~Qv_Slot_Invalid;
  Call_Hook(record, Qv_Slot_Changed_In_Place);
}

void qv_objects::Remove_Overridden(Qv_Slot_Record* record, Qv_Constraint* other) {
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr;) {
    // Read before the removal, after which the node's links can no longer be relied on.
    Qv_Constraint_Node* next = node->next;
    if (node->constraint->Is_Overridden_By(Qv_Slot(record), other)) Remove_Constraint(record, node);
    node = next;
  }
}

Qv_Constraint* qv_objects::Add_Constraint(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  if (constraint == nullptr) Qv_Report_Slot_Error("** NULL constraint added to slot.\n", Qv_Slot(record));
  Remove_Overridden(record, constraint);
  // The constraint may refuse by returning null, or return another one to be linked in its place.
  // Overridden constraints are already gone by then, even after a refusal.
  Qv_Constraint* accepted = constraint->Constraint_Added(Qv_Slot(record));
  if (accepted != nullptr) Add_Constraint_Node(record, accepted);
  return accepted;
}
