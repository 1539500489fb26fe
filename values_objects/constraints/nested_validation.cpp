// Validation of the slots that running constraints read, nested directly
// down to a fixed depth and from an explicit list below it.
#include "values_objects/constraints/nested_validation.h"

#include <unordered_set>
#include <vector>

#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/web.h"
#include "values_objects/objects/object_data.h"

namespace {

constexpr int Direct_Read_Depth = 1000;
int read_depth = 0;

bool Needs_Validation(const Qv_Slot_Record* slot) {
  return ((slot->flags & Qv_Slot_Invalid) != 0 || slot->invalid != nullptr) &&
         (slot->flags & Qv_Slot_Validating) == 0;
}

// The slots that the constraint validating a slot next reads first when it
// runs, walked live: a formula's reads of its last run, a web's inputs
// reported invalid and not yet validated.
class First_Reads {
 public:
  explicit First_Reads(const Qv_Slot_Record* slot) {
    const Qv_Constraint* next = slot->invalid != nullptr ? slot->invalid->constraint : nullptr;
    if (Formula_Constraint::Test(next)) {
      formula_reads_ = Qv_Formula_Dependency_Iterator(static_cast<const Formula_Constraint*>(next));
      formula_reads_.Move_First();
    } else if (Web_Constraint::Test(next)) {
      web_input_ = static_cast<const Web_Constraint*>(next)->First_Pending_Input();
    }
  }

  // The next slot, or null after the last.
  Qv_Slot_Record* Next() {
    if (!formula_reads_.Past_End()) {
      Qv_Slot_Record* read = formula_reads_.Get().Record();
      formula_reads_.Move_Next();
      return read;
    }
    while (web_input_ != nullptr && web_input_->has_event) web_input_ = web_input_->next_pending;
    if (web_input_ == nullptr) return nullptr;
    Qv_Slot_Record* read = web_input_->slot;
    web_input_ = web_input_->next_pending;
    return read;
  }

 private:
  Qv_Formula_Dependency_Iterator formula_reads_{nullptr};  // past the end unless started
  const Qv_Web_Input* web_input_ = nullptr;
};

// Validates the invalid slots below the slot, deepest first; the slot
// itself is left to the caller.
void Validate_Below(Qv_Slot_Record* slot) {
  struct Frame {
    Qv_Slot_Record* slot;
    First_Reads reads;
  };
  std::vector<Frame> frames;
  std::unordered_set<const Qv_Slot_Record*> met{slot};
  frames.push_back(Frame{slot, First_Reads(slot)});
  while (!frames.empty()) {
    Frame& top = frames.back();
    Qv_Slot_Record* below = nullptr;
    while (below == nullptr) {
      Qv_Slot_Record* read = top.reads.Next();
      if (read == nullptr) break;
      if (Needs_Validation(read) && met.insert(read).second) below = read;
    }
    if (below != nullptr) {
      frames.push_back(Frame{below, First_Reads(below)});
      continue;
    }
    Qv_Slot_Record* finished = top.slot;
    frames.pop_back();
    if (finished != slot) qv_objects::Validate(finished);
  }
}

}  // namespace

bool qv_constraints::Validate_Read(Qv_Slot_Record* slot) {
  if (read_depth >= Direct_Read_Depth) [[unlikely]] Validate_Below(slot);
  ++read_depth;
  const bool kept = qv_objects::Validate(slot);
  --read_depth;
  return kept;
}
