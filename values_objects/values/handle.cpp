/*
 * Moves references to counted data from values into handles and releases them again, stopping the
 * program on a wrong type or an exhausted count. Both ways of setting a handle check the value
 * first and adopt last, so the old data is dropped only once the new reference is secured.
 */
#include "values_objects/values/handle.h"

#include <iostream>
#include <string>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

namespace {

[[noreturn]] void Deleted_Twice(const char* class_name) {
  Qv_Fatal_Error(std::string("** Tried to delete a ") + class_name + " twice.");
}

}  // namespace

void Qv_Handle_Release(Qv_Handle& handle) {
  Qv_Wrapper* data = handle.data_;
  if (data == nullptr) return;
  if (data->Reference_Count() <= 0) {
    const char* type_name = Qv_Find_Type_Name(data->Type_ID());
    Deleted_Twice(type_name != nullptr ? type_name : "wrapper");
  }
  // The handle is emptied first, so it never points at data that Release_Reference may be
  // destroying.
  handle.data_ = nullptr;
  data->Release_Reference();
}

namespace {

// The data a handle of the class takes from the value: null for a null
// payload; a value of another type stops.
Qv_Wrapper* Checked_Data(const Qv_Value& value, Qv_ID_Tag class_id, const char* class_name) {
  // This comes before the type check, so a null payload of any type clears the handle.
  if (value.Payload() == 0) return nullptr;
  if (value.Type() != class_id) {
    std::cerr << "** Tried to set a " << class_name << " with a non " << class_name
              << " wrapper: " << value << std::endl;
    Qv_Fatal_Error();
  }
  return value.Counted_Data();
}

}  // namespace

void Qv_Handle_Set_From_Value(Qv_Handle& handle, const Qv_Value& value, Qv_ID_Tag class_id,
                              const char* class_name) {
  Qv_Wrapper* data = Checked_Data(value, class_id, class_name);
  // If handle and value already share data with count 2, it rises to 3 here and Adopt brings it
  // back to 2.
  if (data != nullptr) data->Add_Reference();
  Qv_Handle_Adopt(handle, data);
}

void Qv_Handle_Take_From_Value(Qv_Handle& handle, Qv_Value&& value, Qv_ID_Tag class_id,
                               const char* class_name) {
  Qv_Wrapper* data = Checked_Data(value, class_id, class_name);
  // The value gives up its reference without lowering the count, so nothing is added before Adopt.
  if (data != nullptr) value.Take_Counted_Data();
  Qv_Handle_Adopt(handle, data);
}

void Qv_Handle_Release_Checked(Qv_Handle& handle, const char* class_name) {
  Qv_Wrapper* data = handle.Data();
  // Checked here as well, so that the message names the handle class; Qv_Handle_Release would name
  // the data's type.
  if (data != nullptr && data->Reference_Count() <= 0) Deleted_Twice(class_name);
  Qv_Handle_Release(handle);
}
