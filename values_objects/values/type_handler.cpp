/*
 * Routes the printing, naming and parsing of typed values through a table from type id to handler
 * object. Registration enters a pointer in the table, lookup gives it back or null, and
 * Qv_Print_Typed_Value falls back to the raw form when an id has no handler. Enum handlers split
 * their names text once at construction and then enter themselves, so a value's number is an index
 * into the names. The table holds pointers only, so a handler must outlive its last lookup.
 */
#include "values_objects/values/type_handler.h"

#include <cstring>
#include <iostream>

#include "values_objects/support/copy_string.h"
#include "values_objects/support/hash_table.h"
#include "values_objects/values/type_names.h"

namespace {

constexpr uint32_t handler_bucket_count = 53;

struct Handler_Keys {
  static uint32_t Bucket(Qv_ID_Tag id, uint32_t n) { return id % n; }
  static bool Matches(Qv_ID_Tag stored, Qv_ID_Tag wanted) { return stored == wanted; }
  static Qv_Type_Handler* Missing() { return nullptr; }
  // The table does not own its handlers, so dropping or replacing an entry destroys nothing.
  static void Release(Qv_Type_Handler*&) {}
};

using Handler_Table = Qv_Chained_Table<Qv_ID_Tag, Qv_Type_Handler*, Handler_Keys>;

// Values of Qv_Value_Type hold a type id and print as its registered name.
class Value_Type_Handler : public Qv_Type_Handler {
 public:
  void Print(std::ostream& stream, const Qv_Value& value) const override {
    Qv_Print_Type_Name(stream, Type_Held(value));
  }

  const char* Name_Of_Value(const Qv_Value& value) const override {
    return Qv_Find_Type_Name(Type_Held(value));
  }

  Qv_Value Parse(const char*) const override {
    std::cerr << "**Sorry, no mapping from type names to Qv_ID_Tags" << std::endl;
    return Qv_No_Value;
  }

 private:
  static Qv_ID_Tag Type_Held(const Qv_Value& value) {
    return static_cast<Qv_ID_Tag>(value.Payload());
  }
};

// Made on first use, with the Qv_Value_Type handler entered first; never
// destroyed.
Handler_Table& Handlers() {
  static Handler_Table* handlers = [] {
    auto* table = new Handler_Table(handler_bucket_count);
    static Value_Type_Handler value_type_handler;
    // Entered through the table itself: Qv_Register_Type_Handler would call Handlers() again while
    // its static is still being initialised.
    table->Set(Qv_VALUE_TYPE_ID, &value_type_handler);
    return table;
  }();
  return *handlers;
}

}  // namespace

void Qv_Type_Handler::Print(std::ostream& stream, const Qv_Value& value) const {
  Qv_Print_Raw_Payload(stream, value.Payload(), value.Type());
}

const char* Qv_Type_Handler::Name_Of_Value(const Qv_Value&) const { return nullptr; }

Qv_Value Qv_Type_Handler::Parse(const char*) const { return Qv_No_Value; }

void Qv_Register_Type_Handler(Qv_ID_Tag id, Qv_Type_Handler* handler) {
  Handlers().Set(id, handler);
}

Qv_Type_Handler* Qv_Find_Type_Handler(Qv_ID_Tag id) { return Handlers().Get(id); }

void Qv_Print_Typed_Value(std::ostream& stream, Qv_ID_Tag id, uintptr_t payload) {
  Qv_Type_Handler* handler = Qv_Find_Type_Handler(id);
  if (handler == nullptr) {
    Qv_Print_Raw_Payload(stream, payload, id);
    return;
  }
  // A plain value would release a counted payload in its destructor although no reference was
  // taken here; the borrowed one drops its id first.
  Qv_Borrowed_Value borrowed(id, payload);
  handler->Print(stream, borrowed.Get());
}

Qv_Enum_Handler::Qv_Enum_Handler(const char* names, Qv_ID_Tag id)
    : id_(id), names_text_(Qv_Copy_String(names)) {
  if (char* name = names_text_.get()) {
    names_.push_back(name);
    // Each blank becomes a terminator and the next name starts right after it: "On Off" yields
    // names_[0] = "On" and names_[1] = "Off".
    while ((name = std::strchr(name, ' ')) != nullptr) {
      *name++ = '\0';
      names_.push_back(name);
    }
  }
  Qv_Register_Type_Handler(id, this);
}

const char* Qv_Enum_Handler::Name_Of_Number(int32_t number) const {
  return number >= 0 && number < Name_Count() ? names_[static_cast<size_t>(number)] : nullptr;
}

void Qv_Enum_Handler::Print(std::ostream& stream, const Qv_Value& value) const {
  // Payloads are zero-extended 32-bit numbers, so 0xFFFFFFFF reads back as -1 and is reported as
  // illegal instead of indexing the names.
  const auto number = static_cast<int32_t>(value.Payload());
  if (const char* name = Name_Of_Number(number)) {
    stream << name;
    return;
  }
  stream << "(";
  Qv_Print_Type_Name(stream, id_);
  stream << ")" << number << " (ILLEGAL VALUE)";
}

const char* Qv_Enum_Handler::Name_Of_Value(const Qv_Value& value) const {
  return Name_Of_Number(static_cast<int32_t>(value.Payload()));
}

Qv_Value Qv_Enum_Handler::Parse(const char* text) const {
  if (text == nullptr) return Qv_No_Value;
  for (int32_t number = 0; number < Name_Count(); ++number) {
    if (std::strcmp(names_[static_cast<size_t>(number)], text) == 0) {
      return Qv_Value::Of_Enum(id_, number);
    }
  }
  return Qv_No_Value;
}
