// Feeds arbitrary text to the loader of the load/save format, in a context
// with the standard registrations and savable object, group and load-swap
// prototypes, reading records until one fails. Every loaded structure is
// taken apart afterwards (lists emptied, objects destroyed), so that the
// leak check sees only what the loader itself loses.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/load_save/standard_load_save.h"
#include "values_objects/objects/object.h"
#include "values_objects/support/fatal_error.h"

namespace {

constexpr Qv_Slot_Key X = 100;
constexpr Qv_Slot_Key Y = 101;

Qv_Value Key_List(std::vector<int> keys) {
  Qv_Value_List list;
  for (int key : keys) list.Add(key);
  return list;
}

Qv_Load_Save_Context& Fuzz_Context() {
  static Qv_Load_Save_Context* context = [] {
    Qv_Error_Hook = nullptr;
    auto* made = new Qv_Load_Save_Context;
    Qv_Register_Standard_Load_Save_Methods(*made);
    Qv_Object prototype = Qv_Root_Object.Create("P1");
    prototype.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Save_Object.Get_Wrapper()));
    prototype.Add(SLOTS_TO_SAVE, Key_List({X, Y}));
    made->Register_Named_Value("P1", prototype);
    Qv_Object group = Qv_Root_Object.Create("G1");
    group.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Save_Group.Get_Wrapper()));
    group.Add(SLOTS_TO_SAVE, Key_List({X}));
    group.Add(GRAPHICAL_PARTS, Qv_Value(Qv_Value_List()));
    made->Register_Named_Value("G1", group);
    Qv_Load_Object_Swap = Qv_Root_Object.Create("Qv_Load_Object_Swap");
    Qv_Object swapper = Qv_Load_Object_Swap.Create("S1");
    swapper.Add(ITEM_PROTOTYPE, prototype);
    swapper.Add(SLOTS_TO_SAVE, Key_List({Y, X}));
    made->Register_Named_Value("S1", swapper);
    return made;
  }();
  return *context;
}

void Take_Apart(Qv_Load_Save_Context& context, const std::vector<Qv_Value>& results) {
  std::vector<Qv_Value> loaded(results);
  context.Get_Data()->loaded_records.Visit_Entries([&](int32_t, Qv_Wrapper* wrapper) {
    wrapper->Add_Reference();
    loaded.emplace_back(wrapper);
    return false;
  });
  for (const Qv_Value& value : loaded) {
    if (Qv_Value_List::Is_List(value)) {
      Qv_Value_List list(value);
      for (list.Move_Last(); !list.No_Current_Item(); list.Move_Last()) list.Delete(false);
    }
  }
  for (const Qv_Value& value : loaded) {
    if (Qv_Object::Value_Is_Object(value) && context.Name_Of(Qv_Object(value)) == nullptr) {
      Qv_Object object = value;
      object.Destroy();
    }
  }
  context.Clear_Records();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Qv_Load_Save_Context& context = Fuzz_Context();
  context.Clear_Records();
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<Qv_Value> results;
  while (stream.good()) {
    Qv_Value value = context.Load(stream);
    if (stream.fail()) {
      if (value.Type() != Qv_NO_VALUE_ID) __builtin_trap();  // a failed record gives the no value
      break;
    }
    results.push_back(value);
  }
  Take_Apart(context, results);
  return 0;
}
