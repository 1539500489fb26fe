/*
 * Calls the type accessors in a fixed order for their side effect of taking an id; Qv_Time_Type,
 * for one, keeps its id in a static.
 */
#include "windows_layer/type_registration.h"

#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/styles/cursor.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/time/time_value.h"

void Qv_Register_Windows_Layer_Types() {
  Qv_Qv_Drawonable_Type();
  Qv_Input_Char_Type();
  Qv_Style_Type();
  Qv_Font_Type();
  Qv_Time_Type();
  Qv_Image_Array_Type();
  Qv_Cursor_Type();
}
