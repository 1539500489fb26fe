/*
 * Writes values as text records and reads them back, replacing repeated wrappers by record numbers
 * and registered ones by names. Registering goes through Own_Data, which first makes the tables
 * private to the handle. Save and Load pick a saver or loader from those tables, and these may
 * call back into Save or Load for nested values. Counters and record tables live in the context
 * data between calls, so Clear_Records has to run before each file, or numbers from one file would
 * resolve in the next. Caller mistakes stop the program, while unreadable input only fails the
 * stream.
 */
#include "values_objects/load_save/load_save_context.h"

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "values_objects/load_save/load_save_reading.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

using namespace qv_load_save;

// Table policies --------------------------------------------------------------

bool Loader_Policy::Matches(const char* stored, const char* wanted) { return std::strcmp(stored, wanted) == 0; }

bool Named_Value_Policy::Matches(const Numbered_Name& stored, const Numbered_Name& wanted) {
  // Names match by content, not by address, so Load can search with a name held in a temporary
  // string.
  return stored.number == wanted.number && std::strcmp(stored.name, wanted.name) == 0;
}

void Named_Value_Policy::Release(Qv_Wrapper*& wrapper) {
  if (wrapper != nullptr) wrapper->Release_Reference();
}

void Name_Of_Value_Policy::Release(Name_Entry& entry) {
  // Gives up the reference that keeps the key's address valid. Without it a freed wrapper's
  // address could be reused, and the new object would be saved under the old name.
  if (entry.wrapper != nullptr) entry.wrapper->Release_Reference();
}

void Loaded_Record_Policy::Release(Qv_Wrapper*& wrapper) {
  if (wrapper != nullptr) wrapper->Release_Reference();
}

void Saved_Record_Policy::Release(Saved_Record& record) {
  if (record.wrapper != nullptr) record.wrapper->Release_Reference();
}

// Types -----------------------------------------------------------------------

void Qv_Register_Load_Save_Types() {
  // Called for its side effect of fixing the context's id ahead of the two method ids. The tests
  // for 0 below make repeated calls leave the ids alone.
  Qv_Load_Save_Context_Traits::Type_ID();
  if (Qv_Load_Method_Type::ID == 0) Qv_Register_Method_Type<Qv_Load_Method_Type>();
  if (Qv_Save_Method_Type::ID == 0) Qv_Register_Method_Type<Qv_Save_Method_Type>();
}

Qv_ID_Tag Qv_Load_Save_Context_Traits::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Load_Save_Context", Qv_COUNTED_WRAPPER);
  return id;
}

// Context data ----------------------------------------------------------------

Qv_ID_Tag Qv_Load_Save_Context_Data::Type_ID() const { return Qv_Load_Save_Context_Traits::Type_ID(); }

Qv_Wrapper* Qv_Load_Save_Context_Data::Copy() const {
  // Only the registrations are carried over; counters and record tables start fresh, so a copy
  // taken in the middle of a file knows none of its records.
  auto* copy = new Qv_Load_Save_Context_Data;
  loaders.Visit_Entries([&](const char* word, const Qv_Load_Method& loader) {
    copy->loaders.Set(word, loader);
    return false;
  });
  savers.Visit_Entries([&](Qv_ID_Tag id, const Qv_Save_Method& saver) {
    copy->savers.Set(id, saver);
    return false;
  });
  named_values.Visit_Entries([&](const Numbered_Name& name, Qv_Wrapper* wrapper) {
    // The table stores a bare pointer and its policy releases one reference per entry, so the copy
    // needs a reference of its own for each entry. The same holds for names_of_values below.
    wrapper->Add_Reference();
    copy->named_values.Set(name, wrapper);
    return false;
  });
  names_of_values.Visit_Entries([&](const Qv_Wrapper* key, const Name_Entry& entry) {
    entry.wrapper->Add_Reference();
    copy->names_of_values.Set(key, entry);
    return false;
  });
  return copy;
}

// Registrations -----------------------------------------------------------------

Qv_Load_Save_Context_Data& Qv_Load_Save_Context::Own_Data() {
  Qv_Register_Load_Save_Types();
  if (Get_Data() == nullptr) {
    Qv_Handle_Adopt(*this, new Qv_Load_Save_Context_Data);
  } else if (Get_Data()->Reference_Count() > 1) {
    // Make_Unique has already given up this handle's reference.
    Qv_Wrapper* copy = Get_Data()->Make_Unique();
    // Nulled without a release: releasing here would take away a reference that belongs to another
    // holder.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, copy);
  }
  return *Get_Data();
}

Qv_Load_Save_Context_Data& Qv_Load_Save_Context::Data_Or_Stop(const char* operation) const {
  Qv_Load_Save_Context_Data* data = Get_Data();
  // Unlike Own_Data this creates nothing, because an empty context would have no savers or loaders
  // to work with.
  if (data == nullptr) Qv_Fatal_Error(std::string(operation) + " called on a NULL load/save context");
  return *data;
}

void Qv_Load_Save_Context::Register_Loader(const char* type_word, const Qv_Load_Method& loader) {
  Own_Data().loaders.Set(type_word, loader);
}

void Qv_Load_Save_Context::Register_Saver(Qv_ID_Tag type_id, const Qv_Save_Method& saver) {
  Own_Data().savers.Set(type_id, saver);
}

void Qv_Load_Save_Context::Register_Named_Value(const char* name, const Qv_Handle& wrapper) {
  Qv_Wrapper* data = wrapper.Data();
  if (data == nullptr) Qv_Fatal_Error("Register_Named_Value called with a NULL value");
  Qv_Load_Save_Context_Data& own = Own_Data();
  // The number -1 stands for "no number": Save then writes the name alone, and Load searches with
  // -1 when no number follows the name.
  const Numbered_Name key{name, -1};
  // Each of the two tables releases its own reference, so one is added per entry.
  data->Add_Reference();
  own.names_of_values.Set(data, Name_Entry{data, key});
  data->Add_Reference();
  own.named_values.Set(key, data);
}

void Qv_Load_Save_Context::Clear_Records() {
  // Returns before Own_Data, which would otherwise create data just to clear it.
  if (Get_Data() == nullptr) return;
  // When the data is shared, this handle moves to a copy and the other holders keep their records.
  Qv_Load_Save_Context_Data& data = Own_Data();
  data.record_counter = 0;
  data.record_being_loaded = 0;
  data.loaded_records.Clear();
  data.saved_records.Clear();
}

const char* Qv_Load_Save_Context::Name_Of(const Qv_Handle& wrapper) const {
  const Qv_Load_Save_Context_Data* data = Get_Data();
  if (data == nullptr || wrapper.Data() == nullptr) return nullptr;
  // An unregistered wrapper yields the default entry, whose name is null.
  return data->names_of_values.Get(wrapper.Data()).name.name;
}

void Qv_Load_Save_Context::Save_Type_Name(std::ostream& stream, const char* type_word) {
  Data_Or_Stop("Save_Type_Name");
  stream << type_word << '\n';
}

void Qv_Load_Save_Context::Recursive_Load_Ahead(const Qv_Handle& wrapper) {
  Qv_Load_Save_Context_Data& data = Data_Or_Stop("Recursive_Load_Ahead");
  Qv_Wrapper* loaded = wrapper.Data();
  if (loaded == nullptr) Qv_Fatal_Error("Not allowed to store NULL as a load ahead");
  // A record inside an unfinished body that took the same number (only a
  // malformed file does that) keeps it.
  if (data.loaded_records.Get(data.record_being_loaded) != nullptr) return;
  loaded->Add_Reference();
  data.loaded_records.Set(data.record_being_loaded, loaded);
  // Tells Load_Full_Record that the entry under this number belongs to the record being read, so
  // it may remove it on failure or replace it with the final result.
  data.entered_ahead = true;
}

// Saving ------------------------------------------------------------------------

void Qv_Load_Save_Context::Save(std::ostream& stream, const Qv_Value& value) {
  Qv_Load_Save_Context_Data& data = Data_Or_Stop("Save");
  if (Qv_ID_Class(value.Type()) == Qv_WRAPPER_CLASS) {
    if (!value.Is_Nonzero()) {
      stream << "N\n";
      return;
    }
    Qv_Wrapper* wrapper = value.Counted_Data();
    const Saved_Record saved = data.saved_records.Get(wrapper);
    // -1 marks a wrapper not yet written in this file, as real numbers start at 0.
    if (saved.number != -1) {
      stream << 'R' << saved.number << '\n';
      return;
    }
    const Numbered_Name name = data.names_of_values.Get(wrapper).name;
    if (name.name != nullptr) {
      stream << 'P' << name.name;
      if (name.number != -1) stream << ' ' << name.number;
      stream << '\n';
      return;
    }
    wrapper->Add_Reference();
    // Entered before the saver runs, so a wrapper that contains itself is written as a reference
    // instead of recursing forever.
    data.saved_records.Set(wrapper, Saved_Record{wrapper, data.record_counter});
  }
  stream << 'D' << data.record_counter << '\n';
  // Raised before the saver runs, since nested records take the next numbers. If a list's saver
  // saves its items in turn, a list holding itself and the int 5 gives D0, R0 and D1: inline
  // values use up numbers too.
  ++data.record_counter;
  const Qv_Save_Method saver = data.savers.Get(value.Type());
  if (!saver.Is_Valid()) {
    std::cerr << "** Don't have a method for saving values of type ";
    Qv_Print_Type_Name(std::cerr, value.Type());
    std::cerr << std::endl;
    Qv_Fatal_Error();
  }
  saver(stream, *this, value);
}

// Loading -----------------------------------------------------------------------

Qv_Value Qv_Fail_Record(std::istream& stream) {
  stream.setstate(std::ios::failbit);
  return Qv_No_Value;
}

namespace {

// The value of a wrapper held by a table, with a reference of its own.
Qv_Value Shared_Value(Qv_Wrapper* wrapper) {
  // The returned value takes over this reference, while the table keeps its own.
  wrapper->Add_Reference();
  return Qv_Value(wrapper);
}

}  // namespace

Qv_Value Qv_Load_Save_Context::Load(std::istream& stream) {
  Qv_Load_Save_Context_Data& data = Data_Or_Stop("Load");
  if (!stream.good()) return Qv_Fail_Record(stream);
  // Skips the line end left by the previous record. At the end of input the read below gives no
  // letter, and the default case fails the stream.
  stream >> std::ws;
  const int kind = stream.get();
  switch (kind) {
    case 'D':
      return Load_Full_Record(stream, data);
    case 'N':
      return Qv_Value(static_cast<Qv_Wrapper*>(nullptr));
    case 'P': {
      std::string name;
      if (!Qv_Read_Word(stream, Qv_Max_Record_Word, name)) return Qv_No_Value;
      // The character after the name: a blank before a number, else the line
      // end (or the end of input).
      int32_t number = -1;
      const int after = stream.get();
      // Reading past a name that ends the input sets these bits although the record is complete,
      // so they are cleared; a bad stream stays bad. "Pgrid 2" goes on to read the number 2, and
      // "Pgrid" with a line end keeps -1.
      stream.clear(stream.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
      if (after == ' ' && !Qv_Read_Integer(stream, number)) return Qv_No_Value;
      Qv_Wrapper* named = data.named_values.Get(Numbered_Name{name.c_str(), number});
      return named != nullptr ? Shared_Value(named) : Qv_Fail_Record(stream);
    }
    case 'R': {
      int32_t number = 0;
      if (!Qv_Read_Integer(stream, number)) return Qv_No_Value;
      data.record_counter = number;
      // Finds only wrappers already entered. A reference to an enclosing record resolves only if
      // that record's loader has called Recursive_Load_Ahead.
      Qv_Wrapper* loaded = data.loaded_records.Get(number);
      return loaded != nullptr ? Shared_Value(loaded) : Qv_Fail_Record(stream);
    }
    default:
      return Qv_Fail_Record(stream);
  }
}

Qv_Value Qv_Load_Save_Context::Load_Full_Record(std::istream& stream, Qv_Load_Save_Context_Data& data) {
  int32_t number = 0;
  if (!Qv_Read_Integer(stream, number)) return Qv_No_Value;
  data.record_counter = number;
  std::string word;
  if (!Qv_Read_Word(stream, Qv_Max_Record_Word, word)) return Qv_No_Value;
  // An unknown type word gives an invalid method, which is rejected below before any of the body
  // is read. The depth is 0 for an outermost record, so 1000 bodies may nest and the next one
  // fails.
  const Qv_Load_Method loader = data.loaders.Get(word.c_str());
  // A writer numbers its records in order, so a number met again in one file
  // is malformed: it would re-point references already resolved.
  if (!loader.Is_Valid() || data.load_depth >= Max_Load_Depth || data.loaded_records.Get(number) != nullptr) {
    return Qv_Fail_Record(stream);
  }

  // Kept in locals at each nesting level: an outer loader may call Recursive_Load_Ahead after
  // reading nested records, and its wrapper must then go under its own number.
  const int32_t outer_record = data.record_being_loaded;
  const bool outer_entered_ahead = data.entered_ahead;
  data.record_being_loaded = number;
  data.entered_ahead = false;
  ++data.load_depth;
  Qv_Value result = loader(stream, *this);
  --data.load_depth;
  // Read before the outer flag is put back, as it describes the record just finished.
  const bool entered_ahead = data.entered_ahead;
  data.record_being_loaded = outer_record;
  data.entered_ahead = outer_entered_ahead;

  // A failed body leaves no half-built wrapper behind under its number. A
  // record inside the body that took the same number keeps it.
  if (stream.fail()) {
    if (entered_ahead) data.loaded_records.Remove(number);
    return Qv_No_Value;
  }
  // Only non-null wrappers can be referred to later. A wrapper entered ahead is replaced by the
  // loader's final result, and an entry made by a nested record with the same number is left
  // alone.
  if (Qv_ID_Class(result.Type()) == Qv_WRAPPER_CLASS && result.Is_Nonzero() &&
      (entered_ahead || data.loaded_records.Get(number) == nullptr)) {
    data.loaded_records.Set(number, static_cast<Qv_Wrapper*>(result));
  }
  return result;
}

// Globals -----------------------------------------------------------------------

constinit Qv_Load_Save_Context Qv_Default_Load_Save_Context;
constinit Qv_Load_Save_Context Qv_No_Load_Save_Context;

void Qv_Rewind_String_Stream(std::ostringstream& stream) {
  stream.str(std::string());
  // Must precede seekp, which does not move the position of a stream in the failed state.
  stream.clear();
  stream.seekp(0);
}
