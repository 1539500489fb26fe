// The context of a running formula, through which its procedure reads and
// writes slots, and the run itself. Inline, so that validation runs a
// formula and Get answers its reads without a call through the interfaces.
// Only the formula, validation and Get sources include this header.
#pragma once

#include <type_traits>

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/nested_validation.h"
#include "values_objects/objects/object_data.h"

namespace qv_formulas {

// A handle on an object that takes no reference: the slot being validated
// belongs to the object, so it outlives the formula's run, and leaving its
// count alone spares the run a write to the object.
class Borrowed_Object {
 public:
  explicit Borrowed_Object(Qv_Object_Data* data) { Qv_Handle_Adopt(handle_, data); }
  ~Borrowed_Object() { Qv_Handle_Init_Null(handle_); }
  Borrowed_Object(const Borrowed_Object&) = delete;
  Borrowed_Object& operator=(const Borrowed_Object&) = delete;
  const Qv_Object& Get() const { return handle_; }

 private:
  Qv_Object handle_;
};

}  // namespace qv_formulas

// Current while a formula's procedure runs. Reads are recorded as the
// formula's dependencies, reusing the records of the last run in order;
// writes to the formula's own slot are stored at once; errors mark the run
// invalid instead of stopping the program.
class Qv_Formula_Context final : public Qv_Constraint_Context {
 public:
  // What a run did besides computing its result; a usual run did none of it.
  enum Outcome : std::uint8_t {
    Changed_In_Place = 0x01,  // the procedure changed the slot's wrapper in place
    Wrote_Own_Slot = 0x02,    // the procedure wrote the slot itself: the result is not used
    Met_Error = 0x04,         // a read met an error: the result is the invalid formula error
  };

  Qv_Formula_Context(Formula_Constraint* formula, Qv_Slot_Record* own_slot)
      : Qv_Constraint_Context(Read_Kind::Formula, &formula->attached_),
        formula_(formula),
        own_slot_(own_slot),
        link_(&formula->dependencies_),
        self_(own_slot->object) {}

  // Runs the formula's procedure for its slot (the slot being validated)
  // with this context current. changed_in_place is set when the procedure
  // changed the slot's wrapper in place, has_value false when it wrote the
  // slot itself; a run that met an error gives the invalid formula error.
  static Qv_Value Run(Formula_Constraint* formula, Qv_Slot_Record* slot, bool& changed_in_place, bool& has_value);
  // Runs call(self) for the formula's slot with a context of the formula
  // current and returns its result; outcome gets the run's Outcome bits.
  template <typename Call>
  static auto Run_With(Formula_Constraint* formula, Qv_Slot_Record* slot, std::uint8_t& outcome, const Call& call);

  // Calls the procedure of an int formula (Qv_Formula_Int) with this
  // context current. The context is current during the call, so the
  // compiler reads its fields from memory after it: a caller that takes
  // the formula and the slot from Formula() and Own_Slot() afterwards keeps
  // nothing in registers across the call.
  int Call_Int_Procedure() {
    auto* procedure = reinterpret_cast<Qv_Formula::Int_Procedure*>(formula_->procedure_);
    return Call_Installed([procedure](const Qv_Object& self) { return procedure(self); });
  }
  Formula_Constraint* Formula() const { return formula_; }
  Qv_Slot_Record* Own_Slot() const { return own_slot_; }
  // True when the run did nothing besides computing its result and read
  // every record of the last run: nothing is left to drop or to take.
  bool Ran_Plainly() const { return outcome_ == 0 && *link_ == nullptr; }
  // What a run that did more leaves to its end, copied out of the context
  // so that the caller need not keep the context's address.
  struct Unusual_End {
    Formula_Constraint* formula;
    Qv_Slot_Record* slot;
    Qv_Formula_Dependency** link;
    std::uint8_t outcome;
    // Drops the records the run did not reach and gives its Outcome bits.
    std::uint8_t Finish() const {
      Drop_Records_Ahead(formula, *link);
      return outcome;
    }
  };
  Unusual_End End_Of_Unusual_Run() const { return {formula_, own_slot_, link_, outcome_}; }

  Qv_ID_Tag ID() const override;

  const Qv_Value& Get(const Qv_Object& object, Qv_Slot_Key key, int flags) override {
    if ((flags & Qv_Get_Bypass_Context) != 0) [[unlikely]] return Qv_Default_Context.Get(object, key, flags);
    return Validated_Value(Record_Read(qv_objects::Data_Of(object), key));
  }

  // A valid read the last run made too is answered here without a frame;
  // one of a slot to validate goes on in Read_Repeated, every other read in
  // Read_Other.
  const Qv_Value& Read(const Qv_Object& object, Qv_Slot_Key key, int flags) override {
    if ((flags & Qv_Get_Bypass_Context) == 0) [[likely]] {
      Qv_Formula_Dependency* record = Repeated_Read(qv_objects::Data_Of(object), key);
      if (record != nullptr) [[likely]] {
        const Qv_Slot_Record* slot = record->slot;
        if ((slot->flags & Qv_Slot_Invalid) == 0 && slot->invalid == nullptr && !Qv_Is_Error_ID(slot->value.Type()))
            [[likely]] {
          Move_Past(record);
          return slot->value;
        }
        return Read_Repeated(record, object, key, flags);
      }
    }
    return Read_Other(object, key, flags);
  }

  // The parts of Read for Get's own path: the record of a read the last
  // run made too at this point (or null), whether its slot gives its value
  // as it is (valid, not being validated, holding no error, not waiting to
  // be freed and with no invalid node, and a record of a live object that
  // is not being destroyed: the flags say all of it), the value of such a
  // read, and the answer to a read that no record matches.
  Qv_Formula_Dependency* Repeated_Read(const Qv_Object_Data* object, Qv_Slot_Key key) const {
    Qv_Formula_Dependency* record = *link_;
    if (record != nullptr && record->slot->object == object && record->slot->key == key) {
      return record;
    }
    return nullptr;
  }
  static bool Gives_Value_As_Is(const Qv_Slot_Record* slot) { return (slot->flags & qv_objects::Not_Read_As_Is) == 0; }
  const Qv_Value& Take_Plain_Read(Qv_Formula_Dependency* record) {
    Move_Past(record);
    return record->slot->value;
  }
  // Read through Get, with an error value handed to Raise_Error.
  [[gnu::noinline]] const Qv_Value& Read_Other(const Qv_Object& object, Qv_Slot_Key key, int flags);

  void Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, int flags) override;
  void Note_Changed(const Qv_Object& object, Qv_Slot_Key key) override;
  void Note_Unchanged(const Qv_Object& object, Qv_Slot_Key key) override;
  const Qv_Value& Raise_Error(const Qv_Value& error, const Qv_Object& object, Qv_Slot_Key key, int flags,
                              const char* message) override;
  // Takes over the caller's reference.
  void Set_Data(Qv_Wrapper* data) override;

 private:
  // Drops the records a run of the formula did not reach: the one the
  // link holds and those after it.
  static void Drop_Records_Ahead(Formula_Constraint* formula, Qv_Formula_Dependency*& ahead) {
    if (ahead != nullptr) [[unlikely]] Drop_Records_From(formula, ahead);
  }
  static void Drop_Records_From(Formula_Constraint* formula, Qv_Formula_Dependency*& rest);
  bool Is_Own_Slot(const Qv_Object& object, Qv_Slot_Key key) const;

  // The record of this read: the next record of the last run when it is of
  // the same object and key, else a record re-pointed or made for it.
  Qv_Slot_Record* Record_Read(Qv_Object_Data* object, Qv_Slot_Key key) {
    if (Qv_Formula_Dependency* record = Repeated_Read(object, key)) [[likely]] {
      Move_Past(record);
      return record->slot;
    }
    return Record_New_Read(object, key);
  }
  void Move_Past(Qv_Formula_Dependency* record) { link_ = &record->next; }
  // Out of line, so that a read the last run made too keeps a small frame.
  [[gnu::noinline]] Qv_Slot_Record* Record_New_Read(Qv_Object_Data* object, Qv_Slot_Key key);
  // Puts the formula into the dependant list of the slot read.
  Qv_Dependant_Node* Add_Formula_Dependency(Qv_Slot_Record* slot);
  // Read_Other for a read the last run made too (record), whose slot is
  // validated first or holds an error: down a lazily read chain, every
  // link's read comes here.
  [[gnu::noinline]] const Qv_Value& Read_Repeated(Qv_Formula_Dependency* record, const Qv_Object& object,
                                                  Qv_Slot_Key key, int flags);
  // The value of the slot read, validated first when it needs it.
  static const Qv_Value& Validated_Value(Qv_Slot_Record* slot) {
    if ((slot->flags & Qv_Slot_Invalid) != 0 || slot->invalid != nullptr) [[unlikely]] {
      if (!qv_constraints::Validate_Read(slot)) return qv_objects::Missing_Slot_Error();
    }
    return slot->value;
  }

  // Makes this context current for call(self) and the one before it
  // current again after it, keeping the one before in the context.
  template <typename Call>
  std::invoke_result_t<Call, const Qv_Object&> Call_Installed(const Call& call) {
    previous_ = Qv_Current_Context;
    Qv_Current_Context = this;
    // Made in place: the result is returned without a move.
    auto result = call(self_.Get());
    Qv_Current_Context = previous_;
    return result;
  }

  Formula_Constraint* formula_;
  Qv_Slot_Record* own_slot_;
  // The link after the last record this run used (the list's start before
  // the first): it holds the first record of the last run not yet reached.
  Qv_Formula_Dependency** link_;
  std::uint8_t outcome_ = 0;                   // Outcome bits
  qv_formulas::Borrowed_Object self_;          // the object of the slot, for the procedure
  Qv_Constraint_Context* previous_ = nullptr;  // current before this one while the procedure runs
};

namespace qv_formulas {

// Forced inline: every re-evaluation calls it, and the compiler keeps the
// switch out of line otherwise.
[[gnu::always_inline]] inline Qv_Value Call_Procedure(Qv_Generic_Procedure* procedure, Qv_Formula_Result result,
                                                      const Qv_Object& self) {
  // Most formulas compute numbers such as coordinates: one test for them.
  if (result == Qv_Formula_Int) [[likely]] {
    return Qv_Value(reinterpret_cast<Qv_Formula::Int_Procedure*>(procedure)(self));
  }
  switch (result) {
    case Qv_Formula_Object:
      return reinterpret_cast<Qv_Formula::Object_Procedure*>(procedure)(self);
    case Qv_Formula_Int:
      return Qv_Value(reinterpret_cast<Qv_Formula::Int_Procedure*>(procedure)(self));
    case Qv_Formula_Bool:
      return Qv_Value(reinterpret_cast<Qv_Formula::Bool_Procedure*>(procedure)(self));
    case Qv_Formula_Float:
      return Qv_Value(reinterpret_cast<Qv_Formula::Float_Procedure*>(procedure)(self));
    case Qv_Formula_Value: {
      Qv_Value value = reinterpret_cast<Qv_Formula::Value_Procedure*>(procedure)(self);
      if (!value.Is_Not_Error()) return Qv_No_Value;
      return value;
    }
  }
  return Qv_No_Value;
}

}  // namespace qv_formulas

template <typename Call>
[[gnu::always_inline]] inline auto Qv_Formula_Context::Run_With(Formula_Constraint* formula, Qv_Slot_Record* slot,
                                                               std::uint8_t& outcome, const Call& call) {
  Qv_Formula_Context context(formula, slot);
  auto result = context.Call_Installed(call);
  Drop_Records_Ahead(formula, *context.link_);
  outcome = context.outcome_;
  return result;
}

[[gnu::always_inline]] inline Qv_Value Qv_Formula_Context::Run(Formula_Constraint* formula, Qv_Slot_Record* slot,
                                                               bool& changed_in_place, bool& has_value) {
  std::uint8_t outcome;
  Qv_Value value = Run_With(formula, slot, outcome, [formula](const Qv_Object& self) {
    return qv_formulas::Call_Procedure(formula->procedure_, static_cast<Qv_Formula_Result>(formula->result_), self);
  });
  changed_in_place = (outcome & Changed_In_Place) != 0;
  has_value = (outcome & Wrote_Own_Slot) == 0;
  if ((outcome & Met_Error) != 0) [[unlikely]] value = Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID);
  return value;
}
