// Qv_Object: the counted handle on an object of the prototype-instance
// system (type id 0xA001).
//
// An object is made as an instance of a prototype, holds slots addressed by
// slot keys, takes the slots it does not hold from its prototype according
// to each slot's inherit rule, may own parts, and runs demons when it is
// created, copied, changed and destroyed. The root object (Qv_Root_Object,
// named "ROOT_0") is the one object without a prototype.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/objects/demons.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

class Qv_Object : public Qv_Handle {
 public:
  Qv_Object() = default;
  // Takes a reference to the data (null gives the null object).
  explicit Qv_Object(Qv_Object_Data* data);
  // Takes over the caller's reference to the data.
  static Qv_Object Adopt(Qv_Object_Data* data);
  // A null payload gives the null object; a value of another type stops.
  // Inline, like the copies and the destructor: formulas make and drop
  // handles on every run.
  Qv_Object(const Qv_Value& value) : Qv_Handle(Shared_Data_Of(value)) {}
  // The same, taking over the value's reference (the value is left as the
  // no value), so that a handle made of a value just made costs no count.
  Qv_Object(Qv_Value&& value) : Qv_Handle(Data_Taken_From(value)) {}
  Qv_Object(const Qv_Object& other) : Qv_Handle() { Qv_Handle_Copy(*this, other); }
  Qv_Object(Qv_Object&& other) noexcept {
    Qv_Handle_Adopt(*this, other.Data());
    Qv_Handle_Init_Null(other);
  }
  Qv_Object& operator=(const Qv_Object& other);
  Qv_Object& operator=(Qv_Object&& other) noexcept;
  // ZERO gives the null object; a value of another type stops.
  Qv_Object& operator=(const Qv_Value& value);
  // The same, taking over the value's reference as the constructor does.
  Qv_Object& operator=(Qv_Value&& value);
  // A shared reference is dropped inline; the last one out of line, with
  // the handle left without data first.
  ~Qv_Object() {
    Qv_Wrapper* data = Data();
    if (data == nullptr) return;
    if (!data->Drop_Shared_Reference()) [[unlikely]] Release_Last_Reference(*this);
  }

  bool operator==(const Qv_Object& other) const { return Data() == other.Data(); }
  bool operator!=(const Qv_Object& other) const { return Data() != other.Data(); }
  // An object value (type 0xA001) holding its own reference.
  operator Qv_Value() const;

  Qv_Object_Data* Object_Data() const;
  // Not null and not destroyed.
  bool Valid() const;
  static bool Value_Is_Object(const Qv_Value& value);

  // Instances and copies.
  Qv_Object Create(const char* name = nullptr) const;
  // A sibling of this object with its slots and parts (not LOCAL slots).
  Qv_Object Copy(const char* name = nullptr) const;
  // A sibling with every slot's current value, LOCAL ones included, and no constraints.
  Qv_Object Copy_Values(const char* name = nullptr) const;

  // Structure and names.
  Qv_Object Get_Prototype() const;
  Qv_Object Get_Owner_Object(int flags = 0) const;
  Qv_Slot_Key Get_Key() const;
  bool Derives_From(const Qv_Object& other) const;
  bool Contained_In(const Qv_Object& other) const;
  const char* Get_Name() const;
  void Set_Name(const char* name) const;
  Qv_Value Lookup_Name(const char* name) const;

  // Reading slots.
  // Get(key) reads with flags 0, in a function of its own that tests none.
  const Qv_Value& Get(Qv_Slot_Key key) const;
  const Qv_Value& Get(Qv_Slot_Key key, int flags) const;
  Qv_Object Get_Slot_Object(Qv_Slot_Key key, int flags = 0) const;
  // This object's own record of the key, made (materialised) when needed.
  Qv_Slot Get_Slot(Qv_Slot_Key key) const;
  // The object that holds the visible record of the key, or the null object.
  Qv_Object Get_Slot_Locale(Qv_Slot_Key key) const;
  bool Is_Part_Slot(Qv_Slot_Key key) const;
  bool Slot_Is_Inherited(Qv_Slot_Key key) const;
  bool Slot_Value_Is_Unshared(Qv_Slot_Key key) const;

  // Writing slots. Set requires the slot to exist, Add requires it not to
  // (Qv_Set_Flag bits widen both); both return this object.
  const Qv_Object& Set(Qv_Slot_Key key, const Qv_Value& value, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, int value, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, long value, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, bool value, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, float value, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, double value, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, const char* text, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, const Qv_String& text, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, const Qv_Method_Wrapper* method, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, void* pointer, int flags = 0) const;
  // Takes over the caller's reference to the wrapper.
  const Qv_Object& Set(Qv_Slot_Key key, Qv_Wrapper* wrapper, int flags = 0) const;
  const Qv_Object& Set(Qv_Slot_Key key, const Qv_Object& object, int flags = 0) const;
  // Puts the constraint into the slot directly (not through the context).
  const Qv_Object& Set(Qv_Slot_Key key, Qv_Constraint* constraint, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, const Qv_Value& value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, int value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, long value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, bool value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, float value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, double value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, char value, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, const char* text, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, const Qv_String& text, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, const Qv_Method_Wrapper* method, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, void* pointer, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, Qv_Wrapper* wrapper, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, const Qv_Object& object, int flags = 0) const;
  const Qv_Object& Add(Qv_Slot_Key key, Qv_Constraint* constraint, int flags = 0) const;
  // The slot's wrapper was changed in place.
  void Note_Changed(Qv_Slot_Key key) const;
  // Gives the slot its own unshared copy of its wrapper before a change in place.
  void Unshare_Slot_Value(Qv_Slot_Key key) const;
  void Remove_Slot(Qv_Slot_Key key) const;
  void Disinherit_Slot(Qv_Slot_Key key) const;
  void Set_Inherit_Rule(Qv_Slot_Key key, Qv_Inherit_Rule rule) const;

  // Demons.
  Qv_Demon_Set Get_Demons() const;
  void Set_Demons(const Qv_Demon_Set& demons) const;
  Qv_Demon_Queue Get_Queue() const;
  std::uint16_t Get_Demon_Mask() const;
  void Set_Demon_Mask(std::uint16_t mask) const;

  // Parts. An unkeyed part gets key NO_SLOT (inherit) or NO_INHERIT.
  void Add_Part(const Qv_Object& part, bool inherit = true) const;
  void Add_Part(Qv_Slot_Key key, const Qv_Object& part, int flags = 0) const;
  void Set_Part(Qv_Slot_Key key, const Qv_Object& part, int flags = 0) const;
  void Remove_Part(Qv_Slot_Key key) const;
  void Remove_Part(const Qv_Object& part) const;
  void Detach_From_Owner() const;
  // Destroys the object, its instances and its parts; the handle becomes null.
  void Destroy();

 private:
  // "** Tried to set Qv_Object with a non Qv_Object value " and the value
  // of the type and payload, then the fatal error. Taking them apart spares
  // the callers a copy of the value in memory.
  [[noreturn]] static void Refuse_Value(Qv_ID_Tag type, uintptr_t payload) noexcept;
  // "** Tried to assign Qv_Object <this> with a non Qv_Object value <value>"
  // and the object error, unless the value is null, ZERO or an object.
  void Check_Assigned_Value(const Qv_Value& value) const;
  // The object data of a value for a new handle: null for a null payload,
  // else the data of an object value, with its count raised (Shared) or the
  // value's reference taken over (Taken); a value of another type is
  // refused.
  static Qv_Wrapper* Shared_Data_Of(const Qv_Value& value) {
    if (value.Payload() == 0) return nullptr;
    if (value.Type() != Qv_OBJECT_ID) [[unlikely]] Refuse_Value(value.Type(), value.Payload());
    Qv_Wrapper* data = value.Counted_Data();
    data->Add_Reference();
    return data;
  }
  static Qv_Wrapper* Data_Taken_From(Qv_Value& value) {
    if (value.Payload() == 0) return nullptr;
    if (value.Type() != Qv_OBJECT_ID) [[unlikely]] Refuse_Value(value.Type(), value.Payload());
    return value.Take_Counted_Data();
  }
  // The release of the handle's reference when the inline drop found no
  // other holder: the count, which the drop lowered, is raised back, then
  // the object error below for a count of 0 or less, else the release,
  // after the handle is left without data.
  static void Release_Last_Reference(Qv_Object& handle);
  // The object error "** Tried to delete object twice.".
  [[noreturn]] static void Deleted_Twice();
};

// The method type of registered procedures that take one object; the
// start-up gives it its id with Qv_Register_Method_Type.
struct Qv_Object_Method_Type {
  using Procedure = void(Qv_Object object);
  static constexpr const char* Name = "Qv_Object_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Object_Method = Qv_Method_Handle<Qv_Object_Method_Type>;

std::ostream& operator<<(std::ostream& out, const Qv_Object& object);
void Qv_Print_Object_With_Address(std::ostream& out, const Qv_Object& object);

// The object a value holds; no object for zero, an error or a value of any
// other type (where the constructor from a value stops).
inline Qv_Object Qv_Object_In(const Qv_Value& value) {
  return Qv_Object::Value_Is_Object(value) ? Qv_Object(value) : Qv_Object();
}
// The object in the slot, read with the Qv_Get_Flag bits; no object for an
// invalid object, a missing slot or a slot that holds no object.
inline Qv_Object Qv_Object_In(const Qv_Object& object, Qv_Slot_Key key, int flags = Qv_Get_Errors_As_Values) {
  return object.Valid() ? Qv_Object_In(object.Get(key, flags)) : Qv_Object();
}

extern Qv_Object Qv_Root_Object;
extern const Qv_Object Qv_No_Object;

// Called with the object and key before an object error stops the program.
using Qv_Object_Error_Hook_Procedure = void (*)(Qv_Object object, Qv_Slot_Key key);
extern Qv_Object_Error_Hook_Procedure Qv_Object_Error_Hook;

// "** Quarvel Error: " + message, then Qv_Abort_On_Object.
[[noreturn]] void Qv_Report_Object_Error(const char* message, const Qv_Object& object, Qv_Slot_Key key);
// "** " + message + "  Object = " + object + ", Slot = " + key + ".", then Qv_Abort_On_Object.
[[noreturn]] void Qv_Report_Slot_Error(const char* message, const Qv_Object& object, Qv_Slot_Key key);
[[noreturn]] void Qv_Report_Slot_Error(const char* message, Qv_Slot slot);
// "** " + message + ", Slot = " + key + "." for a slot without an object.
[[noreturn]] void Qv_Report_Slot_Error(const char* message, Qv_Slot_Key key);
// Calls the object-error hook when set, then stops with the fatal error.
[[noreturn]] void Qv_Abort_On_Object(const Qv_Object& object, Qv_Slot_Key key);

// Iterators; each holds handles, so the iterated objects stay alive.
class Qv_Instance_Iterator {
 public:
  explicit Qv_Instance_Iterator(const Qv_Object& prototype) : prototype_(prototype) {}
  void Move_First();  // the newest instance
  void Move_Next();   // the next older; the first from an unstarted iterator
  bool Past_End() const;
  Qv_Object Get() const { return current_; }

 private:
  Qv_Object prototype_;
  Qv_Object current_;
  bool started_ = false;
};

class Qv_Part_Iterator {
 public:
  explicit Qv_Part_Iterator(const Qv_Object& owner) : owner_(owner) {}
  int Length() const;
  void Move_First();  // the newest part
  void Move_Next();
  bool Past_End() const;
  Qv_Object Get() const { return current_; }

 private:
  Qv_Object owner_;
  Qv_Object current_;
  bool started_ = false;
};

// Every key an object holds or inherits, each once.
class Qv_Slot_Iterator {
 public:
  explicit Qv_Slot_Iterator(const Qv_Object& object) : object_(object) {}
  void Move_First();
  void Move_Next();
  bool Past_End() const { return walked_.Data() == nullptr; }
  Qv_Slot_Key Get() const;

 private:
  void Advance_To_Visible();
  Qv_Object object_;
  Qv_Object walked_;       // the object whose slot array is being walked
  std::size_t index_ = 0;  // position in that array
};
