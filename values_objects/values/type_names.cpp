/*
 * Hands out type ids from a counter and keeps the table that turns ids into printable names. A new
 * id is its base joined with the next number, and its name is entered in the same call; printing
 * looks the name up and falls back to the id in hexadecimal. The table fills itself with the fixed
 * names on first use, so registration also works during static initialisation. It stores the name
 * pointers as given, so the texts must stay valid for as long as names are looked up.
 */
#include "values_objects/values/type_names.h"

#include <ostream>

#include "values_objects/support/fatal_error.h"
#include "values_objects/support/hash_table.h"
#include "values_objects/values/type_handler.h"

namespace {

constexpr uint32_t type_name_bucket_count = 53;
constexpr uint16_t first_unique_number = 500;

using Type_Name_Table =
    Qv_Chained_Table<int32_t, const char*, Qv_Int_Keys<const char*, nullptr>>;

// The names of the fixed ids, in registration order: a later name replaces an
// earlier one, so id 0 ends as "NO VALUE", 0x8006 as "Qv_Double" and 0x8008
// as "Qv_String".
void Register_Fixed_Type_Names(Type_Name_Table& names) {
  struct Fixed_Name {
    Qv_ID_Tag id;
    const char* name;
  };
  static constexpr Fixed_Name fixed_names[] = {
      {Qv_SIMPLE_CLASS, "Simple"},
      {Qv_ERROR_CLASS, "error"},
      {Qv_WRAPPER_CLASS, "wrapper"},
      {Qv_METHOD_CLASS, "method"},
      {Qv_ENUM_CLASS, "enum"},
      {Qv_NO_VALUE_ID, "NO VALUE"},
      {Qv_ZERO_ID, "ZERO"},
      {Qv_INT_ID, "int"},
      {Qv_LONG_ID, "long"},
      {Qv_BOOL_ID, "bool"},
      {Qv_FLOAT_ID, "float"},
      {Qv_DOUBLE_ID, "double"},
      {Qv_STRING_ID, "string"},
      {Qv_CHAR_ID, "char"},
      {Qv_VOID_POINTER_ID, "void*"},
      {Qv_PROCEDURE_ID, "Qv_Generic_Procedure*"},
      {Qv_INVALID_FORMULA_ERROR_ID, "Invalid_Formula_Error"},
      {Qv_MISSING_SLOT_ERROR_ID, "Missing_Slot_Error"},
      {Qv_GET_ON_NULL_OBJECT_ERROR_ID, "Get_On_Null_Object_Error"},
      {Qv_VALUE_TYPE_ID, "Qv_Value_Type"},
      {Qv_SLOT_KEY_ID, "Qv_Slot_Key"},
      {Qv_STRING_ID, "Qv_String"},
      {Qv_DOUBLE_ID, "Qv_Double"},
  };
  for (const Fixed_Name& fixed : fixed_names) names.Set(fixed.id, fixed.name);
}

// Made on first use and never destroyed.
Type_Name_Table& Type_Names() {
  static Type_Name_Table* names = [] {
    auto* table = new Type_Name_Table(type_name_bucket_count);
    // Fills the table directly, because Qv_Register_Type_Name would re-enter Type_Names() during
    // the initialisation of its static.
    Register_Fixed_Type_Names(*table);
    return table;
  }();
  return *names;
}

// Initialised with a constant, so it already holds 500 when static initialisers elsewhere ask for
// ids.
uint16_t unique_counter = first_unique_number;

}  // namespace

Qv_ID_Tag Qv_Get_Unique_ID_Tag(const char* name, Qv_ID_Tag base) {
  Qv_ID_Tag id = base;
  if ((base & Qv_NUMBER_MASK) == 0) {
    // The last usable number is 4095; 4096 would spill out of the low 12 bits into the rest of the
    // id.
    if (unique_counter > Qv_NUMBER_MASK) {
      Qv_Fatal_Error("*** Qv_Get_Unique_ID_Tag: overflow!  Too many tags!");
    }
    // With the counter at 500 (0x1F4), base 0x3000 gives 0x31F4, and the next call with that base
    // gives 0x31F5.
    id = static_cast<Qv_ID_Tag>(base | unique_counter);
    ++unique_counter;
  }
  if (name != nullptr) Qv_Register_Type_Name(id, name);
  return id;
}

Qv_ID_Tag Qv_Get_Unique_ID_Tag_And_Handler(const char* name, Qv_Type_Handler* handler,
                                           Qv_ID_Tag base) {
  const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag(name, base);
  Qv_Register_Type_Handler(id, handler);
  return id;
}

Qv_ID_Tag Qv_Register_Fixed_ID_Tag(const char* name, Qv_ID_Tag id) {
  Qv_Register_Type_Name(id, name);
  return id;
}

void Qv_Register_Type_Name(Qv_ID_Tag id, const char* name) { Type_Names().Set(id, name); }

const char* Qv_Find_Type_Name(Qv_ID_Tag id) { return Type_Names().Get(id); }

void Qv_Print_Type_Name(std::ostream& stream, Qv_ID_Tag id) {
  if (const char* name = Qv_Find_Type_Name(id)) {
    stream << name;
  } else {
    // Hexadecimal mode sticks to the stream, so decimal is restored for the caller's next number.
    stream << "Type_" << std::hex << id << std::dec;
  }
}

void Qv_Print_Raw_Payload(std::ostream& stream, uintptr_t payload, Qv_ID_Tag id) {
  stream << "(";
  Qv_Print_Type_Name(stream, id);
  stream << ") " << std::hex << payload << std::dec;
}
