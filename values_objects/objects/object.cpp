/*
 * Gives objects their storage, name, reference life and error reports. The constructors fill two
 * built-in records and register a name; from then on handles count references, and the release of
 * the last one leads to Destroy, which takes the object apart at once or, when too many
 * destructions are nested, puts it in a waiting list shared with the outer calls. The contents go
 * first, the memory only when no handle is left. Links from an object to itself or its owner are
 * uncounted values, which must be wiped before the ordinary destructors run. The error procedures
 * do not return.
 */
#include "values_objects/objects/object.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/copy_string.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/support/pool.h"

using namespace qv_objects;

namespace {

// Rises with every generated name; never reset.
unsigned generated_name_counter = 0;

// Object data of every object, never given back to the general allocator
// (like the record pools).
Qv_Pool& Object_Pool() {
  // Made on first use, so that objects created while globals are still being constructed, such as
  // the root, find it ready.
  static Qv_Pool* pool = new Qv_Pool(sizeof(Qv_Object_Data));
  return *pool;
}

void Write_Address(std::ostream& out, const void* address) {
  out << std::hex << reinterpret_cast<std::uintptr_t>(address) << std::dec;
}

}  // namespace

// --- Object data -------------------------------------------------------------

Qv_Object_Data::Qv_Object_Data() : Qv_Wrapper(Qv_OBJECT_ID) {
  Init_Built_In_Records();
  Take_Generated_Name("ROOT");
}

// The demon settings and the default rule are copied from the prototype here. Of its queued bits
// only Demons_Active_Bit is taken, so whatever else is queued for the prototype is not queued for
// the instance.
Qv_Object_Data::Qv_Object_Data(Qv_Object_Data* prototype_data, const char* given_name)
    : Qv_Wrapper(Qv_OBJECT_ID),
      queued_demon_bits(prototype_data->queued_demon_bits & Demons_Active_Bit),
      queue(prototype_data->queue),
      demons(prototype_data->demons),
      demon_mask(prototype_data->demon_mask),
      default_demon_bits(prototype_data->default_demon_bits),
      default_rule(prototype_data->default_rule),
      prototype(prototype_data) {
  // Needs the prototype already set: it decides whether the part record gets Qv_Slot_Part.
  Init_Built_In_Records();
  prototype->Add_Reference();
  Link_Instance(prototype, this);
  if (given_name != nullptr) {
    Rename(given_name);
  } else if (const char* base = prototype->Registered_Name()) {
    // An unnamed instance of "button" made when the counter is 7 becomes "button_7".
    Take_Generated_Name(base);
  } else {
    std::cout << "Warning: instantiating object without a registered name!\n";
    Take_Generated_Name("Warning_NULL");
  }
}

// The owner record starts with a null object; the part record holds the object itself. That self
// link must stay uncounted, or the count could never fall to zero. An object without a prototype,
// the root, does not get the part flag.
void Qv_Object_Data::Init_Built_In_Records() {
  Init_Record(owner_record, this, OWNER);
  Store_Uncounted(owner_record.value, nullptr);
  Init_Record(part_slot_record, nullptr, NO_SLOT);
  Store_Uncounted(part_slot_record.value, this);
  part_slot_record.flags = prototype != nullptr ? Qv_Slot_Part | Qv_Slot_Slow_Read : Qv_Slot_Slow_Read;
}

// The two record values are wiped first, because their own destructors would release references
// that were never taken. The name is unregistered while its text still exists, then freed.
Qv_Object_Data::~Qv_Object_Data() {
  Forget_Uncounted(owner_record.value);
  Forget_Uncounted(part_slot_record.value);
  Qv_Unregister_Self_Named_Item(Registry_Key(), name);
  Keep_Name(nullptr);
}

// The size is ignored: each pool block has the size of Qv_Object_Data, so a derived class with
// further fields would not fit.
void* Qv_Object_Data::operator new(std::size_t) { return Object_Pool().Allocate(); }

void Qv_Object_Data::operator delete(void* data) { Object_Pool().Free(data); }

// Copying an object as a wrapper shares it: the same data comes back with one more reference. The
// cast is needed only to raise the count.
Qv_Wrapper* Qv_Object_Data::Copy() const {
  auto* self = const_cast<Qv_Object_Data*>(this);
  self->Add_Reference();
  return self;
}

// The old name leaves the registry before Keep_Name frees or overwrites its text, and the new one
// enters with the kept text, not the caller's.
void Qv_Object_Data::Rename(const char* new_name) {
  Qv_Unregister_Self_Named_Item(Registry_Key(), name);
  Keep_Name(new_name);
  Qv_Register_Self_Named_Item(Registry_Key(), name);
}

// Stores a copy of the text, in the object when it fits with its terminator, else on the heap;
// null leaves the object unnamed. The new copy is complete before the old name is freed, since the
// text may point into it.
void Qv_Object_Data::Keep_Name(const char* text) {
  if (text == name) return;
  const std::size_t size = text != nullptr ? std::strlen(text) + 1 : 0;
  char* kept = nullptr;
  if (size > Short_Name_Capacity) {
    kept = Qv_Copy_String(text);
  } else if (size > 0) {
    // Through a copy: the text may be the heap name freed below.
    char copy[Short_Name_Capacity];
    std::memcpy(copy, text, size);
    std::memcpy(short_name, copy, size);
    kept = short_name;
  }
  // Only a heap name is deleted; short_name is part of the object.
  if (name != short_name) delete[] name;
  name = kept;
}

// Sets name without freeing an earlier one, so it is for objects that have no name yet, as in the
// constructors. Base "button" and counter 12 need 6 + 1 + 2 + 1 = 10 bytes; to_chars writes no
// terminator, so it is added by hand.
void Qv_Object_Data::Take_Generated_Name(const char* base) {
  char digits[16];
  const char* digits_end = std::to_chars(digits, digits + sizeof digits, generated_name_counter++).ptr;
  const auto digit_count = static_cast<std::size_t>(digits_end - digits);
  const std::size_t base_size = std::strlen(base);
  const std::size_t size = base_size + 1 + digit_count + 1;
  char* kept = size > Short_Name_Capacity ? new char[size] : short_name;
  std::memcpy(kept, base, base_size);
  kept[base_size] = '_';
  std::memcpy(kept + base_size + 1, digits, digit_count);
  kept[size - 1] = '\0';
  name = kept;
  Qv_Register_Self_Named_Item(Registry_Key(), name);
}

Qv_Object_Data* Qv_Object_Data::Owner() const {
  return static_cast<Qv_Object_Data*>(owner_record.value.Counted_Data());
}

void Qv_Object_Data::Print(std::ostream& out) const {
  out << "<";
  if (name != nullptr) {
    out << name;
  } else {
    Write_Address(out, this);
  }
  out << ">";
}

namespace {

// Releasing an object can release others (a formula's attached object, an
// object held in a slot), each one level deeper. Down to this depth they are
// destroyed at once; deeper ones wait in a list that the object at the
// limit works through when it is done, so that a chain of any length is
// destroyed in the same order of starts without growing the stack.
constexpr int Direct_Destruction_Depth = 200;
// The number of Destroy_Now calls now on the stack.
int destruction_depth = 0;
// Stops a nested Destroy that returns to the limit from starting a second pass over the list.
bool destroying_waiting = false;

// Objects waiting for their destruction, each holding one reference; the
// next to go is last. It lives for the whole run, like the record pools.
std::vector<Qv_Object_Data*>& Waiting_Destruction() {
  static auto* waiting = new std::vector<Qv_Object_Data*>;
  return *waiting;
}

// Releases the waiting objects in the order they came. The objects that
// one of them sends into the list go before those that came earlier, as
// they would have gone in the recursion.
void Destroy_Waiting() {
  std::vector<Qv_Object_Data*>& waiting = Waiting_Destruction();
  destroying_waiting = true;
  std::reverse(waiting.begin(), waiting.end());
  while (!waiting.empty()) {
    Qv_Object_Data* object = waiting.back();
    waiting.pop_back();
    // Taken after the pop and before the release, so it marks where newly sent objects begin. With
    // A, B, C waiting, the list is C, B, A; if A sends D and E it becomes C, B, D, E, and turning
    // the tail gives C, B, E, D: D and E go next, then B and C.
    std::size_t sent_from = waiting.size();
    object->Release_Reference();
    std::reverse(waiting.begin() + static_cast<std::ptrdiff_t>(sent_from), waiting.end());
  }
  destroying_waiting = false;
}

}  // namespace

void Qv_Object_Data::Destroy() {
  if (destruction_depth >= Direct_Destruction_Depth) {
    // Held until the list is worked through; that release destroys it.
    Add_Reference();
    Waiting_Destruction().push_back(this);
    return;
  }
  ++destruction_depth;
  Destroy_Now();
  --destruction_depth;
  // True only for the call that ran at the limit. In a chain of 500 objects the first 200 nest;
  // the 200th then works through the list, where each release destroys one object and sends the
  // next, so the remaining 300 go in a loop at constant depth.
  if (destruction_depth == Direct_Destruction_Depth - 1 && !destroying_waiting && !Waiting_Destruction().empty()) {
    Destroy_Waiting();
  }
}

// Can run twice for one object. If a handle outlives the destruction of the contents, the first
// run returns early; the release of that handle comes here again and, with Is_Destroyed true, goes
// straight to the delete.
void Qv_Object_Data::Destroy_Now() {
  if (!Is_Destroyed()) {
    // Demons and notices during the destruction take handles on the object;
    // hold it at one reference so that their releases do not free it early.
    Add_Reference();
    Destroy_Contents(this);
    if (Reference_Count() > 1) {
      // A demon kept a handle: the data lives on until that is released.
      Release_Reference();
      return;
    }
  }
  // The reference added above is not released first, as that release would call Destroy again.
  delete this;
}

// --- Uncounted object values ------------------------------------------------

void qv_objects::Forget_Uncounted(Qv_Value& value) { new (&value) Qv_Value(); }

// Overwrites the value without releasing what it held, so it may be used only on values that own
// no reference. The constructor from a wrapper adds no count; operator Qv_Value has to add one
// itself before calling it.
void qv_objects::Store_Uncounted(Qv_Value& value, Qv_Object_Data* object) {
  Forget_Uncounted(value);
  if (object != nullptr) {
    new (&value) Qv_Value(static_cast<Qv_Wrapper*>(object));
  } else {
    new (&value) Qv_Value(Qv_Value::Empty(Qv_OBJECT_ID));
  }
}

const Qv_Value& qv_objects::Null_Object_Value() {
  static const Qv_Value null_object = Qv_Value::Empty(Qv_OBJECT_ID);
  return null_object;
}

// --- The handle ---------------------------------------------------------------

Qv_Object::Qv_Object(Qv_Object_Data* data) {
  if (data != nullptr) data->Add_Reference();
  Qv_Handle_Adopt(*this, data);
}

Qv_Object Qv_Object::Adopt(Qv_Object_Data* data) {
  Qv_Object object;
  Qv_Handle_Adopt(object, data);
  return object;
}

void Qv_Object::Refuse_Value(Qv_ID_Tag type, uintptr_t payload) noexcept {
  Qv_Borrowed_Value value(type, payload);
  std::cerr << "** Quarvel_Error: " << "** Tried to set Qv_Object with a non Qv_Object value " << value.Get()
            << std::endl;
  // Goes past the error hook: the handle is still being made, so there is no object to pass.
  Qv_Fatal_Error();
}

void Qv_Object::Release_Last_Reference(Qv_Object& handle) {
  Qv_Wrapper* data = handle.Data();
  data->Add_Reference();
  // A proper last release went from 1 to 0 and is back at 1 here. A count already at 0 went to -1
  // and is back at 0, which shows a second delete.
  if (data->Reference_Count() <= 0) Deleted_Twice();
  // Emptied before the release, since destruction runs demons and other code that could otherwise
  // reach the dying object through this handle.
  Qv_Handle_Init_Null(handle);
  data->Release_Reference();
}

Qv_Object& Qv_Object::operator=(const Qv_Object& other) {
  Qv_Handle_Assign(*this, other);
  return *this;
}

Qv_Object& Qv_Object::operator=(Qv_Object&& other) noexcept {
  if (this != &other) {
    Qv_Wrapper* data = other.Data();
    // The source is emptied first, so that two handles never stand for one counted reference.
    Qv_Handle_Init_Null(other);
    Qv_Handle_Adopt(*this, data);
  }
  return *this;
}

void Qv_Object::Check_Assigned_Value(const Qv_Value& value) const {
  if (value.Payload() != 0 && value.Type() != Qv_OBJECT_ID && value.Type() != Qv_ZERO_ID) {
    std::cerr << "** Quarvel_Error: " << "** Tried to assign Qv_Object " << *this
              << " with a non Qv_Object value " << value << std::endl;
    Qv_Abort_On_Object(*this, 0);
  }
}

Qv_Object& Qv_Object::operator=(const Qv_Value& value) {
  // Checked before the constructor's own test, so that the message can name the object being
  // assigned to.
  Check_Assigned_Value(value);
  // The temporary has its reference before this handle gives up its old object, which matters when
  // the value lies in a slot of that object.
  Qv_Object other(value);
  return *this = std::move(other);
}

Qv_Object& Qv_Object::operator=(Qv_Value&& value) {
  Check_Assigned_Value(value);
  Qv_Object other(std::move(value));
  return *this = std::move(other);
}

void Qv_Object::Deleted_Twice() { Qv_Report_Object_Error("** Tried to delete object twice.", Qv_No_Object, 0); }

Qv_Object::operator Qv_Value() const {
  Qv_Wrapper* data = Data();
  // A null handle still gives a value of object type, with payload 0; Value_Is_Object returns
  // false for it.
  if (data == nullptr) return Qv_Value::Empty(Qv_OBJECT_ID);
  return Qv_Value(Qv_Handle_Add_Ref(*this));
}

Qv_Object_Data* Qv_Object::Object_Data() const { return Data_Of(*this); }

bool Qv_Object::Valid() const {
  const Qv_Object_Data* data = Data_Of(*this);
  return data != nullptr && !data->Is_Destroyed();
}

bool Qv_Object::Value_Is_Object(const Qv_Value& value) {
  return value.Type() == Qv_OBJECT_ID && value.Payload() != 0;
}

// --- Structure and names --------------------------------------------------------

Qv_Object Qv_Object::Get_Prototype() const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) Qv_Report_Object_Error("** Get_Prototype called on a NULL object.", *this, 0);
  // The root has no prototype and gives the null object, which ends a walk upwards.
  return Qv_Object(data->prototype);
}

Qv_Object Qv_Object::Get_Owner_Object(int flags) const { return Get_Slot_Object(OWNER, flags); }

Qv_Slot_Key Qv_Object::Get_Key() const {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) Qv_Report_Object_Error("** Get_Key called on a NULL object.", *this, 0);
  return data->Part_Key();
}

// An object derives from itself. A null object on either side gives false, because the walk stops
// before null is compared.
bool Qv_Object::Derives_From(const Qv_Object& other) const {
  for (const Qv_Object_Data* data = Data_Of(*this); data != nullptr; data = data->prototype) {
    if (data == other.Data()) return true;
  }
  return false;
}

bool Qv_Object::Contained_In(const Qv_Object& other) const {
  // Follows the owner records directly, without the slot read that Get_Owner_Object makes. An
  // object counts as contained in itself.
  for (const Qv_Object_Data* data = Data_Of(*this); data != nullptr; data = data->Owner()) {
    if (data == other.Data()) return true;
  }
  return false;
}

const char* Qv_Object::Get_Name() const {
  const Qv_Object_Data* data = Data_Of(*this);
  return data == nullptr ? nullptr : data->Registered_Name();
}

void Qv_Object::Set_Name(const char* name) const {
  if (Qv_Object_Data* data = Data_Of(*this)) data->Rename(name);
}

Qv_Value Qv_Object::Lookup_Name(const char* name) const {
  const Qv_Object_Data* data = Data_Of(*this);
  return data == nullptr ? Qv_No_Value : data->Value_From_Name(name);
}

std::ostream& operator<<(std::ostream& out, const Qv_Object& object) {
  if (const Qv_Object_Data* data = Data_Of(object)) {
    data->Print(out);
  } else {
    out << "NULL Object";
  }
  return out;
}

// A null object prints as "NULL Object (0)".
void Qv_Print_Object_With_Address(std::ostream& out, const Qv_Object& object) {
  out << object << " (";
  Write_Address(out, object.Data());
  out << ")";
}

// --- Errors -----------------------------------------------------------------------

Qv_Object_Error_Hook_Procedure Qv_Object_Error_Hook = nullptr;

void Qv_Abort_On_Object(const Qv_Object& object, Qv_Slot_Key key) {
  if (Qv_Object_Error_Hook != nullptr) Qv_Object_Error_Hook(object, key);
  Qv_Fatal_Error();
}

void Qv_Report_Object_Error(const char* message, const Qv_Object& object, Qv_Slot_Key key) {
  std::cerr << "** Quarvel Error: " << message << std::endl;
  Qv_Abort_On_Object(object, key);
}

void Qv_Report_Slot_Error(const char* message, const Qv_Object& object, Qv_Slot_Key key) {
  std::cerr << "** " << message << "  Object = " << object << ", Slot = ";
  Qv_Print_Slot_Key(std::cerr, key);
  std::cerr << "." << std::endl;
  Qv_Abort_On_Object(object, key);
}

void Qv_Report_Slot_Error(const char* message, Qv_Slot slot) {
  Qv_Report_Slot_Error(message, slot.Owning_Object(), slot.Key());
}

void Qv_Report_Slot_Error(const char* message, Qv_Slot_Key key) {
  std::cerr << "** " << message << ", Slot = ";
  Qv_Print_Slot_Key(std::cerr, key);
  std::cerr << "." << std::endl;
  Qv_Abort_On_Object(Qv_No_Object, key);
}

// --- The root ---------------------------------------------------------------------

const Qv_Object Qv_No_Object;
// Adopt takes over the reference the new data starts with; the counting constructor would add one
// that nobody releases. Qv_No_Object stands above it because globals of one file are constructed
// in order.
Qv_Object Qv_Root_Object = Qv_Object::Adopt(new Qv_Object_Data());
