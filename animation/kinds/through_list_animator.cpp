/*
 * Turns a fraction of a run into one item of a list. One formula cuts the stretch from VALUE_1 to
 * VALUE_2 out of LIST_OF_VALUES, and the other counts the items in INTERNAL_CURRENT_PATH. The path
 * function picks its item from that same slot, so the length and the items shown agree. A slot
 * value that is no list counts as an empty one, and an empty path shows the end value.
 */
#include "animation/kinds/through_list_animator.h"

#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "animation/path_functions.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

namespace {

Qv_Value_List List_In(const Qv_Object& animator, Qv_Slot_Key key) {
  const Qv_Value value = Qv_Animator_Read(animator, key);
  return Qv_Value_List::Is_List(value) ? Qv_Value_List(value) : Qv_Value_List();
}

// The index of the first item equal to the value, or -1.
int Index_Of(const Qv_Value_List& list, const Qv_Value& value) {
  Qv_Value_List walk(list);
  int index = 0;
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next(), ++index) {
    if (walk.Get() == value) return index;
  }
  return -1;
}

Qv_Value compute_list_path(const Qv_Object& animator) {
  const Qv_Value value_1 = Qv_Animator_Read(animator, VALUE_1);
  const Qv_Value value_2 = Qv_Animator_Read(animator, VALUE_2);
  const Qv_Value_List values = List_In(animator, LIST_OF_VALUES);
  // Leaves before the sets below, so VALUE_1 and VALUE_2 keep what they held.
  if (values.Is_Empty()) return values;
  const int first = Index_Of(values, value_1) >= 0 ? Index_Of(values, value_1) : 0;
  const int found_last = Index_Of(values, value_2);
  const int last = found_last >= 0 ? found_last : values.Length() - 1;
  // A value that is not listed gives way to the item taken for it, so both ends are now items of
  // the list: "z" to "c" becomes "a" to "c".
  animator.Set(VALUE_1, values.Get_Nth(first));
  animator.Set(VALUE_2, values.Get_Nth(last));
  Qv_Value_List path;
  // From the first item to the last, either way along the list, in one walk.
  Qv_Value_List walk(values);
  walk.Move_Nth(first);
  // Both indexes lie within the list and each step goes toward last, so the break is reached: 4 to
  // 1 adds items 4, 3, 2 and 1, and equal ends add one item.
  for (int index = first;; index += first <= last ? 1 : -1) {
    path.Add(walk.Get());
    if (index == last) break;
    if (first <= last) {
      walk.Move_Next();
    } else {
      walk.Move_Prev();
    }
  }
  return path;
}

int compute_list_path_length(const Qv_Object& animator) {
  return List_In(animator, INTERNAL_CURRENT_PATH).Length();
}

Qv_Value through_list_path(Qv_Object animator, Qv_Value, Qv_Value value_2, float fraction) {
  const Qv_Value_List path = List_In(animator, INTERNAL_CURRENT_PATH);
  const int count = path.Length();
  // Comes before the check for an empty path, so that one answers 0 here and not the end value.
  if (fraction == Qv_PATH_LENGTH_REQUEST) return Qv_Value(count);
  if (count == 0) return value_2;
  // The added half centres each item on its place, which leaves the first and last half a share.
  // At fraction 1 five items give 5.5, cut to 5, and the next line holds that at 4.
  int index = Qv_Truncated_Int(static_cast<double>(count) * fraction + 0.5);
  if (index >= count) index = count - 1;
  if (index < 0) index = 0;
  return path.Get_Nth(index);
}

Qv_Registered_Method<Qv_Path_Function_Type> through_list_path_wrapper(through_list_path,
                                                                      "Qv_Through_List_Path");

}  // namespace

const Qv_Path_Function Qv_Through_List_Path(&through_list_path_wrapper);
const Qv_Formula Qv_Compute_List_Path(compute_list_path, "compute_list_path");
const Qv_Formula Qv_Compute_List_Path_Length(compute_list_path_length, "compute_list_path_length");
