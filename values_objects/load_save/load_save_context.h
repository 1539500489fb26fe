// Qv_Load_Save_Context: writes values and whole object structures to a
// line-based text format and reads them back.
//
// Every record of the format is one of
//   "D" <number> line end, <type word> line end, <body>   a value written in full
//   "R" <number> line end                                 a value met before in this file
//   "P" <name> [" " <number>] line end                   a value registered by name
//   "N" line end                                          a null wrapper
// The context knows a saver per type id and a loader per type word, the
// values that are written by name only (standard prototypes, styles), and,
// while one file is written or read, the number of every wrapper value it has
// met, so that shared values and cycles are written once. Callers call
// Clear_Records before each file.
//
// Reading never stops the program on bad input. A record that cannot be read
// loads as the no value and leaves the input stream in the failed state; a
// record that holds the no value (a "Qv_NONE" body) leaves the stream good.
// Loaders report their own failures by failing the stream (Qv_Fail_Record).
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/support/hash_table.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

class Qv_Load_Save_Context;

// Reads the body of one record; the stream stands at the line end of the
// type-word line.
struct Qv_Load_Method_Type {
  using Procedure = Qv_Value(std::istream& stream, Qv_Load_Save_Context& context);
  static constexpr const char* Name = "Qv_Load_Method";
  static inline Qv_ID_Tag ID = 0;  // set by Qv_Register_Load_Save_Types
};
using Qv_Load_Method = Qv_Method_Handle<Qv_Load_Method_Type>;

// Writes the type-word line and the body of one value.
struct Qv_Save_Method_Type {
  using Procedure = void(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value);
  static constexpr const char* Name = "Qv_Save_Method";
  static inline Qv_ID_Tag ID = 0;  // set by Qv_Register_Load_Save_Types
};
using Qv_Save_Method = Qv_Method_Handle<Qv_Save_Method_Type>;

// Gives the context type and the load/save method types their ids, once.
// Called by the registering operations of the context and by the standard
// registrations; start-up may call it earlier to fix the order of ids.
void Qv_Register_Load_Save_Types();

namespace qv_load_save {

// A wrapper key of the context's tables, bucketed by address.
struct Wrapper_Keys {
  static uint32_t Bucket(const Qv_Wrapper* key, uint32_t n) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key) % n);
  }
  static bool Matches(const Qv_Wrapper* stored, const Qv_Wrapper* wanted) { return stored == wanted; }
};

// A registered name with its number (-1 for names registered by the program).
struct Numbered_Name {
  const char* name = nullptr;  // kept by pointer
  int32_t number = -1;
};

struct Loader_Policy {
  static uint32_t Bucket(const char* word, uint32_t n) { return Qv_Name_Hash(word, n); }
  static bool Matches(const char* stored, const char* wanted);
  static Qv_Load_Method Missing() { return {}; }
  static void Release(Qv_Load_Method&) {}
};

struct Saver_Policy {
  static uint32_t Bucket(Qv_ID_Tag id, uint32_t n) { return id % n; }
  static bool Matches(Qv_ID_Tag stored, Qv_ID_Tag wanted) { return stored == wanted; }
  static Qv_Save_Method Missing() { return {}; }
  static void Release(Qv_Save_Method&) {}
};

// (name, number) -> wrapper, one reference held per entry.
struct Named_Value_Policy {
  static uint32_t Bucket(const Numbered_Name& key, uint32_t n) {
    return (Qv_Name_Hash(key.name, n) + static_cast<uint32_t>(key.number) + 10) % n;
  }
  static bool Matches(const Numbered_Name& stored, const Numbered_Name& wanted);
  static uint32_t Index_Hash(const Numbered_Name& key) {
    return Qv_Text_Index_Hash(key.name) ^ Qv_Number_Index_Hash(static_cast<uint32_t>(key.number));
  }
  static Qv_Wrapper* Missing() { return nullptr; }
  static void Release(Qv_Wrapper*& wrapper);
};

// wrapper -> (name, number); the entry holds a reference to its key.
struct Name_Entry {
  Qv_Wrapper* wrapper = nullptr;
  Numbered_Name name;
};
struct Name_Of_Value_Policy : Wrapper_Keys {
  static Name_Entry Missing() { return {}; }
  static void Release(Name_Entry& entry);
};

// record number -> wrapper, one reference held per entry.
struct Loaded_Record_Policy {
  static uint32_t Bucket(int32_t number, uint32_t n) { return Qv_Int_Hash(number, n); }
  static bool Matches(int32_t stored, int32_t wanted) { return stored == wanted; }
  static Qv_Wrapper* Missing() { return nullptr; }
  static void Release(Qv_Wrapper*& wrapper);
};

// wrapper -> record number (-1 when missing); the entry holds a reference to
// its key.
struct Saved_Record {
  Qv_Wrapper* wrapper = nullptr;
  int32_t number = -1;
};
struct Saved_Record_Policy : Wrapper_Keys {
  static Saved_Record Missing() { return {}; }
  static void Release(Saved_Record& record);
};

}  // namespace qv_load_save

// The counted data of a context.
class Qv_Load_Save_Context_Data : public Qv_Wrapper {
 public:
  static constexpr uint32_t Bucket_Count = 53;

  Qv_Load_Save_Context_Data() = default;

  Qv_ID_Tag Type_ID() const override;

  // Registrations, kept over Clear_Records.
  Qv_Chained_Table<const char*, Qv_Load_Method, qv_load_save::Loader_Policy> loaders{Bucket_Count};
  Qv_Chained_Table<Qv_ID_Tag, Qv_Save_Method, qv_load_save::Saver_Policy> savers{Bucket_Count};
  Qv_Chained_Table<qv_load_save::Numbered_Name, Qv_Wrapper*, qv_load_save::Named_Value_Policy>
      named_values{Bucket_Count};
  Qv_Chained_Table<const Qv_Wrapper*, qv_load_save::Name_Entry, qv_load_save::Name_Of_Value_Policy>
      names_of_values{Bucket_Count};

  // While saving, the number of the next new record; while loading, the
  // number of the last record header read.
  int32_t record_counter = 0;
  // While loading, the number of the "D" record whose body is being read
  // (Recursive_Load_Ahead enters its wrapper under this number).
  int32_t record_being_loaded = 0;
  // Whether Recursive_Load_Ahead entered the wrapper of that record.
  bool entered_ahead = false;
  // How many record bodies are being read inside one another.
  int32_t load_depth = 0;

  // The wrappers of one file, cleared by Clear_Records.
  Qv_Chained_Table<int32_t, Qv_Wrapper*, qv_load_save::Loaded_Record_Policy> loaded_records{Bucket_Count};
  Qv_Chained_Table<const Qv_Wrapper*, qv_load_save::Saved_Record, qv_load_save::Saved_Record_Policy>
      saved_records{Bucket_Count};

 protected:
  // The registrations with the same entries (wrappers shared), the counters
  // at 0 and no records.
  Qv_Wrapper* Copy() const override;
};

struct Qv_Load_Save_Context_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Qv_Load_Save_Context";
};

class Qv_Load_Save_Context
    : public Qv_Typed_Handle<Qv_Load_Save_Context_Data, Qv_Load_Save_Context_Traits> {
 public:
  using Qv_Typed_Handle::Qv_Typed_Handle;
  using Qv_Typed_Handle::operator=;

  // The deepest nesting of record bodies that Load reads; a deeper record
  // fails, so that hostile files cannot exhaust the stack.
  static constexpr int32_t Max_Load_Depth = 1000;

  // Each registering operation first gives the handle data of its own
  // (created when missing, copied when shared), so registering through one
  // handle never changes another.
  // The word is kept by pointer.
  void Register_Loader(const char* type_word, const Qv_Load_Method& loader);
  void Register_Saver(Qv_ID_Tag type_id, const Qv_Save_Method& saver);
  // From then on the wrapper is written as "P" + name and the name is read
  // back as the wrapper. The name is kept by pointer.
  void Register_Named_Value(const char* name, const Qv_Handle& wrapper);

  // Starts a new file: the record counter at 0 and no records; the
  // registrations remain.
  void Clear_Records();

  // Writes one record for the value. Only wrapper-class values (objects,
  // lists, point lists, styles ...) are numbered, named and written once per
  // file; strings, doubles and inline values are written in full each time.
  // Stops the program for a type without a saver.
  void Save(std::ostream& stream, const Qv_Value& value);
  // Reads one record (see the file comment for failures).
  Qv_Value Load(std::istream& stream);

  // Enters the wrapper as the record being read, so that records inside its
  // body that refer back to it resolve to it. Loaders of values that may
  // contain themselves call it as soon as the wrapper exists.
  void Recursive_Load_Ahead(const Qv_Handle& wrapper);
  // Writes the word and a line end.
  void Save_Type_Name(std::ostream& stream, const char* type_word);
  // The name the wrapper is registered under, or null.
  const char* Name_Of(const Qv_Handle& wrapper) const;

 private:
  Qv_Load_Save_Context_Data& Own_Data();
  Qv_Load_Save_Context_Data& Data_Or_Stop(const char* operation) const;
  Qv_Value Load_Full_Record(std::istream& stream, Qv_Load_Save_Context_Data& data);
};

// Filled by start-up with the standard registrations; used by the open and
// save commands.
extern Qv_Load_Save_Context Qv_Default_Load_Save_Context;
// A context without data.
extern Qv_Load_Save_Context Qv_No_Load_Save_Context;

// Fails the stream and gives the no value: how a loader reports a record it
// cannot read.
Qv_Value Qv_Fail_Record(std::istream& stream);

// Empties the stream's text and puts its output position back to the start,
// for code that formats values into one reusable buffer.
void Qv_Rewind_String_Stream(std::ostringstream& stream);
