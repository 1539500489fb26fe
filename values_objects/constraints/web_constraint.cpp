// Web constraints: their input and output records, the notices that record
// events, validation, instances and copies, and taking a web apart.
#include <new>
#include <ostream>

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/nested_validation.h"
#include "values_objects/constraints/web.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/pool.h"
#include "values_objects/values/type_names.h"

using namespace qv_objects;

namespace {

// Both live for the whole run, like the slot-record pools.
Qv_Pool& Input_Pool() {
  // The pool hands out raw blocks. An input record holds a Qv_Value, so Dependency_Added
  // constructs it in place and Free_Input runs its destructor before the block goes back.
  static Qv_Pool* pool = new Qv_Pool(sizeof(Qv_Web_Input));
  return *pool;
}

// Output records hold only pointers, so they are filled by assignment and freed without a
// destructor call.
Qv_Pool& Output_Pool() {
  static Qv_Pool* pool = new Qv_Pool(sizeof(Qv_Web_Output));
  return *pool;
}

}  // namespace

// Current while a procedure of a web runs. Reads make the slots inputs,
// writes store at once and make the slots outputs; the value for the slot
// being computed is kept for the validation that asked for it.
class Qv_Web_Context final : public Qv_Constraint_Context {
 public:
  Qv_Web_Context(Web_Constraint* web, Qv_Slot_Record* computed) : web_(web), computed_(computed) {}

  Qv_ID_Tag ID() const override { return Web_Constraint::Type_ID(); }

  const Qv_Value& Get(const Qv_Object& object, Qv_Slot_Key key, int flags) override {
    if ((flags & Qv_Get_Bypass_Context) != 0) return Qv_Default_Context.Get(object, key, flags);
    Qv_Slot_Record* slot = Materialise(Data_Of(object), key);
    // The web joins the slot's dependants before the slot is validated, so a change found by that
    // validation can already reach the web as a notice.
    if (web_->Input_Of(slot) == nullptr) Add_Dependency(slot, web_);
    // False means the record was freed while it was validated, so slot->value must not be touched
    // after that.
    if (!qv_constraints::Validate_Read(slot)) return Missing_Slot_Error();
    return slot->value;
  }

  void Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, int flags) override {
    if ((flags & Qv_Set_Bypass_Context) != 0) {
      Qv_Default_Context.Set(object, key, value, flags);
      return;
    }
    Qv_Slot_Record* slot = Materialise(Data_Of(object), key);
    // The computed slot's value is not stored here: Validate_For hands it to its caller when the
    // procedure ends. A later Set of the same slot replaces the earlier value and withdraws an
    // in-place mark.
    if (slot == computed_) {
      value_ = value;
      has_value_ = true;
      changed_in_place_ = false;
      return;
    }
    Qv_Value stored(value);
    // The web passes itself along with the value; its own notice methods return at once when they
    // are given the web as the cause.
    Store_Computed_Value(slot, stored, web_);
    if (web_->Output_Of(slot) == nullptr) Add_Constraint(slot, web_);
  }

  void Note_Changed(const Qv_Object& object, Qv_Slot_Key key) override {
    Qv_Slot_Record* slot = Materialise(Data_Of(object), key);
    if (slot == computed_) {
      has_value_ = true;
      changed_in_place_ = true;
      return;
    }
    qv_objects::Note_Changed(slot, web_);
    if (web_->Output_Of(slot) == nullptr) Add_Constraint(slot, web_);
  }

  void Note_Unchanged(const Qv_Object& object, Qv_Slot_Key key) override {
    Qv_Slot_Record* slot = Materialise(Data_Of(object), key);
    if (slot == computed_) {
      has_value_ = true;
      changed_in_place_ = false;
    } else if (web_->Output_Of(slot) == nullptr) {
      // Although nothing is stored, the slot still becomes an output, so later input changes
      // invalidate it.
      Add_Constraint(slot, web_);
    }
  }

  const Qv_Value& Raise_Error(const Qv_Value& error, const Qv_Object&, Qv_Slot_Key, int flags,
                              const char*) override {
    // The error itself comes back only when errors are wanted as values and not as zero. With both
    // flags set, zero wins.
    if ((flags & Qv_Get_Errors_As_Values) != 0 && (flags & Qv_Get_Errors_As_Zero) == 0) return error;
    return Qv_Zero_Value;
  }

  void Set_Data(Qv_Wrapper*) override {}

  // What the validation of the computed slot gets.
  Qv_Value value_;
  bool changed_in_place_ = false;
  bool has_value_ = false;

 private:
  Web_Constraint* web_;
  Qv_Slot_Record* computed_;  // null when no slot asked for the validation
};

// --- The description and the procedures' handles ----------------------------------

Web_Constraint* Qv_Web::Make_Constraint() const { return new Web_Constraint(create_, initialise_, validate_); }

void Qv_Web_Init::Note_Input(const Qv_Object& object, Qv_Slot_Key key) const {
  Add_Dependency(object.Get_Slot(key).Record(), web_);
}

void Qv_Web_Init::Add_Output(const Qv_Object& object, Qv_Slot_Key key) const {
  Add_Constraint(object.Get_Slot(key).Record(), web_);
}

void Qv_Web_Events::Move_First() {
  started_ = true;
  current_ = first_;
}

void Qv_Web_Events::End() {
  started_ = true;
  current_ = last_;
}

// Once past the end the position stays there, in either direction, until Move_First or End is
// called.
void Qv_Web_Events::Move_Next() {
  if (!started_) {
    Move_First();
  } else if (current_ != nullptr) {
    // The walk stops at the last_ given at construction and not at a null link, so events that the
    // running procedure causes are not added to the walk.
    current_ = current_ == last_ ? nullptr : current_->next_event;
  }
}

void Qv_Web_Events::Prev() {
  if (!started_) {
    End();
  } else if (current_ != nullptr) {
    current_ = current_ == first_ ? nullptr : current_->previous_event;
  }
}

Qv_Slot Qv_Web_Events::Get() const { return Qv_Slot(current_ != nullptr ? current_->slot : nullptr); }

const Qv_Value& Qv_Web_Events::Get_Prev_Value() const {
  return current_ != nullptr ? current_->previous_value : Qv_No_Value;
}

// --- The web --------------------------------------------------------------------------

Qv_ID_Tag Web_Constraint::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Web_Constraint", Qv_METHOD_CLASS);
  return id;
}

bool Web_Constraint::Test(const Qv_Constraint* constraint) {
  return constraint != nullptr && constraint->ID() == Type_ID();
}

void Web_Constraint::Print(std::ostream& out) const { out << "*WEB*"; }

// A linear search, made for every notice and every read in a procedure, so its cost grows with the
// number of inputs. A slot has at most one record, because Dependency_Added refuses a second.
Qv_Web_Input* Web_Constraint::Input_Of(const Qv_Slot_Record* slot) const {
  for (Qv_Web_Input* input = inputs_; input != nullptr; input = input->next) {
    if (input->slot == slot) return input;
  }
  return nullptr;
}

Qv_Web_Output* Web_Constraint::Output_Of(const Qv_Slot_Record* slot) const {
  for (Qv_Web_Output* output = outputs_; output != nullptr; output = output->next) {
    if (output->slot == slot) return output;
  }
  return nullptr;
}

// Only the three procedures are carried over. The new web starts uninitialised, so its first
// validation runs the initialise procedure for its own slots.
Web_Constraint* Web_Constraint::Make_Related(Web_Constraint* prototype) const {
  auto* made = new Web_Constraint(create_, initialise_, validate_);
  if (prototype != nullptr) made->Join_Instances_Of(prototype);
  return made;
}

// Overwrites next_instance_ without leaving an earlier list, so a caller walking that list must
// save the next web first, as Destroy does.
void Web_Constraint::Join_Instances_Of(Web_Constraint* prototype) {
  prototype_ = prototype;
  next_instance_ = prototype->first_instance_;
  prototype->first_instance_ = this;
}

// A web counts as an instance of itself, and of every web up its prototype chain.
bool Web_Constraint::Is_Instance_Of(Qv_Constraint* other) {
  for (Web_Constraint* web = this; web != nullptr; web = web->prototype_) {
    if (web == other) return true;
  }
  return false;
}

Qv_Constraint* Web_Constraint::Create_Instance(Qv_Slot, Qv_Slot instance_slot) {
  // The create procedure decides which slot carries the web over. If it accepts one of four output
  // slots, the instance gets one web and not four; the other three calls return null.
  if (create_ == nullptr || !create_(instance_slot)) return nullptr;
  return Make_Related(this);
}

Qv_Constraint* Web_Constraint::Copy(Qv_Slot, Qv_Slot new_slot) {
  if (create_ == nullptr || !create_(new_slot)) return nullptr;
  // A copy becomes a sibling: it joins the instances of this web's prototype, not of this web.
  // Without a prototype the copy has none either.
  return Make_Related(prototype_);
}

// --- Inputs, outputs and events -----------------------------------------------------

Qv_Constraint* Web_Constraint::Constraint_Added(Qv_Slot slot) {
  // Null tells the caller that no further record was made, because the slot is already an output.
  if (Output_Of(slot.Record()) != nullptr) return nullptr;
  auto* output = static_cast<Qv_Web_Output*>(Output_Pool().Allocate());
  *output = Qv_Web_Output{slot.Record(), outputs_};
  outputs_ = output;
  // A slot may become input and output in either order. This line links the records when the input
  // came first, and Dependency_Added looks up the output when that came first.
  if (Qv_Web_Input* input = Input_Of(slot.Record())) input->output = output;
  return this;
}

Qv_Constraint* Web_Constraint::Dependency_Added(Qv_Slot slot) {
  if (Input_Of(slot.Record()) != nullptr) return nullptr;
  auto* input = new (Input_Pool().Allocate())
      Qv_Web_Input{slot.Record(), inputs_, nullptr, nullptr, nullptr, Output_Of(slot.Record()), false, false, {}};
  inputs_ = input;
  return this;
}

// Appends at the end, which keeps the events in the order of the changes. The input must not have
// an event already, or the list would be linked wrongly.
void Web_Constraint::Record_Event(Qv_Web_Input* input, const Qv_Value& previous_value) {
  input->previous_value = previous_value;
  input->has_event = true;
  input->next_event = nullptr;
  input->previous_event = last_event_;
  if (last_event_ != nullptr) {
    last_event_->next_event = input;
  } else {
    first_event_ = input;
  }
  last_event_ = input;
}

void Web_Constraint::Clear_Events() {
  for (Qv_Web_Input* input = first_event_; input != nullptr;) {
    Qv_Web_Input* next = input->next_event;
    // Clearing the value here drops the old value now instead of keeping it until the input's next
    // event.
    input->previous_value.Clear();
    input->has_event = false;
    input->next_event = nullptr;
    input->previous_event = nullptr;
    input = next;
  }
  first_event_ = last_event_ = nullptr;
}

// Takes the input out of the input, pending and event lists, but leaves its memory alone. The
// flags tell which lists it is in, so they must still be true to the lists here.
void Web_Constraint::Unlink_Input(Qv_Web_Input* input) {
  for (Qv_Web_Input** link = &inputs_; *link != nullptr; link = &(*link)->next) {
    if (*link == input) {
      *link = input->next;
      break;
    }
  }
  if (input->pending) {
    for (Qv_Web_Input** link = &pending_; *link != nullptr; link = &(*link)->next_pending) {
      if (*link == input) {
        *link = input->next_pending;
        break;
      }
    }
  }
  if (input->has_event) {
    if (input->previous_event != nullptr) {
      input->previous_event->next_event = input->next_event;
    } else {
      first_event_ = input->next_event;
    }
    if (input->next_event != nullptr) {
      input->next_event->previous_event = input->previous_event;
    } else {
      last_event_ = input->previous_event;
    }
  }
}

void Web_Constraint::Free_Input(Qv_Web_Input* input) {
  // Unlinking comes first because it reads the record's flags and links, which are gone after the
  // destructor.
  Unlink_Input(input);
  input->~Qv_Web_Input();
  Input_Pool().Free(input);
}

void Web_Constraint::Free_Output(Qv_Web_Output* output) {
  for (Qv_Web_Output** link = &outputs_; *link != nullptr; link = &(*link)->next) {
    if (*link == output) {
      *link = output->next;
      break;
    }
  }
  for (Qv_Web_Input* input = inputs_; input != nullptr; input = input->next) {
    // The pool may hand the same block out again. A stale pointer could then match a new output,
    // and Invalidate_Outputs would skip the wrong slot.
    if (input->output == output) input->output = nullptr;
  }
  Output_Pool().Free(output);
}

namespace {

// The outputs from the position on, but the skipped one.
Qv_Slot_Record* Next_Output(Qv_Invalidation_Sequence& sequence) {
  auto* output = static_cast<const Qv_Web_Output*>(sequence.position);
  // One step is enough, as an output is in the list once. With outputs A, B, C and B skipped, the
  // calls return A, C, then null.
  if (output != nullptr && output == sequence.skipped) output = output->next;
  if (output == nullptr) return nullptr;
  sequence.position = output->next;
  return output->slot;
}

}  // namespace

void Web_Constraint::Invalidate_Outputs(const Qv_Web_Input* cause) {
  // Marked first: a validation asked for while the outputs' dependants are
  // told computes the web again.
  valid_ = false;
  // An input that is also an output has just received its value from outside, so its own slot is
  // skipped. For a plain input cause->output is null and nothing is skipped.
  Invalidate_Each_Ending_Notice(this, Qv_Invalidation_Sequence{Next_Output, outputs_, cause->output});
}

// --- Notices ----------------------------------------------------------------------

void Web_Constraint::Invalidated(Qv_Slot slot, Qv_Constraint* cause) {
  if (cause == this) return;
  Qv_Web_Input* input = Input_Of(slot.Record());
  // A pending input, or one with an event, has already had the outputs invalidated by its earlier
  // notice.
  if (input == nullptr || input->pending || input->has_event) return;
  input->pending = true;
  input->next_pending = pending_;
  pending_ = input;
  Invalidate_Outputs(input);
}

void Web_Constraint::Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value,
                             const Qv_Value& new_value) {
  // Equal values make no event, so an input reported invalid that recomputes from 10 to 10 does
  // not cause the validate procedure to run.
  if (cause == this || old_value == new_value) return;
  Qv_Web_Input* input = Input_Of(slot.Record());
  if (input == nullptr) return;
  if (input->has_event) {
    // A second change of an input: the validate procedure sees the first
    // one before the second is recorded. An input that changes again while
    // the web runs keeps its first event.
    if (busy_) return;
    Qv_Value dropped;
    bool changed_in_place = false;
    // No slot is waiting for a value, so the result is dropped. For an input going from 1 to 2 to
    // 5, the procedure first runs with previous value 1; then the second change is recorded with
    // previous value 2.
    Validate_For(nullptr, dropped, changed_in_place);
  }
  // The event is recorded before the outputs are invalidated, because a validation asked for
  // during the invalidation must find it.
  Record_Event(input, old_value);
  Invalidate_Outputs(input);
}

void Web_Constraint::Changed_In_Place(Qv_Slot slot, Qv_Constraint* cause) {
  if (cause == this) return;
  Qv_Web_Input* input = Input_Of(slot.Record());
  if (input == nullptr) return;
  if (input->has_event) {
    if (busy_) return;
    Qv_Value dropped;
    bool changed_in_place = false;
    Validate_For(nullptr, dropped, changed_in_place);
  }
  // The old contents are lost in an in-place change, so the event carries the no value.
  Record_Event(input, Qv_No_Value);
  Invalidate_Outputs(input);
}

void Web_Constraint::Slot_Event(const bool& inherited, Qv_Slot slot) {
  if (inherited) return;
  for (Qv_Web_Output* output = outputs_; output != nullptr;) {
    Qv_Web_Output* next = output->next;
    // The other outputs stop inheriting together with the reported slot, since one web computes
    // them all. The next record is read before the call, so this one is not touched after it.
    if (output->slot != slot.Record()) Stop_Inheriting(output->slot);
    output = next;
  }
}

// --- Validation ---------------------------------------------------------------------

bool Web_Constraint::Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) {
  // While the web runs, a request for one of its outputs returns without a new value instead of
  // starting the web again.
  if (valid_ || busy_) return false;
  return Validate_For(slot.Record(), value, changed_in_place);
}

bool Web_Constraint::Validate_For(Qv_Slot_Record* computed, Qv_Value& value, bool& changed_in_place) {
  busy_ = true;
  Qv_Web_Context context(this, computed);
  if (initialised_) {
    // Inputs reported invalid are validated; a changed value comes back
    // through Changed as an event.
    while (Qv_Web_Input* input = pending_) {
      // The input leaves the list before it is validated, and the loop reads pending_ afresh each
      // time, so inputs reported invalid meanwhile are handled too.
      pending_ = input->next_pending;
      input->next_pending = nullptr;
      input->pending = false;
      // The result can be ignored because neither the input nor its slot is used after the call.
      if (!input->has_event) qv_constraints::Validate_Read(input->slot);
    }
    // If every pending input kept its value there are no events: the procedure is not run, the web
    // becomes valid and the computed slot gets no new value.
    if (first_event_ != nullptr) {
      if (validate_ != nullptr) {
        Qv_Web_Events events(first_event_, last_event_);
        Qv_Context_Scope scope(context);
        validate_(events);
      }
      // Runs even without a validate procedure; otherwise has_event would stay set and each
      // further change would first start a validation.
      Clear_Events();
    }
  } else {
    if (initialise_ != nullptr) {
      Qv_Web_Init init(this);
      Qv_Context_Scope scope(context);
      // The slot handle is null when the validation was started by a notice and not by a slot.
      // Reads and writes made here also declare inputs and outputs, as the context is current.
      initialise_(Qv_Slot(computed), init);
    }
    initialised_ = true;
  }
  // Set only after the procedure, because notices arriving during the run can clear valid_ through
  // Invalidate_Outputs.
  valid_ = true;
  busy_ = false;
  value = context.value_;
  changed_in_place = context.changed_in_place_;
  // False when the procedure neither set the computed slot nor noted it as changed or unchanged.
  return context.has_value_;
}

// --- Taking a web apart -----------------------------------------------------------

void Web_Constraint::Constraint_Removed(Qv_Slot slot) {
  if (removing_) return;
  // The record is freed first, so that Dismantle does not try to remove the web from this slot
  // again. Losing an output other than the create slot leaves the rest of the web in place.
  if (Qv_Web_Output* output = Output_Of(slot.Record())) Free_Output(output);
  if (create_ != nullptr && create_(slot)) Dismantle();
  // This may delete the web, so no member may be used after it.
  Delete_If_Empty();
}

void Web_Constraint::Dependency_Removed(Qv_Slot slot) {
  if (removing_) return;
  if (Qv_Web_Input* input = Input_Of(slot.Record())) Free_Input(input);
  Delete_If_Empty();
}

void Web_Constraint::Dismantle() {
  // The slot removals below tell the web again; removing_ makes it ignore
  // those notices while it frees its records itself.
  removing_ = true;
  while (Qv_Web_Input* input = inputs_) {
    // The slot may no longer list the web, hence the test for a node. The removal needs
    // input->slot and so comes before the record is freed.
    if (Qv_Dependant_Node* node = Dependant_Node_Of(input->slot, this)) Remove_Dependency(input->slot, node);
    Free_Input(input);
  }
  while (Qv_Web_Output* output = outputs_) {
    if (Qv_Constraint_Node* node = Constraint_Node_Of(output->slot, this)) Remove_Constraint(output->slot, node);
    Free_Output(output);
  }
  // Both lists are empty now, so the second call that Destroy makes after Constraint_Removed finds
  // nothing to do.
  removing_ = false;
}

void Web_Constraint::Delete_If_Empty() {
  if (inputs_ == nullptr && outputs_ == nullptr) Destroy();
}

void Web_Constraint::Destroy() {
  // The records must go first: slots still listing this web would otherwise point to a deleted
  // object.
  Dismantle();
  if (prototype_ != nullptr) {
    for (Web_Constraint** link = &prototype_->first_instance_; *link != nullptr; link = &(*link)->next_instance_) {
      if (*link == this) {
        *link = next_instance_;
        break;
      }
    }
  }
  // The instance webs take this web's prototype as theirs.
  for (Web_Constraint* instance = first_instance_; instance != nullptr;) {
    // Saved before Join_Instances_Of overwrites the link.
    Web_Constraint* next = instance->next_instance_;
    if (prototype_ != nullptr) {
      // With B made from A and C from B, destroying B puts C among A's instances, so C still
      // answers Is_Instance_Of for A.
      instance->Join_Instances_Of(prototype_);
    } else {
      instance->prototype_ = nullptr;
      instance->next_instance_ = nullptr;
    }
    instance = next;
  }
  delete this;
}
