/*
 * Translates a draw function number into the raster operation for area copies or the pen mix for
 * lines and fills. Both switches group the numbers alike, so a change to one usually needs its
 * counterpart in the other.
 */
#include "windows_layer/drawing/draw_functions.h"

#include "host/raster/tools.h"

uint32_t Qv_Draw_Function_Raster_Operation(int draw_function) {
  switch (draw_function) {
    case 0: case Qv_Mask_Draw_Function: return Qv_Host_Rop::Source_Copy;
    case 1: case 3: return Qv_Host_Rop::Source_Or;
    case 2: case 4: return Qv_Host_Rop::Source_Xor;
    case 5: return Qv_Host_Rop::Source_And;
    case 6: return Qv_Host_Rop::Dest_And_Not_Source;
    default: return Qv_Host_Rop::Blackness;
  }
}

int Qv_Draw_Function_Pen_Mix(int draw_function) {
  switch (draw_function) {
    case 0: case Qv_Mask_Draw_Function: return Qv_Host_Mix::Copy;
    case 1: case 3: return Qv_Host_Mix::Or;
    case 2: case 4: return Qv_Host_Mix::Xor;
    case 5: return Qv_Host_Mix::And;
    // With surface bits 1100 and pen bits 1010 this leaves 0010, while the raster operation for 6
    // leaves 0100.
    case 6: return Qv_Host_Mix::Pen_And_Not_Dest;
    default: return Qv_Host_Mix::Black;
  }
}

bool Qv_Fill_Rule_Is_Winding(int fill_rule) { return fill_rule == Qv_Winding_Fill_Rule; }
