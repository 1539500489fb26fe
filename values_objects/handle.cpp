/*
 * Keeps reference counts in step with the handles that hold counted data. A handle owns one
 * reference or is null, and replacements go through Qv_Handle_Adopt, which takes over a reference
 * the caller already holds. Callers therefore add the new reference first and let the old one go
 * last.
 */
#include "values_objects/handle.h"

#include <iostream>
#include <string>

#include "values_objects/fatal_error.h"
#include "values_objects/type_names.h"

namespace {

[[noreturn]] void Deleted_Twice(const char* class_name) {
  Qv_Fatal_Error(std::string("** Tried to delete a ") + class_name + " twice.");
}

}  // namespace

// The destination's old pointer is overwritten without a release, so it must not own a reference
// yet, as in a copy constructor.
void Qv_Handle_Copy(Qv_Handle& destination, const Qv_Handle& source) {
  destination.data_ = source.data_;
  if (destination.data_ != nullptr) destination.data_->Add_Reference();
}

void Qv_Handle_Assign(Qv_Handle& destination, const Qv_Handle& source) {
  Qv_Handle_Adopt(destination, Qv_Handle_Add_Ref(source));
}

// The new data is stored before the old is released. Assigning a handle to itself with count 1
// goes to 2 and back to 1, never reaching 0.
void Qv_Handle_Adopt(Qv_Handle& handle, Qv_Wrapper* data) {
  Qv_Wrapper* old_data = handle.data_;
  handle.data_ = data;
  if (old_data != nullptr) old_data->Release_Reference();
}

void Qv_Handle_Init_Null(Qv_Handle& handle) { handle.data_ = nullptr; }

bool Qv_Handle_Equal(const Qv_Handle& a, const Qv_Handle& b) { return a.Data() == b.Data(); }

bool Qv_Handle_Not_Equal(const Qv_Handle& a, const Qv_Handle& b) { return a.Data() != b.Data(); }

Qv_Wrapper* Qv_Handle_Add_Ref(const Qv_Handle& handle) {
  Qv_Wrapper* data = handle.Data();
  if (data != nullptr) data->Add_Reference();
  return data;
}

bool Qv_Handle_Is_Set(const Qv_Handle& handle) { return handle.Data() != nullptr; }

void Qv_Handle_Release(Qv_Handle& handle) {
  Qv_Wrapper* data = handle.data_;
  if (data == nullptr) return;
  if (data->Reference_Count() <= 0) {
    const char* type_name = Qv_Find_Type_Name(data->Type_ID());
    Deleted_Twice(type_name != nullptr ? type_name : "wrapper");
  }
  // Cleared before the release, so releasing the same handle again returns early.
  handle.data_ = nullptr;
  data->Release_Reference();
}

void Qv_Handle_Set_From_Value(Qv_Handle& handle, const Qv_Value& value, Qv_ID_Tag class_id,
                              const char* class_name) {
  // A zero payload empties the handle whatever the value's type, so the type check below applies
  // only to real data.
  if (value.Payload() == 0) {
    Qv_Handle_Adopt(handle, nullptr);
    return;
  }
  if (value.Type() != class_id) {
    std::cerr << "** Tried to set a " << class_name << " with a non " << class_name
              << " wrapper: " << value << std::endl;
    Qv_Fatal_Error();
  }
  Qv_Wrapper* data = value.Counted_Data();
  data->Add_Reference();
  Qv_Handle_Adopt(handle, data);
}

void Qv_Handle_Release_Checked(Qv_Handle& handle, const char* class_name) {
  Qv_Wrapper* data = handle.Data();
  if (data != nullptr && data->Reference_Count() <= 0) Deleted_Twice(class_name);
  Qv_Handle_Release(handle);
}
