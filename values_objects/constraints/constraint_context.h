// Qv_Constraint_Context: the way Get, Set and Note_Changed reach slots.
//
// Normally the default context is current and works on the slots directly.
// While a formula or web runs, its own context is current: it records
// dependencies and catches writes to the constraint's own slots. Code that
// runs foreign procedures with another context installs it with
// Qv_Context_Scope, which restores the previous one.
#pragma once

#include <cstdint>

#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

class Qv_Constraint_Context {
 public:
  constexpr Qv_Constraint_Context() = default;
  virtual ~Qv_Constraint_Context() = default;

  // The type id of the context kind (0 for the default context).
  virtual Qv_ID_Tag ID() const = 0;
  virtual const Qv_Value& Get(const Qv_Object& object, Qv_Slot_Key key, int flags) = 0;
  // Get with an error value handed to Raise_Error, as Qv_Object::Get reads
  // through a context; a context may override it to read in one call.
  virtual const Qv_Value& Read(const Qv_Object& object, Qv_Slot_Key key, int flags);
  virtual void Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, int flags) = 0;
  virtual void Note_Changed(const Qv_Object& object, Qv_Slot_Key key) = 0;
  virtual void Note_Unchanged(const Qv_Object& object, Qv_Slot_Key key) = 0;
  // Handles an error value met by Get; message null means "chosen by the
  // value's type".
  virtual const Qv_Value& Raise_Error(const Qv_Value& error, const Qv_Object& object, Qv_Slot_Key key,
                                      int flags, const char* message) = 0;
  // Data attached to the running constraint, with its count raised for the
  // caller, or null. Inline, read from where the context's kind keeps it:
  // formulas ask for their data on every run.
  Qv_Wrapper* Get_Data() const {
    Qv_Wrapper* data = *attached_data_;
    if (data != nullptr) data->Add_Reference();
    return data;
  }
  virtual void Set_Data(Qv_Wrapper* data) = 0;

  // How Qv_Object::Get reads while the context is current. The signs tell
  // the kinds apart: Get compares the byte once.
  enum class Read_Kind : std::int8_t {
    Direct = -1,  // the default context's reads: the slots themselves
    Formula = 0,  // a running formula's reads, answered without a call through this interface
    Other = 1,    // through Read
  };
  Read_Kind Reading() const { return read_kind_; }
  bool Is_Formula_Context() const { return read_kind_ == Read_Kind::Formula; }

 protected:
  // A context whose constraint keeps attached data names the place, which
  // Get_Data reads; the others have none.
  constexpr explicit Qv_Constraint_Context(Read_Kind read_kind, Qv_Wrapper* const* attached_data = &No_Attached_Data)
      : read_kind_(read_kind), attached_data_(attached_data) {}

 private:
  static constexpr Qv_Wrapper* No_Attached_Data = nullptr;

  Read_Kind read_kind_ = Read_Kind::Other;
  Qv_Wrapper* const* attached_data_ = &No_Attached_Data;  // never null
};

// The context that works on slots directly.
class Qv_Default_Constraint_Context final : public Qv_Constraint_Context {
 public:
  constexpr Qv_Default_Constraint_Context() : Qv_Constraint_Context(Read_Kind::Direct) {}
  Qv_ID_Tag ID() const override;
  const Qv_Value& Get(const Qv_Object& object, Qv_Slot_Key key, int flags) override;
  void Set(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, int flags) override;
  void Note_Changed(const Qv_Object& object, Qv_Slot_Key key) override;
  void Note_Unchanged(const Qv_Object& object, Qv_Slot_Key key) override;
  // Flag 1 returns the error itself (ZERO with flag 2 as well); otherwise the
  // slot error with the message stops the program.
  const Qv_Value& Raise_Error(const Qv_Value& error, const Qv_Object& object, Qv_Slot_Key key, int flags,
                              const char* message) override;
  void Set_Data(Qv_Wrapper* data) override;
};

extern Qv_Default_Constraint_Context Qv_Default_Context;
// The current context: the default one unless a constraint or demon run
// installed its own.
extern Qv_Constraint_Context* Qv_Current_Context;

// Installs a context for a scope and restores the previous one after it.
class Qv_Context_Scope {
 public:
  explicit Qv_Context_Scope(Qv_Constraint_Context& context) : saved_(Qv_Current_Context) {
    Qv_Current_Context = &context;
  }
  ~Qv_Context_Scope() { Qv_Current_Context = saved_; }
  Qv_Context_Scope(const Qv_Context_Scope&) = delete;
  Qv_Context_Scope& operator=(const Qv_Context_Scope&) = delete;

 private:
  Qv_Constraint_Context* saved_;
};
