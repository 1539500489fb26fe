// Validation and invalidation of slots by their constraints, computed
// values, in-place changes and adding constraints.
#include <bit>
#include <cstddef>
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
[[gnu::always_inline]] inline void Take_Computed_Value(Qv_Slot_Record* record, Qv_Value& value, Qv_Constraint* cause, bool changed) {
  if (changed && record->type_check != 0 && !Is_Zero(value)) Type_Check(record, value);
  if ((record->flags & Qv_Slot_Propagate) != 0) Propagate_Change(record, cause, record->value, value);
  Tell_Changed(record, cause, record->value, value);
  if (changed) {
    Queue_Change_Demons(record);
    record->value = std::move(value);
    Note_Stored_Value(record);
  }
}

// Takes what a constraint's run gave. False when it gave no value: the next
// constraint of the invalid list is asked then.
[[gnu::always_inline]] inline bool Take_Run(Qv_Slot_Record* record, Qv_Constraint* constraint, Qv_Value& value, bool changed_in_place,
                     bool has_value) {
  if (!has_value) return false;
  if (changed_in_place) {
    Propagate_In_Place(record, constraint);
    Tell_Changed_In_Place(record, constraint);
    Queue_Change_Demons(record);
  } else {
    Take_Computed_Value(record, value, constraint, value != record->value);
  }
  Call_Hook(record, Qv_Slot_Was_Validated);
  return true;
}

// Asks the constraints of the invalid list in turn until one gives a value.
[[gnu::always_inline]] inline void Ask_Invalid_Constraints(Qv_Slot_Record* record) {
  while (record->invalid != nullptr) {
    Qv_Constraint* constraint = Pop_Invalid(record)->constraint;
    bool changed_in_place = false;
    bool has_value = true;
    Qv_Value value = Value_From(constraint, record, changed_in_place, has_value);
    if (Take_Run(record, constraint, value, changed_in_place, has_value)) return;
  }
}

// The constraints left in the invalid list are asked too, so that each
// records its dependencies again; their values are dropped.
[[gnu::noinline]] void Ask_Remaining_Constraints(Qv_Slot_Record* record) {
  record->flags |= Qv_Slot_Validating;
  while (record->invalid != nullptr) {
    Qv_Constraint* constraint = Pop_Invalid(record)->constraint;
    Qv_Value dropped;
    bool changed_in_place = false;
    constraint->Get(Qv_Slot(record), dropped, changed_in_place);
  }
  record->flags &= ~Qv_Slot_Validating;
}

// The end of every validation, once the slot is no longer marked validating.
inline bool End_Validation(Qv_Slot_Record* record) {
  if ((record->flags & Qv_Slot_Validating) == 0 && record->invalid != nullptr) [[unlikely]] {
    Ask_Remaining_Constraints(record);
  }
  return !Free_If_Pending(record);
}

// End_Validation out of line, for a record with constraints left to ask
// or a freeing that waited.
[[gnu::noinline]] bool End_Validation_Slowly(Qv_Slot_Record* record) { return End_Validation(record); }

// The end of a validation that ran a formula, once its result is taken:
// without a call when no constraint is left to ask and the record stays.
inline bool End_Formula_Validation(Qv_Slot_Record* record) {
  const std::uint16_t flags = record->flags & ~Qv_Slot_Validating;
  record->flags = flags;
  if (record->invalid == nullptr && (flags & Free_Pending) == 0) [[likely]] return true;
  return End_Validation_Slowly(record);
}

// A run of an int formula that did more than compute its result: taken as
// any constraint's, and when it gave no value the next constraint is asked.
[[gnu::noinline]] bool Take_Unusual_Int_Run(const Qv_Formula_Context::Unusual_End& end, int result) {
  const std::uint8_t outcome = end.Finish();
  Qv_Slot_Record* record = end.slot;
  Formula_Constraint* formula = end.formula;
  Qv_Value value(result);
  if ((outcome & Qv_Formula_Context::Met_Error) != 0) value = Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID);
  const bool changed_in_place = (outcome & Qv_Formula_Context::Changed_In_Place) != 0;
  const bool has_value = (outcome & Qv_Formula_Context::Wrote_Own_Slot) == 0;
  if (!Take_Run(record, formula, value, changed_in_place, has_value)) Ask_Invalid_Constraints(record);
  return End_Formula_Validation(record);
}

// An int result that dependants hear of.
void Tell_Int_Result(Qv_Slot_Record* record, Formula_Constraint* formula, int result, bool changed) {
  Qv_Value value(result);
  Tell_Changed(record, formula, record->value, value);
  if (changed) {
    Queue_Change_Demons(record);
    record->value = std::move(value);
  }
}

// Take_Computed_Value and the hook for an int result, which is never the
// zero value, and the end of the validation.
[[gnu::noinline]] bool Take_Int_Result_Generally(Qv_Slot_Record* record, Formula_Constraint* formula, int result) {
  const bool changed =
      record->value.Type() != Qv_INT_ID || record->value.Payload() != static_cast<std::uint32_t>(result);
  if ((record->flags & Qv_Slot_Propagate) != 0) {
    Qv_Value value(result);
    Take_Computed_Value(record, value, formula, changed);
  } else {
    if (changed && record->type_check != 0) Type_Check(record, Qv_Value(result));
    if (First_Told_Of_Change(record) != nullptr) {
      Tell_Int_Result(record, formula, result, changed);
    } else if (changed) {
      Queue_Change_Demons(record);
      // The old value leaves first, so that the number is stored directly.
      Qv_Value old(std::move(record->value));
      record->value = Qv_Value(result);
    }
  }
  Call_Hook(record, Qv_Slot_Was_Validated);
  return End_Formula_Validation(record);
}

// Whether a change of the record is told to no one: each dependant is a
// formula that it leaves as it is (down a chain, the next formula's slot
// is invalid already), or there are none. For a record whose dependant
// list holds no removed nodes (without the Dead_Dependants flag).
inline bool Told_To_No_One(const Qv_Slot_Record* record) {
  if (record->dependants == nullptr) [[likely]] return true;
  for (const Qv_Dependant_Node* node = record->dependants; node != nullptr; node = node->next) {
    const Qv_Constraint* dependant = node->constraint;
    if (!dependant->Is_Formula()) return false;
    auto* formula = static_cast<const Formula_Constraint*>(dependant);
    const Qv_Slot_Record* slot = formula->Get_Slot().Record();
    // Down a chain the formula's slot is invalid with the formula's own
    // node first in the invalid list.
    if (slot != nullptr && formula->Is_Own_Node(slot->invalid) && (slot->flags & Qv_Slot_Invalid) != 0) [[likely]] {
      continue;
    }
    if (!formula->Invalidation_Changes_Nothing()) return false;
  }
  return true;
}

// The hook told of a validation, then its end.
[[gnu::noinline]] bool End_Hooked_Validation(Qv_Slot_Record* record) {
  Call_Hook(record, Qv_Slot_Was_Validated);
  return End_Formula_Validation(record);
}

// A record's type check and flags, which lie side by side, read as one
// word, and the word of a record that has no type check and none of the
// given flags.
struct Type_Check_And_Flags {
  std::uint16_t type_check;
  std::uint16_t flags;
};
static_assert(offsetof(Qv_Slot_Record, flags) == offsetof(Qv_Slot_Record, type_check) + sizeof(std::uint16_t));
inline std::uint32_t Type_Check_And_Flags_Of(const Qv_Slot_Record* record) {
  std::uint32_t word;
  std::memcpy(&word, &record->type_check, sizeof word);
  return word;
}
constexpr std::uint32_t Unchecked_Without(std::uint16_t flags) {
  return std::bit_cast<std::uint32_t>(Type_Check_And_Flags{0xffff, flags});
}
constexpr std::uint16_t Flags_Of(std::uint32_t word) { return std::bit_cast<Type_Check_And_Flags>(word).flags; }

// An int formula's result when the run did nothing else. In the usual case
// the slot holds an int that no one passes down, checks or hears of, no
// change demon watches and no freeing waits for: the number is stored in
// place, and the validation ends unless a constraint is left to ask. Every
// other case goes the general way.
[[gnu::always_inline]] inline bool Take_Int_Result(const Qv_Formula_Context& context, int result) {
  Qv_Slot_Record* record = context.Own_Slot();
  const std::uint32_t checked_and_flags = Type_Check_And_Flags_Of(record);
  if (record->value.Type() == Qv_INT_ID &&
      (checked_and_flags & Unchecked_Without(Qv_Slot_Propagate | Dead_Dependants | Free_Pending)) == 0 &&
      (record->demon_bits & Qv_Demon_Set::Change_Demon_Bits()) == 0 && Told_To_No_One(record)) [[likely]] {
    // The old value is an int: only the number changes.
    record->value.Replace_Int(result);
    if (Qv_Slot_Change_Hook != nullptr) return End_Hooked_Validation(record);
    record->flags = Flags_Of(checked_and_flags) & ~Qv_Slot_Validating;
    if (record->invalid == nullptr) [[likely]] return true;
    return End_Validation_Slowly(record);
  }
  return Take_Int_Result_Generally(record, context.Formula(), result);
}

// The usual validation: an int formula reported the slot invalid first
// (node, its node in the invalid list; flags, the slot's flags). Its
// result is compared and stored as a number, without the generic steps.
// After the procedure's call the formula and the slot are read back from
// the context, and every further call gives the validation's answer, so
// that no register is saved around the call. Inline in the validation,
// whose frame the compiler sets up only on this path.
[[gnu::always_inline]] inline bool Validate_By_Int_Formula(Qv_Slot_Record* record, Formula_Constraint* formula,
                                                           Qv_Constraint_Node* node, std::uint16_t flags) {
  record->invalid = node->next_invalid;
  node->next_invalid = nullptr;
  // Invalid and not validating, as the caller found: both bits turn over.
  record->flags = static_cast<std::uint16_t>(flags ^ (Qv_Slot_Invalid | Qv_Slot_Validating));
  Qv_Formula_Context context(formula, record);
  const int result = context.Call_Int_Procedure();
  if (!context.Ran_Plainly()) [[unlikely]] return Take_Unusual_Int_Run(context.End_Of_Unusual_Run(), result);
  return Take_Int_Result(context, result);
}

// A formula of another result kind reported the slot invalid first.
[[gnu::noinline]] bool Validate_By_Formula(Qv_Slot_Record* record, Formula_Constraint* formula) {
  Pop_Invalid(record);
  record->flags = static_cast<std::uint16_t>((record->flags & ~Qv_Slot_Invalid) | Qv_Slot_Validating);
  bool changed_in_place = false;
  bool has_value = true;
  Qv_Value value = Qv_Formula_Context::Run(formula, record, changed_in_place, has_value);
  if (!Take_Run(record, formula, value, changed_in_place, has_value)) Ask_Invalid_Constraints(record);
  record->flags &= ~Qv_Slot_Validating;
  return End_Validation(record);
}

// Every other validation.
[[gnu::noinline]] bool Validate_Generally(Qv_Slot_Record* record) {
  if ((record->flags & Qv_Slot_Invalid) != 0) {
    record->flags = static_cast<std::uint16_t>((record->flags & ~Qv_Slot_Invalid) | Qv_Slot_Validating);
    Ask_Invalid_Constraints(record);
    record->flags &= ~Qv_Slot_Validating;
  }
  return End_Validation(record);
}

// Validate, inline in it and in the validation demon, which the demon
// queue calls for every slot it validates.
[[gnu::always_inline]] inline bool Validate_Record(Qv_Slot_Record* record) {
  hook_reason = Qv_Slot_Was_Validated;
  Qv_Constraint_Node* node = record->invalid;
  const std::uint16_t flags = record->flags;
  if (node == nullptr) {
    // No constraint to ask: the slot was validated already, as the
    // validation demon often finds it, or a value is being stored in it.
    if ((record->flags & Qv_Slot_Invalid) != 0) record->flags &= ~(Qv_Slot_Invalid | Qv_Slot_Validating);
    return (record->flags & (Free_Pending | Qv_Slot_Validating)) != Free_Pending || End_Validation_Slowly(record);
  }
  if ((flags & (Qv_Slot_Invalid | Qv_Slot_Validating)) == Qv_Slot_Invalid &&
      node->constraint->Is_Formula()) [[likely]] {
    auto* formula = static_cast<Formula_Constraint*>(node->constraint);
    if (formula->Result() == Qv_Formula_Int) [[likely]] return Validate_By_Int_Formula(record, formula, node, flags);
    return Validate_By_Formula(record, formula);
  }
  return Validate_Generally(record);
}

}  // namespace

bool qv_objects::Validate(Qv_Slot_Record* record) { return Validate_Record(record); }

void qv_objects::Validate_Slot_Demon(Qv_Slot slot) { Validate_Record(slot.Record()); }

namespace {

// Invalidation tells the dependants of a slot from an explicit list of
// frames rather than by recursion, so that chains of any length fit on the
// stack; the dependants are told in the order the recursion would take.
//
// A slot whose dependants are being told that it became invalid: the next
// node to tell, and the constraint behind the invalidation. A frame without
// a record (and without a node) stands for the sequence of slots on top of
// the sequence stack, which the cause invalidates one after another.
struct Telling {
  Qv_Slot_Record* record;
  Qv_Dependant_Node* node;
  Qv_Constraint* cause;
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

// A slot whose dependants are told is marked invalidating and counts the
// telling among its notices under way. Frames that the walk pushes while it
// tells formulas alone are marked only when other code is about to run
// (Count_Frames), since nothing else looks at the marks meanwhile; a frame
// that ends before then leaves its record alone.
inline void Begin_Telling(Qv_Slot_Record* record, Qv_Constraint* cause) {
  record->flags |= Qv_Slot_Invalidating;
  ++record->notifying;
  tellings.Push(Telling{record, record->dependants, cause});
}

// Marks the records of the frames from first to end as being told.
inline void Count_Frames(Telling* first, Telling* end) {
  for (Telling* frame = first; frame != end; ++frame) {
    frame->record->flags |= Qv_Slot_Invalidating;
    ++frame->record->notifying;
  }
}

// Ends a slot's invalidation once its dependants are told (the end of
// Tell_Dependants, then the end of Invalidate).
inline void End_Telling(Qv_Slot_Record* record) {
  const std::uint16_t flags = record->flags & ~Qv_Slot_Invalidating;
  record->flags = flags;
  if (--record->notifying == 0 && (flags & Dead_Dependants) != 0) [[unlikely]] Sweep_Dead_Dependants(record);
}

void Invalidate_Record(Qv_Slot_Record* record, Qv_Constraint* constraint, bool ends_notice);

// What a walk that invalidates slot after slot keeps of the last queueing
// of a validation: the demon set whose sole invalidation demon it was (one
// of bit Memo_Bit, the validation demon's, not limited to once per
// object), and an appender to the queue run that the demon's calls join.
// The next slot whose object has the same set and queue joins the run
// after a few tests. It holds only while no code outside the walk runs:
// the walk forgets it, writing the run back, before it tells any other
// constraint or queues otherwise. A set whose demon has another bit is
// queued without it.
constexpr std::uint16_t Memo_Bit = 1;
static_assert(offsetof(Qv_Slot_Record, queued_demon_bits) == offsetof(Qv_Slot_Record, demon_bits) + 2);
constexpr std::uint32_t Memo_Bit_In_Demon_Bits = std::endian::native == std::endian::little ? Memo_Bit : Memo_Bit << 16;
constexpr std::uint32_t Memo_Bit_In_Both = Memo_Bit | Memo_Bit << 16;
struct Invalidation_Memo {
  const void* demons = nullptr;  // the set's identity; null when nothing is kept
  Qv_Demon_Queue::Run_Appender run;
  // The stamp of the set and the queue; No_Home while nothing is kept.
  std::uint32_t home = No_Home;
  void Forget() {
    run.Close();
    demons = nullptr;
    home = No_Home;
  }
};

// The stamp of the home, which becomes the current one.
std::uint32_t Stamp_Of_Home(const void* demons, const void* queue) {
  if (demons != home_stamps.demons || queue != home_stamps.queue) {
    End_Home_Stamps();
    home_stamps.demons = demons;
    home_stamps.queue = queue;
  }
  return home_stamps.current;
}

// The formula's slot's object has the memo's home.
void Keep_Home_Stamp(Formula_Constraint* formula, const Invalidation_Memo& memo) {
  if (memo.home != No_Home) formula->Set_Home_Stamp(memo.home);
}

// Queue_Invalidation_Demons, and the memo afresh; the kept memo must be
// forgotten first. Out of line, so that the walk's step keeps a small frame.
[[gnu::noinline]] Invalidation_Memo Queue_Invalidation_Demons_Remembering(Qv_Slot_Record* record) {
  Queue_Invalidation_Demons(record);
  Qv_Object_Data* object = record->object;
  if (object == nullptr || !object->Demons_Active() || object->demons.Invalidation_Demon_Count() != 1) return {};
  const Qv_Slot_Demon_Entry* demon = object->demons.Invalidation_Demons();
  if (demon->once_per_object != 0 || demon->bit != Memo_Bit) return {};
  Invalidation_Memo memo;
  memo.run = object->queue.Append_To_Open_Run(demon->procedure, demon->bit);
  if (!memo.run.Is_Open()) return {};
  memo.demons = object->demons.Identity();
  memo.home = Stamp_Of_Home(memo.demons, object->queue.Identity());
  return memo;
}

// Whether the record's object has active demons, the memo's set and the
// queue its run appends to.
inline bool Object_Shares_Memo(const Qv_Slot_Record* record, const Invalidation_Memo& memo) {
  const Qv_Object_Data* object = record->object;
  return object != nullptr && object->demons.Identity() == memo.demons && memo.run.Appends_To(object->queue) &&
         object->Demons_Active();
}

// Queue_Invalidation_Demons for the formula's slot with the memo of the
// walk. The formula's stamp of the object's home stands for the tests of
// the object when it is the memo's.
[[gnu::always_inline]] inline void Queue_Invalidation_Demons_By_Memo(Qv_Slot_Record* record, Formula_Constraint* formula,
                                                                    Invalidation_Memo& memo) {
  if (formula->Home_Stamp() != memo.home || record->object == nullptr) [[unlikely]] {
    if (!Object_Shares_Memo(record, memo)) {
      // A slot that selects no invalidation demon at all, as a lazily read
      // one, is passed over without the call.
      if ((record->demon_bits & Qv_Demon_Set::Invalidation_Demon_Bits()) == 0) return;
      memo.Forget();
      memo = Queue_Invalidation_Demons_Remembering(record);
      Keep_Home_Stamp(formula, memo);
      return;
    }
    Keep_Home_Stamp(formula, memo);
  }
  // The slot's demon bits and queued bits, which lie side by side, are
  // tested in one word: the demon's bit set in the first, clear in the
  // second.
  std::uint32_t bits;
  std::memcpy(&bits, &record->demon_bits, sizeof bits);
  if ((bits & Memo_Bit_In_Both) != Memo_Bit_In_Demon_Bits) [[unlikely]] return;
  memo.run.Append(record);
  record->queued_demon_bits |= Memo_Bit;
}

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
  record->flags |= Qv_Slot_Slow_Read;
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

// The notice of a formula whose read slot became invalid, or changed to a
// different value, when Mark_Formula_Slot does not take it: Mark_Invalid
// for the formula's slot unless that changes nothing. The memo must be
// forgotten and the frames counted before.
[[gnu::noinline]] bool Mark_Formula_Slot_Generally(Formula_Constraint* formula) {
  return !formula->Invalidation_Changes_Nothing() && Mark_Invalid(formula->Get_Slot().Record(), formula);
}

// The notice of a formula whose read slot became invalid, or changed to a
// different value, in the common case: a valid slot that the formula alone
// computes is marked invalid and its validation queued without the search
// of its lists. False when the slot is not of that case (the caller then
// asks Mark_Formula_Slot_Generally); otherwise dependants is set to the
// slot's dependants, whom the caller tells next (the slot is not marked
// invalidating).
[[gnu::always_inline]] inline bool Mark_Formula_Slot(Formula_Constraint* formula, Qv_Slot_Record* slot,
                                                     Invalidation_Memo& memo, Qv_Dependant_Node*& dependants) {
  if ((formula->Get_Flags() & Formula_Constraint::Ignores_Invalidation) != 0 || slot == nullptr ||
      (slot->flags & (Qv_Slot_Invalid | Qv_Slot_Validating | Qv_Slot_Invalidating)) != 0 ||
      slot->invalid != nullptr || slot->constraints->constraint != formula) [[unlikely]] {
    return false;
  }
  // A node outside the invalid list has no next one there: every way out
  // of the list clears the link.
  slot->invalid = slot->constraints;
  dependants = slot->dependants;
  Queue_Invalidation_Demons_By_Memo(slot, formula, memo);
  slot->flags |= Qv_Slot_Invalid;
  return true;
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
// removed meanwhile stay linked, new ones go in front). The frames are
// kept in locals while formulas are told, which run no other code, and
// handed back to the stack, counted, around every other notice.
void Walk_Tellings(std::size_t base) {
  Invalidation_Memo memo;
  // The top frame above base, the end of the stack and the first frame not
  // counted yet, which lies above base's frame: that one was pushed
  // counted. While the walk tells the top frame's dependants, its next
  // node is kept in node rather than in the frame.
  Telling* top;
  Telling* limit;
  Telling* uncounted;
  Qv_Dependant_Node* node;
  auto take_frames = [&] {
    top = tellings.frames + tellings.count - 1;
    limit = tellings.frames + tellings.capacity;
    uncounted = top + 1;
    node = top->node;
  };
  auto hand_back_frames = [&] {
    top->node = node;
    memo.Forget();
    Count_Frames(uncounted, top + 1);
    uncounted = top + 1;
    tellings.count = static_cast<std::size_t>(top + 1 - tellings.frames);
  };
  // Called once top has moved onto the end of the stack: the frames below
  // it move to the grown stack, and top to the place after them.
  auto grow_frames = [&] {
    const std::ptrdiff_t counted = uncounted - tellings.frames;
    tellings.count = static_cast<std::size_t>(top - tellings.frames);
    tellings.Grow();
    top = tellings.frames + tellings.count;
    limit = tellings.frames + tellings.capacity;
    uncounted = tellings.frames + counted;
  };
  take_frames();
  for (;;) {
    if (node == nullptr) {
      if (top >= uncounted) [[likely]] {
        // An uncounted frame ends without a look at its record, and has a
        // frame below it.
        --top;
        node = top->node;
        continue;
      }
      if (top->record == nullptr) {
        hand_back_frames();
        Tell_Next_Of_Sequence(tellings.count - 1);
        if (tellings.count == base) break;
        take_frames();
        continue;
      }
      End_Telling(top->record);
      if (top == tellings.frames + base) break;
      uncounted = top;
      --top;
      node = top->node;
      continue;
    }
    Qv_Constraint* dependant = node->constraint;
    node = node->next;
    if (dependant->Is_Formula()) [[likely]] {
      // The formula's notice in place: its last act, the invalidation of
      // its slot, leaves that slot's dependants to this walk.
      auto* formula = static_cast<Formula_Constraint*>(dependant);
      Qv_Slot_Record* slot = formula->Get_Slot().Record();
      Qv_Dependant_Node* dependants;
      if (Mark_Formula_Slot(formula, slot, memo, dependants)) [[likely]] {
        if (dependants == nullptr) continue;
        top->node = node;
        if (++top == limit) [[unlikely]] grow_frames();
        top->record = slot;
        top->cause = formula;
        node = dependants;
        continue;
      }
      hand_back_frames();
      if (Mark_Formula_Slot_Generally(formula)) Begin_Telling(slot, formula);
      take_frames();
      continue;
    }
    hand_back_frames();
    Qv_Constraint* outer = told_by_walk;
    told_by_walk = dependant;
    dependant->Invalidated(Qv_Slot(top->record), top->cause);
    told_by_walk = outer;
    take_frames();
  }
  memo.Forget();
  tellings.count = base;
}

// Tells the dependants of a record that Mark_Invalid marked. Out of line,
// so that marking a record without dependants keeps a small frame.
[[gnu::noinline]] void Tell_Dependants_Of_Invalid(Qv_Slot_Record* record, Qv_Constraint* constraint,
                                                  bool ends_notice) {
  Begin_Telling(record, constraint);
  if (ends_notice && told_by_walk == constraint) {
    // The walk that told the constraint goes on with this slot.
    told_by_walk = nullptr;
    return;
  }
  Walk_Tellings(tellings.count - 1);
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

void qv_objects::Tell_Changed_From(Qv_Slot_Record* record, Qv_Dependant_Node* node, Qv_Constraint* cause,
                                   const Qv_Value& old_value, const Qv_Value& new_value) {
  Invalidation_Memo memo;
  for (; node != nullptr; node = node->next) {
    Qv_Constraint* dependant = node->constraint;
    if (dependant->Is_Formula()) [[likely]] {
      auto* formula = static_cast<Formula_Constraint*>(dependant);
      Qv_Slot_Record* slot = formula->Get_Slot().Record();
      Qv_Dependant_Node* dependants;
      const bool marked = Mark_Formula_Slot(formula, slot, memo, dependants);
      if (marked && dependants == nullptr) [[likely]] continue;
      memo.Forget();
      if (marked || Mark_Formula_Slot_Generally(formula)) Tell_Dependants_Of_Invalid(slot, formula, false);
      continue;
    }
    memo.Forget();
    dependant->Changed(Qv_Slot(record), cause, old_value, new_value);
  }
  memo.Forget();
}

void qv_objects::Invalidate_Ending_Notice(Qv_Slot_Record* record, Qv_Constraint* constraint) {
  Invalidate_Record(record, constraint, true);
}

void qv_objects::Invalidate_Each_Ending_Notice(Qv_Constraint* constraint, const Qv_Invalidation_Sequence& sequence) {
  if (told_by_walk == constraint) {
    // The walk that told the constraint goes on with the sequence.
    told_by_walk = nullptr;
    sequences.Push(sequence);
    tellings.Push(Telling{nullptr, nullptr, constraint});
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
