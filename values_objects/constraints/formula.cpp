/*
 * Implements the formula handle: copies share one counted data block, and constraints are made
 * from that block. The procedure is kept under one generic pointer type, with the result code
 * telling its real signature.
 */
#include "values_objects/constraints/formula.h"


Qv_Formula::Qv_Formula(Qv_Generic_Procedure* procedure, Qv_Formula_Result result, const char* name)
    : data_(new Qv_Formula_Data{procedure, result, name}) {}

// The cast drops the signature, so the code passed beside it must match the procedure's return
// type; Call relies on the pair.
Qv_Formula::Qv_Formula(Object_Procedure* procedure, const char* name)
    : Qv_Formula(reinterpret_cast<Qv_Generic_Procedure*>(procedure), Qv_Formula_Object, name) {}
Qv_Formula::Qv_Formula(Int_Procedure* procedure, const char* name)
    : Qv_Formula(reinterpret_cast<Qv_Generic_Procedure*>(procedure), Qv_Formula_Int, name) {}
Qv_Formula::Qv_Formula(Bool_Procedure* procedure, const char* name)
    : Qv_Formula(reinterpret_cast<Qv_Generic_Procedure*>(procedure), Qv_Formula_Bool, name) {}
Qv_Formula::Qv_Formula(Float_Procedure* procedure, const char* name)
    : Qv_Formula(reinterpret_cast<Qv_Generic_Procedure*>(procedure), Qv_Formula_Float, name) {}
Qv_Formula::Qv_Formula(Value_Procedure* procedure, const char* name)
    : Qv_Formula(reinterpret_cast<Qv_Generic_Procedure*>(procedure), Qv_Formula_Value, name) {}

Qv_Formula::Qv_Formula(const Qv_Formula& other) : data_(other.data_) { ++data_->reference_count; }

Qv_Formula& Qv_Formula::operator=(const Qv_Formula& other) {
  // Raised before the release so that self-assignment keeps the data: a count of 1 goes to 2 and
  // back to 1 instead of reaching 0.
  ++other.data_->reference_count;
  Release(data_);
  data_ = other.data_;
  return *this;
}

Qv_Formula::~Qv_Formula() { Release(data_); }

void Qv_Formula::Release(Qv_Formula_Data* data) {
  if (--data->reference_count > 0) return;
  if (data->attached != nullptr) data->attached->Release_Reference();
  delete data;
}

Qv_ID_Tag Qv_Formula::ID() const { return Formula_Constraint::Type_ID(); }

void Qv_Formula::Set_Data(Qv_Wrapper* attached) {
  Qv_Wrapper* old = data_->attached;
  // The new wrapper is in place before the old one is released. Given the wrapper already held,
  // this drops the surplus reference and keeps one. Every handle sharing the data sees the change.
  data_->attached = attached;
  if (old != nullptr) old->Release_Reference();
}

Formula_Constraint* Qv_Formula::Make_Constraint() const { return Formula_Constraint::Make(*data_, 0); }

Formula_Constraint* Qv_Formula::Make_Lasting_Constraint(bool keep_against_same_origin) const {
  std::uint16_t flags = Formula_Constraint::Lasting;
  // With both flags the value is 0x01 | 0x02 = 0x03.
  if (keep_against_same_origin) flags |= Formula_Constraint::Keeps_Same_Origin;
  return Formula_Constraint::Make(*data_, flags);
}

Qv_Value Qv_Formula::Evaluate_For(const Qv_Object& object) const {
  return Formula_Constraint::Call(data_->procedure, data_->result, object);
}
