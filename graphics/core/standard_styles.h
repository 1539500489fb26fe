// The standard styles and the default font: the named colours, line widths,
// dashes and stipples that every application and widget shares. The styles
// are made by Qv_Make_Standard_Styles during start-up and stay until the
// program ends; the default font is made before main.
#pragma once

#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"

extern Qv_Style Qv_Red, Qv_Green, Qv_Blue, Qv_Yellow, Qv_Purple, Qv_Cyan, Qv_Orange, Qv_Black, Qv_White;
extern Qv_Style Qv_Quarvel_Purple;
extern Qv_Style Qv_Motif_Gray, Qv_Motif_Light_Gray, Qv_Motif_Blue, Qv_Motif_Light_Blue;
extern Qv_Style Qv_Motif_Green, Qv_Motif_Light_Green, Qv_Motif_Orange, Qv_Motif_Light_Orange;
// Qv_Thin_Line, Qv_Line_0 and Qv_Line_1 share Qv_Black's data.
extern Qv_Style Qv_Thin_Line, Qv_Line_0, Qv_Line_1, Qv_Line_2, Qv_Line_4, Qv_Line_8;
extern Qv_Style Qv_Dashed_Line, Qv_Dotted_Line;
extern Qv_Style Qv_Gray_Stipple, Qv_Opaque_Gray_Stipple, Qv_Light_Gray_Stipple, Qv_Dark_Gray_Stipple;
extern Qv_Style Qv_Diamond_Stipple, Qv_Opaque_Diamond_Stipple;

// Fixed family, medium size, plain.
extern const Qv_Font Qv_Default_Font;

// Makes the styles above in the order they are declared and registers their
// printed names (the diamond stipple's as "  Qv_Diamond_Stipple", with two
// leading blanks) and the default font's.
void Qv_Make_Standard_Styles();
