// Shared helpers of the load/save tests: a context with the standard
// registrations, and saving values to text and loading them back.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/standard_load_save.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/value.h"

namespace load_save_tests {

class Load_Save_Test : public testing::Test {
 protected:
  void SetUp() override {
    Qv_Error_Hook = nullptr;
    Qv_Register_Standard_Load_Save_Methods(context);
  }

  // The text of the values saved in order, with the records cleared first.
  std::string Saved_All(const std::vector<Qv_Value>& values) {
    context.Clear_Records();
    std::ostringstream stream;
    for (const Qv_Value& value : values) context.Save(stream, value);
    return stream.str();
  }
  std::string Saved(const Qv_Value& value) { return Saved_All({value}); }

  // The first record of the text, read with the records cleared; failed
  // tells whether the stream was left failed.
  Qv_Value Loaded(const std::string& text, bool* failed = nullptr) {
    context.Clear_Records();
    std::istringstream stream(text);
    Qv_Value value = context.Load(stream);
    if (failed != nullptr) *failed = stream.fail();
    return value;
  }

  Qv_Load_Save_Context context;
};

// Takes every item out of a list in place: lists that hold themselves are
// freed only once the cycle is broken.
inline void Break_Cycle(const Qv_Value& list_value) {
  Qv_Value_List list(list_value);
  for (list.Move_Last(); !list.No_Current_Item(); list.Move_Last()) list.Delete(false);
}

}  // namespace load_save_tests
