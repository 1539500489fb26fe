/*
 * Connects a context with the standard types of the text format: loaders are registered under the
 * type word of a record, savers under the type id of a value. The method types are set up first,
 * then the plain values go in from one table, and objects and point lists follow.
 */
#include "values_objects/load_save/standard_load_save.h"

#include "values_objects/lists/point_list.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/load_save/value_bodies.h"

void Qv_Register_Standard_Load_Save_Methods(Qv_Load_Save_Context& context) {
  Qv_Register_Load_Save_Types();
  // The id is 0 until the type is registered, so a call for a second context does not register it
  // again.
  if (Qv_Save_Object_Method_Type::ID == 0) Qv_Register_Method_Type<Qv_Save_Object_Method_Type>();

  const struct {
    const char* type_word;
    const Qv_Load_Method& loader;
    Qv_ID_Tag type_id;
    const Qv_Save_Method& saver;
  } value_types[] = {
      {"Qv_NONE", Qv_Load_None, Qv_NO_VALUE_ID, Qv_Save_None},
      {"Qv_INT", Qv_Load_Int, Qv_INT_ID, Qv_Save_Int},
      {"Qv_LONG", Qv_Load_Long, Qv_LONG_ID, Qv_Save_Long},
      {"Qv_BOOL", Qv_Load_Bool, Qv_BOOL_ID, Qv_Save_Bool},
      {"Qv_FLOAT", Qv_Load_Float, Qv_FLOAT_ID, Qv_Save_Float},
      {"Qv_DOUBLE", Qv_Load_Double, Qv_DOUBLE_ID, Qv_Save_Double},
      {"Qv_CHAR", Qv_Load_Char, Qv_CHAR_ID, Qv_Save_Char},
      {"Qv_STRING", Qv_Load_String, Qv_STRING_ID, Qv_Save_String},
      {"Qv_VALUE_LIST", Qv_Load_List, Qv_VALUE_LIST_ID, Qv_Save_List},
  };
  for (const auto& type : value_types) {
    context.Register_Loader(type.type_word, type.loader);
    context.Register_Saver(type.type_id, type.saver);
  }
  // Objects have one saver but two loaders, because the object's own save method decides which
  // type word is written.
  context.Register_Saver(Qv_OBJECT_ID, Qv_Save_Object);
  context.Register_Loader("Qv_STANDARD_SAVE", Qv_Standard_Load_Object);
  context.Register_Loader("Qv_STANDARD_SAVE_GROUP", Qv_Standard_Load_Group);
  context.Register_Loader("Qv_POINT_LIST", Qv_Load_Point_List);
  context.Register_Saver(Qv_Point_List::Point_List_Type_ID(), Qv_Save_Point_List);
}
