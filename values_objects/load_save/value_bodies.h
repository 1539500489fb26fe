// The bodies of the built-in value types in the load/save text format, as
// registered loaders and savers (registered names in quotes). Every saver
// writes the type-word line first; every loader starts at the line end of
// that line.
//
//   type word       body
//   Qv_NONE         an empty line                          "load_none" "save_none"
//   Qv_INT          the number in decimal                  "load_int" "save_int"
//   Qv_LONG         the number in decimal (32 bits)        "load_long" "save_long"
//   Qv_BOOL         "true" or "false"                      "load_bool" "save_bool"
//   Qv_FLOAT        the number, 6 significant digits       "load_float" "save_float"
//   Qv_DOUBLE       the number, 6 significant digits       "load_double" "save_double"
//   Qv_CHAR         the character itself                   "load_char" "save_char"
//   Qv_STRING       the length, then the text raw          "load_string" "save_string"
//   Qv_VALUE_LIST   the length, then one record per item   "load_list" "save_list"
//   Qv_POINT_LIST   the count, then "x y" per point        "load_point_list" "save_point_list"
//
// Each body line ends with one line end. Numbers are written in the stream's
// format, so floating numbers are rounded to its precision (6 significant
// digits unless the caller changed it).
#pragma once

#include "values_objects/load_save/load_save_context.h"

extern const Qv_Load_Method Qv_Load_None;
extern const Qv_Load_Method Qv_Load_Int;
extern const Qv_Load_Method Qv_Load_Long;
extern const Qv_Load_Method Qv_Load_Bool;
extern const Qv_Load_Method Qv_Load_Float;
extern const Qv_Load_Method Qv_Load_Double;
extern const Qv_Load_Method Qv_Load_Char;
extern const Qv_Load_Method Qv_Load_String;
extern const Qv_Load_Method Qv_Load_List;
extern const Qv_Load_Method Qv_Load_Point_List;

extern const Qv_Save_Method Qv_Save_None;
extern const Qv_Save_Method Qv_Save_Int;
extern const Qv_Save_Method Qv_Save_Long;
extern const Qv_Save_Method Qv_Save_Bool;
extern const Qv_Save_Method Qv_Save_Float;
extern const Qv_Save_Method Qv_Save_Double;
extern const Qv_Save_Method Qv_Save_Char;
extern const Qv_Save_Method Qv_Save_String;
extern const Qv_Save_Method Qv_Save_List;
extern const Qv_Save_Method Qv_Save_Point_List;
