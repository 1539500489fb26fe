// Validation and invalidation of slots by their constraints, computed
// values, in-place changes and adding constraints.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/formula_context.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

namespace {

bool Is_Zero(const Qv_Value& value) { return value.Type() == Qv_ZERO_ID; }

Qv_Constraint_Node* Node_Of(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr; node = node->next) {
    if (node->constraint == constraint) return node;
  }
  return nullptr;
}

// The value a constraint other than a formula gives, asked through the
// interface. Out of line, so that the formula's value is made in place.
[[gnu::noinline]] Qv_Value Asked_Value(Qv_Constraint* constraint, Qv_Slot_Record* record, bool& changed_in_place,
                                       bool& has_value) {
  Qv_Value value;
  has_value = constraint->Get(Qv_Slot(record), value, changed_in_place);
  return value;
}

// The value a constraint gives for the record: a formula is run in place,
// other constraints are asked through the interface. has_value false: no
// value now.
[[gnu::always_inline]] inline Qv_Value Value_From(Qv_Constraint* constraint, Qv_Slot_Record* record,
                                                  bool& changed_in_place, bool& has_value) {
  if (constraint->Is_Formula()) [[likely]] {
    return Qv_Formula_Context::Run(static_cast<Formula_Constraint*>(constraint), record, changed_in_place, has_value);
  }
  return Asked_Value(constraint, record, changed_in_place, has_value);
}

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
  if (changed && record->type_check != 0 && !Is_Zero(value)) Type_Check(record, value);
  if ((record->flags & Qv_Slot_Propagate) != 0) Propagate_Change(record, cause, record->value, value);
  Tell_Changed(record, cause, record->value, value);
  if (changed) {
    Queue_Change_Demons(record);
    record->value = std::move(value);
  }
}

}  // namespace

bool qv_objects::Validate(Qv_Slot_Record* record) {
  hook_reason = Qv_Slot_Was_Validated;
  if ((record->flags & Qv_Slot_Invalid) != 0) {
    record->flags = static_cast<std::uint16_t>((record->flags & ~Qv_Slot_Invalid) | Qv_Slot_Validating);
    while (record->invalid != nullptr) {
      Qv_Constraint* constraint = Pop_Invalid(record)->constraint;
      bool changed_in_place = false;
      bool has_value = true;
      Qv_Value value = Value_From(constraint, record, changed_in_place, has_value);
      if (!has_value) continue;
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
  return !Free_If_Pending(record);
}

namespace {

// Invalidation tells the dependants of a slot recursively down to this
// depth. Below it the telling goes on from an explicit list of frames, so
// that chains of any length fit on the stack; the dependants are told in
// the same order either way.
constexpr int Direct_Invalidation_Depth = 1000;
int invalidation_depth = 0;

// A slot whose dependants are being told that it became invalid: the next
// node to tell, and the constraint behind the invalidation. A frame without
// a record (and without a node) stands for the sequence of slots on top of
// the sequence stack, which the cause invalidates one after another.
struct Telling {
  Qv_Slot_Record* record;
  Qv_Constraint* cause;
  Qv_Dependant_Node* node;
};

// The frames of the walk, innermost last. Plain data without a destructor:
// it lives for the whole run, like the record pools, so that objects
// released at exit still find it.
template <typename Frame>
struct Frame_Stack {
  Frame* frames = nullptr;
  std::size_t count = 0;
  std::size_t capacity = 0;

  void Push(const Frame& frame) {
    if (count == capacity) Grow();
    frames[count++] = frame;
  }
  void Grow() {
    capacity = capacity == 0 ? 256 : capacity * 2;
    auto* grown = static_cast<Frame*>(std::malloc(capacity * sizeof(Frame)));
    if (grown == nullptr) Qv_Fatal_Error("** Out of memory for the invalidation of a long chain.");
    if (count != 0) std::memcpy(grown, frames, count * sizeof(Frame));
    std::free(frames);
    frames = grown;
  }
};
Frame_Stack<Telling> tellings;
Frame_Stack<Qv_Invalidation_Sequence> sequences;

// The constraint whose invalidation notice the walk is sending now. Its
// invalidation of its own slot is the last thing the notice does, so the
// walk may tell that slot's dependants itself after the notice returns.
Qv_Constraint* told_by_walk = nullptr;

inline void Begin_Telling(Qv_Slot_Record* record, Qv_Constraint* cause) {
  ++record->notifying;
  tellings.Push(Telling{record, cause, record->dependants});
}

// Ends a slot's invalidation once its dependants are told (the end of
// Tell_Dependants, then the end of Invalidate).
inline void End_Telling(Qv_Slot_Record* record) {
  if (--record->notifying == 0 && (record->flags & Dead_Dependants) != 0) Sweep_Dead_Dependants(record);
  record->flags &= ~Qv_Slot_Invalidating;
}

void Invalidate_Record(Qv_Slot_Record* record, Qv_Constraint* constraint, bool ends_notice);

// Marks the record invalid for the constraint: its node goes first in the
// invalid list (second while another constraint is invalidating the
// record) and, unless the record was invalid or validating already, the
// invalidation demons are queued. True when the dependants are to be told
// next; the record then stays marked as invalidating until they are.
// Always inline: the walk below marks every formula of a long chain.
[[gnu::always_inline]] inline bool Mark_Invalid(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  Qv_Constraint_Node* node = Node_Of(record, constraint);
  if (node == nullptr) return false;
  // The node leaves the invalid list first, so that it is never linked twice.
  if (record->invalid != nullptr) Unlink_Invalid(record, node);
  if ((record->flags & Qv_Slot_Invalidating) != 0) {
    // Second place: the constraint that is invalidating now stays first.
    if (record->invalid == nullptr) {
      record->invalid = node;
    } else {
      node->next_invalid = record->invalid->next_invalid;
      record->invalid->next_invalid = node;
    }
    return false;
  }
  record->flags |= Qv_Slot_Invalidating;
  node->next_invalid = record->invalid;
  record->invalid = node;
  if ((record->flags & (Qv_Slot_Invalid | Qv_Slot_Validating)) == 0) {
    Queue_Invalidation_Demons(record);
    record->flags |= Qv_Slot_Invalid;
    if (record->dependants != nullptr) return true;
  }
  record->flags &= ~Qv_Slot_Invalidating;
  return false;
}

// Invalidates the next slot of the sequence frame at top, whose dependants
// the walk tells next, or ends the frame after the last slot.
void Tell_Next_Of_Sequence(std::size_t top) {
  Qv_Invalidation_Sequence& sequence = sequences.frames[sequences.count - 1];
  Qv_Slot_Record* slot = sequence.next(sequence);
  if (slot == nullptr) {
    --sequences.count;
    tellings.count = top;
    return;
  }
  Qv_Constraint* cause = tellings.frames[top].cause;
  Qv_Constraint* outer = told_by_walk;
  told_by_walk = cause;
  Invalidate_Record(slot, cause, true);
  told_by_walk = outer;
}

// Tells the dependants of the frames above base, depth first, as the
// recursion would: a frame added while a dependant was told is finished
// before the next dependant of its parent is told. A frame moves on to its
// next node before the notice, which leaves the list's links alone (nodes
// removed meanwhile stay linked, new ones go in front).
void Walk_Tellings(std::size_t base) {
  while (tellings.count > base) {
    Telling& top = tellings.frames[tellings.count - 1];
    Qv_Dependant_Node* node = top.node;
    if (node == nullptr) {
      if (top.record == nullptr) {
        Tell_Next_Of_Sequence(tellings.count - 1);
        continue;
      }
      --tellings.count;
      End_Telling(top.record);
      continue;
    }
    top.node = node->next;
    Qv_Constraint* dependant = node->constraint;
    if (dependant == nullptr) continue;
    if (dependant->Is_Formula()) {
      // The formula's notice in place: its last act, the invalidation of
      // its slot, leaves that slot's dependants to this walk.
      auto* formula = static_cast<Formula_Constraint*>(dependant);
      if (formula->Invalidation_Changes_Nothing()) continue;
      Qv_Slot_Record* slot = formula->Get_Slot().Record();
      if (Mark_Invalid(slot, formula)) Begin_Telling(slot, formula);
      continue;
    }
    // The frame may move while the dependant is told.
    Qv_Constraint* outer = told_by_walk;
    told_by_walk = dependant;
    dependant->Invalidated(Qv_Slot(top.record), top.cause);
    told_by_walk = outer;
  }
}

// Tells the dependants of a record that Mark_Invalid marked: directly down
// to the fixed depth, from the walk below it. Out of line, so that marking
// a record without dependants keeps a small frame.
[[gnu::noinline]] void Tell_Dependants_Of_Invalid(Qv_Slot_Record* record, Qv_Constraint* constraint,
                                                  bool ends_notice) {
  if (invalidation_depth < Direct_Invalidation_Depth) [[likely]] {
    ++invalidation_depth;
    Tell_Invalidated(record, constraint);
    --invalidation_depth;
    record->flags &= ~Qv_Slot_Invalidating;
  } else if (ends_notice && told_by_walk == constraint) {
    // The walk that told the constraint goes on with this slot.
    told_by_walk = nullptr;
    Begin_Telling(record, constraint);
  } else {
    Begin_Telling(record, constraint);
    Walk_Tellings(tellings.count - 1);
  }
}

// Invalidates the record for the constraint. ends_notice: the caller is the
// constraint's own invalidation notice and does nothing after this call.
void Invalidate_Record(Qv_Slot_Record* record, Qv_Constraint* constraint, bool ends_notice) {
  if (Mark_Invalid(record, constraint)) Tell_Dependants_Of_Invalid(record, constraint, ends_notice);
}

}  // namespace

void qv_objects::Invalidate(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  Invalidate_Record(record, constraint, false);
}

void qv_objects::Invalidate_Ending_Notice(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  Invalidate_Record(record, constraint, true);
}

void qv_objects::Invalidate_Each_Ending_Notice(Qv_Constraint* constraint, const Qv_Invalidation_Sequence& sequence) {
  if (told_by_walk == constraint) {
    // The walk that told the constraint goes on with the sequence.
    told_by_walk = nullptr;
    sequences.Push(sequence);
    tellings.Push(Telling{nullptr, constraint, nullptr});
    return;
  }
  Qv_Invalidation_Sequence rest = sequence;
  while (Qv_Slot_Record* slot = rest.next(rest)) Invalidate(slot, constraint);
}

void qv_objects::Store_Computed_Value(Qv_Slot_Record* record, const Qv_Value& value, Qv_Constraint* cause) {
  Qv_Value stored(value);
  bool changed = stored != record->value || (record->flags & Qv_Slot_Invalid) != 0;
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
  record->flags &= ~Qv_Slot_Invalid;
  Call_Hook(record, Qv_Slot_Changed_In_Place);
}

void qv_objects::Remove_Overridden(Qv_Slot_Record* record, Qv_Constraint* other) {
  for (Qv_Constraint_Node* node = record->constraints; node != nullptr;) {
    Qv_Constraint_Node* next = node->next;
    if (node->constraint->Is_Overridden_By(Qv_Slot(record), other)) Remove_Constraint(record, node);
    node = next;
  }
}

Qv_Constraint* qv_objects::Add_Constraint(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  if (constraint == nullptr) Qv_Report_Slot_Error("** NULL constraint added to slot.\n", Qv_Slot(record));
  Remove_Overridden(record, constraint);
  Qv_Constraint* accepted = constraint->Constraint_Added(Qv_Slot(record));
  if (accepted != nullptr) Add_Constraint_Node(record, accepted);
  return accepted;
}
