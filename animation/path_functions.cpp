/*
 * Turns a fraction of a leg into a value between two end values, or into the leg's length when the
 * fraction is the length request. The functions keep no state, so a result depends on the
 * arguments alone. Lists are split into pairs, and each pair goes through the same scalar
 * arithmetic as two plain numbers. The public handles take the addresses of the wrappers, which
 * are defined above them.
 */
#include "animation/path_functions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "values_objects/lists/value_list.h"

namespace {

bool Is_Integer(const Qv_Value& value) {
  return value.Type() == Qv_INT_ID || value.Type() == Qv_LONG_ID;
}

Qv_Value Scalar_Path(const Qv_Value& value_1, const Qv_Value& value_2, float fraction) {
  const double a = static_cast<float>(value_1);
  const double b = static_cast<float>(value_2);
  // Ints 10 and 0 at fraction 0.25 give 7.5, which is returned as 7.
  const double result = fraction == Qv_PATH_LENGTH_REQUEST ? std::fabs(a - b) : a + (b - a) * fraction;
  if (Is_Integer(value_1) && Is_Integer(value_2)) return Qv_Value(Qv_Truncated_Int(result));
  return Qv_Value(static_cast<float>(result));
}

Qv_Value List_Path(const Qv_Value& value_1, const Qv_Value& value_2, float fraction) {
  Qv_Value_List from(value_1);
  Qv_Value_List to(value_2);
  Qv_Value_List result;
  double squares = 0;
  from.Move_First();
  to.Move_First();
  for (; !from.No_Current_Item() && !to.No_Current_Item(); from.Move_Next(), to.Move_Next()) {
    const Qv_Value item = Scalar_Path(from.Get(), to.Get(), fraction);
    if (fraction == Qv_PATH_LENGTH_REQUEST) {
      const double length = static_cast<double>(item);
      // Pairs 0 to 3 and 0 to 4 add 9 and 16, so the length is 5.
      squares += length * length;
    } else {
      result.Add(item);
    }
  }
  if (fraction == Qv_PATH_LENGTH_REQUEST) return Qv_Value(std::sqrt(squares));
  return result;
}

Qv_Value linear_path(Qv_Object, Qv_Value value_1, Qv_Value value_2, float fraction) {
  if (Qv_Value_List::Is_List(value_1)) return List_Path(value_1, value_2, fraction);
  return Scalar_Path(value_1, value_2, fraction);
}

Qv_Value step_path(Qv_Object, Qv_Value value_1, Qv_Value value_2, float fraction) {
  // Tested first, because the request arrives in the fraction itself.
  if (fraction == Qv_PATH_LENGTH_REQUEST) return Qv_Value(value_1 == value_2 ? 0 : 1);
  return fraction < 1.0f ? value_1 : value_2;
}

Qv_Registered_Method<Qv_Path_Function_Type> linear_path_wrapper(linear_path, "Qv_Linear_Path");
Qv_Registered_Method<Qv_Path_Function_Type> step_path_wrapper(step_path, "Qv_Step_Path");

}  // namespace

int Qv_Truncated_Int(double number) {
  // The negated test also catches NaN, which fails both comparisons; casting it to int would be
  // undefined.
  if (!(number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<int>(number);
}

const Qv_Path_Function Qv_Linear_Path(&linear_path_wrapper);
const Qv_Path_Function Qv_Step_Path(&step_path_wrapper);
