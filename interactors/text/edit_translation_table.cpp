/*
 * Keeps the bindings from input characters to edit operations in counted data that handles share.
 * A change first makes sure that the handle has data of its own, so other holders keep their
 * bindings, while a lookup reads the shared data as it is. The default table is filled through the
 * same path as a caller's own bindings.
 */
#include "interactors/text/edit_translation_table.h"

#include "interactors/text/text_edit_operations.h"
#include "values_objects/values/type_names.h"

namespace {

Qv_ID_Tag Table_Type_ID() {
  // The id is made on the first call and kept, so the earliest caller decides when it is assigned
  // and later calls get the same one.
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Edit_Translation_Table", Qv_COUNTED_WRAPPER);
  return id;
}

}  // namespace

Qv_ID_Tag Qv_Register_Edit_Translation_Table_Type() { return Table_Type_ID(); }

Qv_ID_Tag Qv_Edit_Translation_Table_Traits::Type_ID() { return Table_Type_ID(); }

Qv_Edit_Translation_Table_Data::Qv_Edit_Translation_Table_Data()
    : map(std::make_unique<Qv_Input_Char_Map>(Qv_Edit_Table_Buckets)) {}

Qv_ID_Tag Qv_Edit_Translation_Table_Data::Type_ID() const { return Table_Type_ID(); }

Qv_Wrapper* Qv_Edit_Translation_Table_Data::Copy() const {
  auto* copy = new Qv_Edit_Translation_Table_Data();
  // The empty map made by the constructor is freed as the copied one takes its place.
  copy->map = map->Copy();
  return copy;
}

Qv_Edit_Translation_Table::Qv_Edit_Translation_Table()
    : Qv_Typed_Handle(new Qv_Edit_Translation_Table_Data()) {}

void Qv_Edit_Translation_Table::Add(const Qv_Input_Char& character, Qv_Edit_Operation operation) {
  Qv_Edit_Translation_Table_Data* data = Get_Data();
  if (data == nullptr) {
    Qv_Handle_Adopt(*this, new Qv_Edit_Translation_Table_Data());
  } else if (data->Reference_Count() > 1) {
    Qv_Wrapper* unique = data->Make_Unique();  // gives up this handle's hold on the shared data
    // This handle's count on the shared data is already gone, so the old pointer is cleared, not
    // released again, before the copy is adopted.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, unique);
  }
  // The data is fetched again because the local pointer may be null or still point to the shared
  // table.
  Get_Data()->map->Set(character, operation);
}

Qv_Edit_Operation Qv_Edit_Translation_Table::Lookup(const Qv_Input_Char& character) const {
  const Qv_Edit_Translation_Table_Data* data = Get_Data();
  // Null means either no table or no binding; the caller cannot tell the two apart.
  return data != nullptr ? data->map->Get(character) : nullptr;
}

Qv_Edit_Translation_Table Qv_Edit_Translation_Table::Default_Table() {
  static const struct {
    const char* name;
    Qv_Edit_Operation operation;
  } bindings[] = {
      {"RIGHT_ARROW", Qv_Text_Forward_Char},
      {"LEFT_ARROW", Qv_Text_Backward_Char},
      {"CONTROL_f", Qv_Text_Forward_Char},
      {"CONTROL_b", Qv_Text_Backward_Char},
      {"CONTROL_a", Qv_Text_Cursor_To_Start},
      {"CONTROL_e", Qv_Text_Cursor_To_End},
      {"CONTROL_h", Qv_Text_Delete_Char_Backward},
      {"BACKSPACE", Qv_Text_Delete_Char_Backward},
      {"DELETE", Qv_Text_Delete_Char_Backward},
      {"CONTROL_d", Qv_Text_Delete_Char_Forward},
      {"CONTROL_k", Qv_Text_Kill_To_End},
      {"CONTROL_u", Qv_Text_Delete_All},
      {"CONTROL_w", Qv_Text_Delete_Word_Backward},
      {"CONTROL_DELETE", Qv_Text_Delete_Word_Backward},
      {"CONTROL_BACKSPACE", Qv_Text_Delete_Word_Backward},
      {"CONTROL_y", Qv_Text_Paste},
      {"MIDDLE_DOWN", Qv_Text_Paste},
      {"CONTROL_c", Qv_Text_Copy_All},
  };
  Qv_Edit_Translation_Table table;
  // The list of names is static, but the table is filled anew on each call, so a caller may change
  // its result without affecting later ones.
  for (const auto& binding : bindings) table.Add(Qv_Input_Char(binding.name), binding.operation);
  return table;
}
