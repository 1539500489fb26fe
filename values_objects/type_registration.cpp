/*
 * Takes the layer's type ids by calling each accessor in a fixed sequence; the returned ids are
 * dropped, and moving a line can change the numbers that types receive.
 */
#include "values_objects/type_registration.h"

#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/constraints/web.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/objects/object.h"

void Qv_Register_Values_Objects_Types() {
  Qv_Point_List::Point_List_Type_ID();
  Qv_Point_Array::Point_Array_Type_ID();
  Qv_Register_Load_Save_Types();
  // Qv_Register_Method_Type assigns ID without looking at it, so these tests keep an id that was
  // already taken.
  if (Qv_Save_Object_Method_Type::ID == 0) Qv_Register_Method_Type<Qv_Save_Object_Method_Type>();
  if (Qv_Object_Method_Type::ID == 0) Qv_Register_Method_Type<Qv_Object_Method_Type>();
  Explicit_Set::Type_ID();
  Formula_Constraint::Type_ID();
  Key_Store::Key_Store_Type_ID();  // with the other parameter stores
  Web_Constraint::Type_ID();
}
