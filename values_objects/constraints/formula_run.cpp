// Running a formula: the formula context through which its procedure reads
// and writes slots, and the dependency records it keeps in reading order.
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/formula_records.h"
#include "values_objects/constraints/nested_validation.h"
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

Qv_Pool& qv_formulas::Formula_Pool() {
  static Qv_Pool* pool = new Qv_Pool(sizeof(Formula_Constraint));
  return *pool;
}

Qv_Pool& qv_formulas::Dependency_Pool() {
  static Qv_Pool* pool = new Qv_Pool(sizeof(Qv_Formula_Dependency));
  return *pool;
}

// Current while a formula's procedure runs. Reads are recorded as the
// formula's dependencies, reusing the records of the last run in order;
// writes to the formula's own slot are stored at once; errors mark the run
// invalid instead of stopping the program.
class Qv_Formula_Context final : public Qv_Constraint_Context {
 public:
  Qv_Formula_Context(Formula_Constraint* formula, Qv_Slot_Record* own_slot)
      : formula_(formula), own_slot_(own_slot), ahead_(formula->dependencies_) {}

  Qv_ID_Tag ID() const override { return Formula_Constraint::Type_ID(); }

  const Qv_Value& Get(const Qv_Object& object, Qv_Slot_Key key, int flags) override {
    if ((flags & Qv_Get_Bypass_Context) != 0) [[unlikely]] return Qv_Default_Context.Get(object, key, flags);
    Qv_Slot_Record* slot = Record_Read(Data_Of(object), key);
    if ((slot->flags & Qv_Slot_Invalid) != 0 || slot->invalid != nullptr) [[unlikely]] {
      if (!qv_constraints::Validate_Read(slot)) return Missing_Slot_Error();
    }
    return slot->value;
  }

  const Qv_Value& Read(const Qv_Object& object, Qv_Slot_Key key, int flags) override {
    const Qv_Value& value = Get(object, key, flags);
    if (Qv_Is_Error_ID(value.Type())) [[unlikely]] return Raise_Error(value, object, key, flags, nullptr);
    return value;
  }

  void Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, int flags) override {
    if ((flags & Qv_Set_Bypass_Context) != 0 || !Is_Own_Slot(object, key)) {
      Qv_Default_Context.Set(object, key, value, flags);
      return;
    }
    // The formula wrote its result itself: the run's own result is not used.
    Qv_Value stored(value);
    Store_Computed_Value(own_slot_, stored, formula_);
    changed_in_place_ = true;
    has_value_ = false;
  }

  void Note_Changed(const Qv_Object& object, Qv_Slot_Key key) override {
    if (Is_Own_Slot(object, key)) {
      changed_in_place_ = true;
    } else {
      Qv_Default_Context.Note_Changed(object, key);
    }
  }

  void Note_Unchanged(const Qv_Object& object, Qv_Slot_Key key) override {
    if (Is_Own_Slot(object, key)) changed_in_place_ = false;
  }

  const Qv_Value& Raise_Error(const Qv_Value& error, const Qv_Object&, Qv_Slot_Key, int flags,
                              const char*) override {
    if ((flags & Qv_Get_Errors_As_Zero) != 0) return Qv_Zero_Value;
    if ((flags & Qv_Get_Errors_As_Values) != 0) return error;
    valid_ = false;
    return Qv_Zero_Value;
  }

  Qv_Wrapper* Get_Data() override {
    if (formula_->attached_ != nullptr) formula_->attached_->Add_Reference();
    return formula_->attached_;
  }

  // Takes over the caller's reference.
  void Set_Data(Qv_Wrapper* data) override {
    Qv_Wrapper* old = formula_->attached_;
    formula_->attached_ = data;
    if (old != nullptr) old->Release_Reference();
  }

  // Drops the records the run did not reach.
  void Drop_Records_Ahead() {
    Qv_Formula_Dependency*& rest = cursor_ != nullptr ? cursor_->next : formula_->dependencies_;
    if (rest == nullptr) return;
    Qv_Formula_Dependency* record = rest;
    rest = nullptr;
    formula_->removing_ = true;
    while (record != nullptr) {
      Qv_Formula_Dependency* next = record->next;
      formula_->Drop_Record(record);
      record = next;
    }
    formula_->removing_ = false;
  }

  bool changed_in_place() const { return changed_in_place_; }
  bool valid() const { return valid_; }
  bool has_value() const { return has_value_; }

 private:
  bool Is_Own_Slot(const Qv_Object& object, Qv_Slot_Key key) const {
    return own_slot_ != nullptr && Visible_Record(Data_Of(object), key) == own_slot_;
  }

  // The record of this read: the next record of the last run when it is of
  // the same object and key, else a record re-pointed or made for it.
  Qv_Slot_Record* Record_Read(Qv_Object_Data* object, Qv_Slot_Key key) {
    Qv_Formula_Dependency* record = ahead_;
    if (record != nullptr && record->slot != nullptr && record->slot->object == object &&
        record->slot->key == key) {
      cursor_ = record;
      ahead_ = record->next;
      return record->slot;
    }
    return Record_New_Read(object, key);
  }

  Qv_Slot_Record* Record_New_Read(Qv_Object_Data* object, Qv_Slot_Key key) {
    Qv_Slot_Record* slot = Materialise(object, key);
    Qv_Formula_Dependency* record = ahead_;
    if (record != nullptr) {
      // Re-pointed: it leaves the list of the slot it had, if it still had one.
      if (record->slot != nullptr) {
        formula_->removing_ = true;
        Remove_Dependency(record->slot, record->node);
        formula_->removing_ = false;
      }
      record->slot = slot;
      record->node = Add_Dependency(slot, formula_);
      ahead_ = record->next;
    } else {
      record = formula_->New_Record();
      *record = Qv_Formula_Dependency{slot, nullptr, nullptr};
      Qv_Formula_Dependency*& link = cursor_ != nullptr ? cursor_->next : formula_->dependencies_;
      link = record;
      record->node = Add_Dependency(slot, formula_);
    }
    cursor_ = record;
    return slot;
  }

  Formula_Constraint* formula_;
  Qv_Slot_Record* own_slot_;
  Qv_Formula_Dependency* cursor_ = nullptr;  // the last record used in this run
  Qv_Formula_Dependency* ahead_;             // the first record of the last run not yet reached
  bool changed_in_place_ = false;
  bool valid_ = true;      // false once a read met an error
  bool has_value_ = true;  // false once the formula wrote its own slot
};

namespace {

// Forced inline: the run calls it for every re-evaluation, and the compiler
// keeps the switch out of line otherwise.
[[gnu::always_inline]] inline Qv_Value Call_Procedure(Qv_Generic_Procedure* procedure, Qv_Formula_Result result,
                                                      const Qv_Object& self) {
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

}  // namespace

Qv_Value Formula_Constraint::Call(Qv_Generic_Procedure* procedure, Qv_Formula_Result result, const Qv_Object& self) {
  return Call_Procedure(procedure, result, self);
}

namespace {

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

}  // namespace

bool Formula_Constraint::Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) {
  Qv_Formula_Context context(this, slot.Record());
  {
    Borrowed_Object self(slot.Record()->object);
    Qv_Context_Scope scope(context);
    value = Call_Procedure(procedure_, static_cast<Qv_Formula_Result>(result_), self.Get());
  }
  context.Drop_Records_Ahead();
  changed_in_place = context.changed_in_place();
  if (!context.valid()) value = Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID);
  return context.has_value();
}
