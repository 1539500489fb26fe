#include "values_objects/load_save/object_records.h"

#include <iostream>
#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_reading.h"
#include "values_objects/objects/demons.h"
#include "values_objects/support/fatal_error.h"

Qv_Object Qv_Load_Object_Swap;

namespace {

// Saving ----------------------------------------------------------------------

void save_object(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  const Qv_Object object(value);
  const Qv_Value method_value = object.Get(SAVE_OBJECT_METHOD, Qv_Get_Errors_As_Values);
  Qv_Save_Object_Method method;
  if (method_value.Has_Value()) method = method_value;
  if (!method.Is_Valid()) {
    std::cerr << "** Quarvel_Error: " << "Object " << object
              << " does not have a save method in its Qv_SAVE_OBJECT_METHOD slot" << std::endl;
    Qv_Abort_On_Object(object, SAVE_OBJECT_METHOD);
  }
  method(stream, context, object);
}

// The type-word line, the reference object and the values of its keys.
void Save_Standard_Body(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Object& object,
                        const char* type_word) {
  Qv_Object reference = object;
  if (context.Name_Of(object) == nullptr) {
    reference = object.Get_Prototype();
    if (context.Name_Of(reference) == nullptr) {
      std::cerr << "** Quarvel_Error: " << "Neither object " << object << " or its prototype " << reference
                << " have been registered for save for Qv_Standard_Save_Object" << std::endl;
      Qv_Fatal_Error();
    }
  }
  Qv_Value_List keys(reference.Get(SLOTS_TO_SAVE));
  context.Save_Type_Name(stream, type_word);
  context.Save(stream, reference);
  for (keys.Move_First(); !keys.No_Current_Item(); keys.Move_Next()) {
    const Qv_Value slot_value = object.Get(static_cast<Qv_Slot_Key>(static_cast<int>(keys.Get())));
    context.Save(stream, slot_value);
  }
}

void standard_save_object(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Object& object) {
  Save_Standard_Body(stream, context, object, "Qv_STANDARD_SAVE");
}

void standard_save_group(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Object& object) {
  Save_Standard_Body(stream, context, object, "Qv_STANDARD_SAVE_GROUP");
  Qv_Value_List parts(object.Get(GRAPHICAL_PARTS));
  stream << parts.Length() << '\n';
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) context.Save(stream, parts.Get());
}

// Loading ---------------------------------------------------------------------

// Fails the record and gives the null object.
Qv_Object Failed(std::istream& stream) {
  stream.setstate(std::ios::failbit);
  return Qv_Object();
}

// Loads one record that must hold a valid object.
Qv_Object Load_Object_Record(std::istream& stream, Qv_Load_Save_Context& context) {
  const Qv_Value value = context.Load(stream);
  if (stream.fail() || !Qv_Object::Value_Is_Object(value)) return Failed(stream);
  Qv_Object object(value);
  return object.Valid() ? object : Failed(stream);
}

// The keys of a SLOTS_TO_SAVE value; false when it is not a list of keys.
// A list without data (as Qv_No_Value_List is) holds no keys, as the saver
// reads it.
bool Keys_To_Load(const Qv_Value& value, std::vector<Qv_Slot_Key>& keys) {
  if (Qv_Is_Wrapper_ID(value.Type()) && value.Payload() == 0) return true;
  if (!Qv_Value_List::Is_List(value)) return false;
  Qv_Value_List list(value);
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    const Qv_Value& item = list.Get();
    if (item.Type() != Qv_INT_ID) return false;
    const int key = static_cast<int>(item);
    if (key <= 0 || key > UINT16_MAX || key == OWNER) return false;
    keys.push_back(static_cast<Qv_Slot_Key>(key));
  }
  return true;
}

// Whether the slot's type check, if it has one, accepts the value.
bool Passes_Type_Check(const Qv_Object& instance, Qv_Slot_Key key, const Qv_Value& value) {
  const Qv_Object locale = instance.Get_Slot_Locale(key);
  if (!locale.Valid()) return true;
  const std::uint16_t index = locale.Get_Slot(key).Type_Check();
  if (index == 0) return true;
  const Qv_Type_Check check = instance.Get_Demons().Type_Check(index);
  return check == nullptr || check(value) == nullptr;
}

// The standard object load; the null object when the record fails. The
// saver writes the prototype as a name registered in the context, and an
// object made from anything else could not be saved again.
Qv_Object Load_Standard_Object(std::istream& stream, Qv_Load_Save_Context& context) {
  const Qv_Object prototype = Load_Object_Record(stream, context);
  if (!prototype.Valid()) return Qv_Object();
  if (context.Name_Of(prototype) == nullptr) return Failed(stream);
  Qv_Object instantiated = prototype;
  if (Qv_Load_Object_Swap.Valid() && prototype.Derives_From(Qv_Load_Object_Swap)) {
    const Qv_Value swapped = prototype.Get(ITEM_PROTOTYPE, Qv_Get_Errors_As_Values);
    if (!Qv_Object::Value_Is_Object(swapped) || !Qv_Object(swapped).Valid()) return Failed(stream);
    instantiated = swapped;
  }
  std::vector<Qv_Slot_Key> keys;
  if (!Keys_To_Load(prototype.Get(SLOTS_TO_SAVE, Qv_Get_Errors_As_Values), keys)) return Failed(stream);

  Qv_Object instance = instantiated.Create();
  context.Recursive_Load_Ahead(instance);
  for (Qv_Slot_Key key : keys) {
    const Qv_Value value = context.Load(stream);
    if (stream.fail() || !value.Is_Not_Error() || !Passes_Type_Check(instance, key, value)) {
      instance.Destroy();
      return Failed(stream);
    }
    instance.Set(key, value, Qv_Set_May_Create);
  }
  return instance;
}

Qv_Value standard_load_object(std::istream& stream, Qv_Load_Save_Context& context) {
  return Load_Standard_Object(stream, context);
}

// A part that the group may own: not owned yet, not a value the context
// knows by name (a registered prototype taken as a part would go with the
// group, and its instances with it), and neither containing the group nor
// related to it by instancing (either would make destroying or instancing
// the group run in circles).
bool Can_Become_Part(const Qv_Object& group, const Qv_Object& part, const Qv_Load_Save_Context& context) {
  return !part.Get_Owner_Object(Qv_Get_Errors_As_Values).Valid() && context.Name_Of(part) == nullptr &&
         !group.Contained_In(part) && !group.Derives_From(part) && !part.Derives_From(group);
}

Qv_Value standard_load_group(std::istream& stream, Qv_Load_Save_Context& context) {
  Qv_Object group = Load_Standard_Object(stream, context);
  if (!group.Valid()) return Qv_No_Value;
  int32_t count = 0;
  bool failed = !Qv_Read_Count(stream, count);
  for (int32_t i = 0; i < count && !failed; ++i) {
    const Qv_Object part = Load_Object_Record(stream, context);
    failed = !part.Valid() || !Can_Become_Part(group, part, context);
    if (!failed) group.Add_Part(part);
  }
  if (failed) {
    group.Destroy();
    return Qv_Fail_Record(stream);
  }
  return group;
}

// Registered procedures -------------------------------------------------------

Qv_Registered_Method<Qv_Save_Method_Type> save_object_wrapper(save_object, "save_object");
Qv_Registered_Method<Qv_Save_Object_Method_Type> standard_save_object_wrapper(standard_save_object,
                                                                              "Qv_Standard_Save_Object");
Qv_Registered_Method<Qv_Save_Object_Method_Type> standard_save_group_wrapper(standard_save_group,
                                                                             "Qv_Standard_Save_Group");
Qv_Registered_Method<Qv_Load_Method_Type> standard_load_object_wrapper(standard_load_object,
                                                                       "Qv_Standard_Load_Object");
Qv_Registered_Method<Qv_Load_Method_Type> standard_load_group_wrapper(standard_load_group,
                                                                      "Qv_Standard_Load_Group");

}  // namespace

const Qv_Save_Method Qv_Save_Object(&save_object_wrapper);
const Qv_Save_Object_Method Qv_Standard_Save_Object(&standard_save_object_wrapper);
const Qv_Save_Object_Method Qv_Standard_Save_Group(&standard_save_group_wrapper);
const Qv_Load_Method Qv_Standard_Load_Object(&standard_load_object_wrapper);
const Qv_Load_Method Qv_Standard_Load_Group(&standard_load_group_wrapper);
