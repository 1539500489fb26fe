// The slot operations of Qv_Object: Get, Set, Add and their relatives.
#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula_context.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"

using namespace qv_objects;

namespace {

bool Is_Live(const Qv_Object_Data* data) { return data != nullptr && !data->Is_Destroyed(); }

}  // namespace

namespace {

[[gnu::noinline]] const Qv_Value& Get_On_Null_Object(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  return Qv_Current_Context->Raise_Error(Null_Object_Error(), object, key, flags, "Get called on NULL object");
}

// The direct read of a record that is missing, waits for validation or
// holds an error value; an error value goes to the default context.
[[gnu::noinline]] const Qv_Value& Get_Record_Slowly(const Qv_Object& object, Qv_Slot_Key key, int flags,
                                                    Qv_Slot_Record* record) {
  const Qv_Value* value = &Missing_Slot_Error();
  if (record != nullptr && (!Needs_Validation(record) || Validate(record))) value = &record->value;
  if (Qv_Is_Error_ID(value->Type())) return Qv_Default_Context.Raise_Error(*value, object, key, flags, nullptr);
  return *value;
}

// A valid record holding a value, which a read gives as it is.
bool Is_Plain(const Qv_Slot_Record* record) {
  return record != nullptr && !Needs_Validation(record) && !Qv_Is_Error_ID(record->value.Type());
}

// A record an object inherits, or null when the nearest is LOCAL.
Qv_Slot_Record* Inheritable(Qv_Slot_Record* record) {
  return record != nullptr && record->rule == LOCAL ? nullptr : record;
}

// The direct read of a slot without an own record whose nearest record
// the inherited-lookup cache does not hold: the walk, remembered.
[[gnu::noinline]] const Qv_Value& Get_Inherited_Walking(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  Qv_Slot_Record* record = Inheritable(Remember_Nearest_Record(Data_Of(object)->prototype, key));
  if (Is_Plain(record)) [[likely]] return record->value;
  return Get_Record_Slowly(object, key, flags, record);
}

// The direct read of a slot without an own record, out of line: the
// prototypes' record comes from the inherited-lookup cache when it holds it.
[[gnu::noinline]] const Qv_Value& Get_Inherited(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  const Qv_Object_Data* start = Data_Of(object)->prototype;
  if (start == nullptr) [[unlikely]] return Get_Record_Slowly(object, key, flags, nullptr);
  const Inherited_Lookup& lookup = Inherited_Lookup_Of(start, key);
  if (!Holds_Answer(lookup, start, key)) return Get_Inherited_Walking(object, key, flags);
  Qv_Slot_Record* record = Inheritable(lookup.record);
  if (Is_Plain(record)) [[likely]] return record->value;
  return Get_Record_Slowly(object, key, flags, record);
}

// The direct read. A plain own record is answered without a call, so that
// Get keeps no frame; the rest goes on in the functions above.
[[gnu::always_inline]] inline const Qv_Value& Get_Directly(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  Qv_Object_Data* data = Data_Of(object);
  Qv_Slot_Record* record = key == OWNER ? &data->owner_record : Own_Record(data, key);
  if (record == nullptr) return Get_Inherited(object, key, flags);
  if (Is_Plain(record)) [[likely]] return record->value;
  return Get_Record_Slowly(object, key, flags, record);
}

[[gnu::noinline]] const Qv_Value& Get_After_Queue(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  Data_Of(object)->queue.Invoke();
  Qv_Constraint_Context* context = Qv_Current_Context;
  if (context == &Qv_Default_Context) return Get_Directly(object, key, flags);
  return context->Read(object, key, flags);
}

// A read with every test in order: the object, the queue, then the
// context, which may have changed while the queue ran.
[[gnu::noinline]] const Qv_Value& Get_In_Context(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  Qv_Object_Data* data = Data_Of(object);
  if (!Is_Live(data)) [[unlikely]] return Get_On_Null_Object(object, key, flags);
  if (data->queue.Has_Pending() && data->Demons_Active()) [[unlikely]] return Get_After_Queue(object, key, flags);
  Qv_Constraint_Context* context = Qv_Current_Context;
  if (context == &Qv_Default_Context) return Get_Directly(object, key, flags);
  if (context->Is_Formula_Context()) [[likely]] return static_cast<Qv_Formula_Context*>(context)->Read(object, key, flags);
  return context->Read(object, key, flags);
}

// In debug builds, stops when a slot that a running formula reads as it is
// holds an error, has an invalid node or belongs to an object that is gone:
// Qv_Slot_Slow_Read was not kept with one of them.
inline void Check_Read_As_Is([[maybe_unused]] const Qv_Slot_Record* slot,
                             [[maybe_unused]] const Qv_Object_Data* data) {
#ifndef NDEBUG
  if (!Is_Live(data) || slot->object != data || slot->invalid != nullptr || Qv_Is_Error_ID(slot->value.Type())) {
    Qv_Fatal_Error("** A slot read as it is holds an error, has an invalid constraint or lost its object.");
  }
#endif
}

// Clears the record's Qv_Slot_Slow_Read when none of its reasons holds: no
// error value, no invalid node, and an object that is not destroyed and
// whose demons are active (a destruction stops them before it marks the
// records).
void Settle_Slow_Read(Qv_Slot_Record* record) {
  const Qv_Object_Data* object = record->object;
  if (object != nullptr && object->Demons_Active() && !object->Is_Destroyed() && record->invalid == nullptr &&
      !Qv_Is_Error_ID(record->value.Type())) {
    record->flags &= ~Qv_Slot_Slow_Read;
  }
}

// A running formula's read that matches the next record of its last run
// but cannot take the slot's value as it is: the record's mark is settled
// for the next read, then every test is made in order.
[[gnu::noinline]] const Qv_Value& Get_Matched_In_Formula(const Qv_Object& object, Qv_Slot_Key key, int flags,
                                                         Qv_Slot_Record* slot) {
  if ((slot->flags & Qv_Slot_Slow_Read) != 0) Settle_Slow_Read(slot);
  return Get_In_Context(object, key, flags);
}

// A running formula's read that matches no record of its last run, such
// as each read of its first run: the tests of Get_In_Context, then the
// formula context's answer to it.
[[gnu::noinline]] const Qv_Value& Get_Unmatched_In_Formula(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  Qv_Object_Data* data = Data_Of(object);
  if (!Is_Live(data)) [[unlikely]] return Get_On_Null_Object(object, key, flags);
  if (data->queue.Has_Pending() && data->Demons_Active()) [[unlikely]] return Get_After_Queue(object, key, flags);
  return static_cast<Qv_Formula_Context*>(Qv_Current_Context)->Read_Other(object, key, flags);
}

using Read_Kind = Qv_Constraint_Context::Read_Kind;

// The body of both Gets: the one without flags takes it with flags 0.
[[gnu::always_inline]] inline const Qv_Value& Get_Slot_Value(const Qv_Object& object, Qv_Slot_Key key, int flags) {
  Qv_Constraint_Context* context = Qv_Current_Context;
  const Read_Kind reading = context->Reading();
  if (reading < Read_Kind::Formula) {
    Qv_Object_Data* data = Data_Of(object);
    if (!Is_Live(data)) [[unlikely]] return Get_On_Null_Object(object, key, flags);
    // The queue runs first when it has entries and is not blocked (as in
    // Run_Queue); the read after it is left to its own function. The queue
    // is asked first: the demons of nearly every object are active.
    if (data->queue.Has_Pending() && data->Demons_Active()) [[unlikely]] return Get_After_Queue(object, key, flags);
    return Get_Directly(object, key, flags);
  }
  if (reading == Read_Kind::Formula) [[likely]] {
    // A read the last run made too of a slot that gives its value as it
    // is, whose object's queue has nothing to run first. Such a slot is a
    // record of the object, so the object is not null, and it is not
    // destroyed: its destruction marks the records before it frees them.
    auto* formula_context = static_cast<Qv_Formula_Context*>(context);
    Qv_Object_Data* data = Data_Of(object);
    Qv_Formula_Dependency* record = formula_context->Repeated_Read(data, key);
    if (record != nullptr) [[likely]] {
      Qv_Slot_Record* slot = record->slot;
      if (Qv_Formula_Context::Gives_Value_As_Is(slot) && (flags & Qv_Get_Bypass_Context) == 0 &&
          data->queue.Is_Blocked_Or_Empty()) [[likely]] {
        Check_Read_As_Is(slot, data);
        return formula_context->Take_Plain_Read(record);
      }
      return Get_Matched_In_Formula(object, key, flags, slot);
    }
    return Get_Unmatched_In_Formula(object, key, flags);
  }
  return Get_In_Context(object, key, flags);
}

}  // namespace

const Qv_Value& Qv_Object::Get(Qv_Slot_Key key) const { return Get_Slot_Value(*this, key, 0); }

const Qv_Value& Qv_Object::Get(Qv_Slot_Key key, int flags) const { return Get_Slot_Value(*this, key, flags); }

Qv_Object Qv_Object::Get_Slot_Object(Qv_Slot_Key key, int flags) const {
  const Qv_Value& value = Get(key, flags | Qv_Get_Errors_As_Zero);
  if (value.Type() == Qv_OBJECT_ID) return Qv_Object(value);
  if (value.Payload() != 0) Qv_Report_Slot_Error("Slot does not contain a value of type Object", *this, key);
  return Qv_Object();
}

Qv_Slot Qv_Object::Get_Slot(Qv_Slot_Key key) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Get_Slot called on a NULL object");
  if (data->Is_Destroyed()) Qv_Fatal_Error("** Get_Slot called on a destroyed object");
  return Qv_Slot(Materialise(data, key));
}

Qv_Object Qv_Object::Get_Slot_Locale(Qv_Slot_Key key) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Get_Slot_Locale called on a NULL object.");
  Qv_Slot_Record* record = Visible_Record(data, key);
  return record == nullptr ? Qv_Object() : Qv_Object(record->object);
}

bool Qv_Object::Is_Part_Slot(Qv_Slot_Key key) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) return false;
  Qv_Slot_Record* record = Visible_Record(data, key);
  return record != nullptr && (record->flags & Qv_Slot_Part) != 0;
}

bool Qv_Object::Slot_Is_Inherited(Qv_Slot_Key key) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) return false;
  Qv_Slot_Record* record = Visible_Record(data, key);
  return record != nullptr && (record->object != data || (record->flags & Qv_Slot_Inherited) != 0);
}

bool Qv_Object::Slot_Value_Is_Unshared(Qv_Slot_Key key) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) return true;
  Run_Queue(data);
  Qv_Slot_Record* record = Visible_Record(data, key);
  if (record == nullptr || record->object != data || (record->flags & Qv_Slot_Inherited) != 0) return false;
  Qv_Wrapper* counted = record->value.Counted_Data();
  return counted == nullptr || counted->Reference_Count() == 1;
}

// --- Writing ------------------------------------------------------------------------

const Qv_Object& Qv_Object::Set(Qv_Slot_Key key, const Qv_Value& value, int flags) const {
  if (Data() == nullptr) Qv_Report_Object_Error("** Set called on a NULL object.", *this, key);
  Qv_Current_Context->Set(*this, key, value, flags | Qv_Set_May_Exist);
  return *this;
}

const Qv_Object& Qv_Object::Add(Qv_Slot_Key key, const Qv_Value& value, int flags) const {
  if (Data() == nullptr) Qv_Report_Object_Error("** Add called on a NULL object.", *this, key);
  Qv_Current_Context->Set(*this, key, value, flags | Qv_Set_May_Create);
  return *this;
}

const Qv_Object& Qv_Object::Set(Qv_Slot_Key key, Qv_Constraint* constraint, int flags) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) Qv_Report_Object_Error("** Set called on a NULL object.", *this, key);
  Constraint_Set(data, key, constraint, flags | Qv_Set_May_Exist);
  return *this;
}

const Qv_Object& Qv_Object::Add(Qv_Slot_Key key, Qv_Constraint* constraint, int flags) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) Qv_Report_Object_Error("** Add called on a NULL object.", *this, key);
  Constraint_Set(data, key, constraint, flags | Qv_Set_May_Create);
  return *this;
}

#define QV_SET_AND_ADD(Type)                                                                \
  const Qv_Object& Qv_Object::Set(Qv_Slot_Key key, Type value, int flags) const {          \
    return Set(key, Qv_Value(value), flags);                                               \
  }                                                                                         \
  const Qv_Object& Qv_Object::Add(Qv_Slot_Key key, Type value, int flags) const {          \
    return Add(key, Qv_Value(value), flags);                                               \
  }
QV_SET_AND_ADD(int)
QV_SET_AND_ADD(long)
QV_SET_AND_ADD(bool)
QV_SET_AND_ADD(float)
QV_SET_AND_ADD(double)
QV_SET_AND_ADD(const char*)
QV_SET_AND_ADD(void*)
QV_SET_AND_ADD(Qv_Wrapper*)
QV_SET_AND_ADD(const Qv_String&)
QV_SET_AND_ADD(const Qv_Method_Wrapper*)
#undef QV_SET_AND_ADD

const Qv_Object& Qv_Object::Set(Qv_Slot_Key key, const Qv_Object& object, int flags) const {
  return Set(key, static_cast<Qv_Value>(object), flags);
}

const Qv_Object& Qv_Object::Add(Qv_Slot_Key key, const Qv_Object& object, int flags) const {
  return Add(key, static_cast<Qv_Value>(object), flags);
}

const Qv_Object& Qv_Object::Add(Qv_Slot_Key key, char value, int flags) const {
  return Add(key, Qv_Value(value), flags);
}

void Qv_Object::Note_Changed(Qv_Slot_Key key) const {
  if (!Is_Live(Data_Of(*this))) {
    Qv_Current_Context->Raise_Error(Null_Object_Error(), *this, key, 0, "Note_Changed called on NULL object");
    return;
  }
  Qv_Current_Context->Note_Changed(*this, key);
}

void Qv_Object::Unshare_Slot_Value(Qv_Slot_Key key) const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) return;
  Run_Queue(data);
  Qv_Slot_Record* record = Get_Slot(key).Record();
  Qv_Wrapper* counted = record->value.Counted_Data();
  if (counted != nullptr) {
    Qv_Wrapper* unique = counted->Make_Unique();
    if (unique != counted) {
      // Make_Unique gave up the slot's reference to the shared data; the
      // slot takes the one of the copy.
      counted->Add_Reference();
      record->value = Qv_Value(unique);
      if ((record->flags & Qv_Slot_Propagate) != 0 && Pass_Unshare_Down(data, key, record->value)) {
        record->flags &= ~Qv_Slot_Propagate;
      }
    }
  }
  record->flags &= ~Qv_Slot_Inherited;
}
