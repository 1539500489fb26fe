// Qv_Edit_Translation_Table: the counted value that binds input characters
// to edit operations on a text object. The text interactor keeps one in its
// EDIT_TRANSLATION_TABLE slot; tables are shared by reference count and
// copied (map and all) only when a shared table is changed.
#pragma once

#include <memory>

#include "interactors/text/input_char_map.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"
#include "windows_layer/input/input_char.h"

// Buckets of every table's map.
inline constexpr int Qv_Edit_Table_Buckets = 53;

class Qv_Edit_Translation_Table_Data : public Qv_Wrapper {
 public:
  // An empty map of Qv_Edit_Table_Buckets buckets.
  Qv_Edit_Translation_Table_Data();

  Qv_ID_Tag Type_ID() const override;

  std::unique_ptr<Qv_Input_Char_Map> map;  // the bindings, owned; never null

 protected:
  // New data with its own copy of the map.
  Qv_Wrapper* Copy() const override;
};

struct Qv_Edit_Translation_Table_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Qv_Edit_Translation_Table";
};

class Qv_Edit_Translation_Table
    : public Qv_Typed_Handle<Qv_Edit_Translation_Table_Data, Qv_Edit_Translation_Table_Traits> {
 public:
  // A new table without bindings.
  Qv_Edit_Translation_Table();
  // Shares the value's table; a null payload gives a handle without a table
  // (which binds nothing), and a value of another type stops the program.
  Qv_Edit_Translation_Table(const Qv_Value& value) : Qv_Typed_Handle(value) {}
  using Qv_Typed_Handle::operator=;

  static Qv_ID_Tag Type_ID() { return Qv_Edit_Translation_Table_Traits::Type_ID(); }

  // Binds the character, after taking an own copy of a shared table.
  void Add(const Qv_Input_Char& character, Qv_Edit_Operation operation);
  // The operation bound to the character, or null.
  Qv_Edit_Operation Lookup(const Qv_Input_Char& character) const;

  // A new table holding the default bindings of the text interactor.
  static Qv_Edit_Translation_Table Default_Table();
};

// Gives the table type its id ("Qv_Edit_Translation_Table", counted wrapper
// class); called by the interactor layer's ordered type registration.
Qv_ID_Tag Qv_Register_Edit_Translation_Table_Type();
