// Slot reading shared by the selection widget's files: missing slots read
// as zero, and values of another type as nothing.
#pragma once

#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

namespace qv_selection {

inline constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
inline constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

inline Qv_Object Object_Slot(const Qv_Object& object, Qv_Slot_Key key) {
  return Qv_Object_In(object, key, missing_as_zero);
}
inline int Int_Slot(const Qv_Object& object, Qv_Slot_Key key) {
  return static_cast<int>(object.Get(key, missing_as_zero));
}
// The slot's list, or an empty list when it holds anything else.
inline Qv_Value_List List_Slot(const Qv_Object& object, Qv_Slot_Key key) {
  if (!object.Valid()) return Qv_Value_List();
  const Qv_Value& value = object.Get(key, missing_as_zero);
  return Qv_Value_List::Is_List(value) ? Qv_Value_List(value) : Qv_Value_List();
}
// Calls the visitor with each item of the list in order, in one walk of a
// handle of its own (Get_Nth walks from the head for every item).
template <typename Visitor>
void For_Each_Item(Qv_Value_List list, Visitor visit) {
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) visit(list.Get());
}
// The list's items, or the objects among them (others as null objects).
inline std::vector<Qv_Value> Items_Of(const Qv_Value_List& list) {
  std::vector<Qv_Value> items;
  For_Each_Item(list, [&](const Qv_Value& item) { items.push_back(item); });
  return items;
}
inline std::vector<Qv_Object> Objects_Of(const Qv_Value_List& list) {
  std::vector<Qv_Object> objects;
  For_Each_Item(list, [&](const Qv_Value& item) { objects.push_back(Qv_Object_In(item)); });
  return objects;
}
inline bool List_Holds(const Qv_Value_List& list, const Qv_Object& object) {
  bool held = false;
  For_Each_Item(list, [&](const Qv_Value& item) { held = held || Qv_Object_In(item) == object; });
  return held;
}

}  // namespace qv_selection
