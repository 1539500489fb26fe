// Running a formula: the formula context through which its procedure reads
// and writes slots, and the dependency records it keeps in reading order.
#include "values_objects/constraints/formula_context.h"
#include "values_objects/constraints/formula_records.h"

using namespace qv_objects;

// A formula's procedure runs with a context that matches each read against the records of the last
// run, in order. Matching reads just advance link_; others go to Record_New_Read, which re-points
// the record there or appends one, and Drop_Records_From removes what the run did not reach.
// Writes and errors are gathered as bits in outcome_, which Run turns into its answer after the
// procedure returns.
Qv_Pool& qv_formulas::Formula_Pool() {
  static Qv_Pool* pool = new Qv_Pool(sizeof(Formula_Constraint));
  return *pool;
}

Qv_Pool& qv_formulas::Dependency_Pool() {
  static Qv_Pool* pool = new Qv_Pool(sizeof(Qv_Formula_Dependency));
  return *pool;
}

Qv_ID_Tag Qv_Formula_Context::ID() const { return Formula_Constraint::Type_ID(); }

// Only a write to the formula's own slot without the bypass flag is handled here; others go to the
// default context and leave outcome_ alone.
void Qv_Formula_Context::Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, int flags) {
  if ((flags & Qv_Set_Bypass_Context) != 0 || !Is_Own_Slot(object, key)) {
    Qv_Default_Context.Set(object, key, value, flags);
    return;
  }
  // The formula wrote its result itself: the run's own result is not used.
  Qv_Value stored(value);
  Store_Computed_Value(own_slot_, stored, formula_);
  // Both bits together make 0x03, so Run reports a change in place and no value.
  outcome_ |= Changed_In_Place | Wrote_Own_Slot;
}

void Qv_Formula_Context::Note_Changed(const Qv_Object& object, Qv_Slot_Key key) {
  if (Is_Own_Slot(object, key)) {
    outcome_ |= Changed_In_Place;
  } else {
    Qv_Default_Context.Note_Changed(object, key);
  }
}

void Qv_Formula_Context::Note_Unchanged(const Qv_Object& object, Qv_Slot_Key key) {
  // Only this bit is cleared: after a Set, 0x03 becomes 0x02, and the run's result is still not
  // used.
  if (Is_Own_Slot(object, key)) outcome_ &= ~Changed_In_Place;
}

// Zero takes precedence when both flags are given. With neither, the procedure carries on with
// zero, but Run later replaces its result with the invalid formula error.
const Qv_Value& Qv_Formula_Context::Raise_Error(const Qv_Value& error, const Qv_Object&, Qv_Slot_Key, int flags,
                                                const char*) {
  if ((flags & Qv_Get_Errors_As_Zero) != 0) return Qv_Zero_Value;
  if ((flags & Qv_Get_Errors_As_Values) != 0) return error;
  outcome_ |= Met_Error;
  return Qv_Zero_Value;
}

void Qv_Formula_Context::Set_Data(Qv_Wrapper* data) {
  Qv_Wrapper* old = formula_->attached_;
  // The new data is stored before the old is released. If both are the same wrapper, the caller's
  // reference replaces the formula's and the count drops by one.
  formula_->attached_ = data;
  if (old != nullptr) old->Release_Reference();
}

void Qv_Formula_Context::Drop_Records_From(Formula_Constraint* formula, Qv_Formula_Dependency*& rest) {
  Qv_Formula_Dependency* record = rest;
  // Cuts the list after the last record used. If the last run read A, B, C and this one only A,
  // rest is A's next link, and B and C are dropped.
  rest = nullptr;
  formula->removing_ = true;
  while (record != nullptr) {
    Qv_Formula_Dependency* next = record->next;
    formula->Drop_Record(record);
    record = next;
  }
  formula->removing_ = false;
}

const Qv_Value& Qv_Formula_Context::Read_Other(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  const Qv_Value& value = Get(object, key, flags);
  if (Qv_Is_Error_ID(value.Type())) [[unlikely]] return Raise_Error(value, object, key, flags, nullptr);
  return value;
}

const Qv_Value& Qv_Formula_Context::Read_Repeated(Qv_Formula_Dependency* record, const Qv_Object& object,
                                                  Qv_Slot_Key key, int flags) {
  // The link moves on before validation, so the record counts as reached even when the read ends
  // in an error.
  Move_Past(record);
  const Qv_Value& value = Validated_Value(record->slot);
  if (Qv_Is_Error_ID(value.Type())) [[unlikely]] return Raise_Error(value, object, key, flags, nullptr);
  return value;
}

bool Qv_Formula_Context::Is_Own_Slot(const Qv_Object& object, Qv_Slot_Key key) const {
  // Slot records are compared, not object and key, so the answer depends on which record is
  // visible for the key.
  return own_slot_ != nullptr && Visible_Record(Data_Of(object), key) == own_slot_;
}

Qv_Dependant_Node* Qv_Formula_Context::Add_Formula_Dependency(Qv_Slot_Record* slot) {
  // Add_Dependency with the formula's own answers: it accepts the
  // dependency, and its slot stops counting as inherited when the read
  // slot does not.
  Qv_Dependant_Node* node = Link_Dependant(slot, formula_);
  Qv_Slot_Record* own = formula_->own_slot_;
  if ((slot->flags & Qv_Slot_Inherited) == 0 && own != nullptr && (own->flags & Qv_Slot_Inherited) != 0) {
    Stop_Inheriting(own);
  }
  return node;
}

// Suppose the last run read A, B, C. Reading A, D, C re-points B's record to D, and C matches
// again. Reading A, C re-points B's record to C, and the old record of C is dropped at the end.
Qv_Slot_Record* Qv_Formula_Context::Record_New_Read(Qv_Object_Data* object, Qv_Slot_Key key) {
  formula_->Forget_Removal_Index();
  Qv_Slot_Record* slot = Materialise(object, key);
  Qv_Formula_Dependency* record = *link_;
  if (record != nullptr) {
    // Re-pointed: it leaves the list of the slot it had, if it still had one.
    if (!record->Lost()) {
      // Keeps Dependency_Removed from marking the record lost while it is being moved to another
      // slot.
      formula_->removing_ = true;
      Remove_Dependency(record->slot, record->node);
      formula_->removing_ = false;
    }
    record->slot = slot;
    record->node = Add_Formula_Dependency(slot);
  } else {
    record = formula_->New_Record();
    *record = Qv_Formula_Dependency{slot, nullptr, nullptr};
    *link_ = record;
    record->node = Add_Formula_Dependency(slot);
  }
  // After a re-pointed record the rest of the old list is still ahead; after an appended one the
  // link holds null, so the next read appends too.
  link_ = &record->next;
  return slot;
}

// No context is installed here, so the procedure's reads go through whichever context is current
// and are not recorded for a formula by this call.
Qv_Value Formula_Constraint::Call(Qv_Generic_Procedure* procedure, Qv_Formula_Result result, const Qv_Object& self) {
  return qv_formulas::Call_Procedure(procedure, result, self);
}

// The slot must be the formula's own. A false result means the procedure stored its value itself,
// and the one returned in value is not to be stored.
bool Formula_Constraint::Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) {
  bool has_value = true;
  value = Qv_Formula_Context::Run(this, slot.Record(), changed_in_place, has_value);
  return has_value;
}
