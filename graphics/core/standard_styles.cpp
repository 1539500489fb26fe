/*
 * Fills the shared global styles with their values and gives each a printed name. The globals
 * exist from static construction, but hold their intended values only after
 * Qv_Make_Standard_Styles has run, so a copy taken earlier keeps a default style. Plain colours
 * are built directly, while three local helpers add a thickness, a dash pattern or a stipple image
 * to black. Names are registered against a style's data, so every style must be assigned before
 * the registering loop at the end.
 */
#include "graphics/core/standard_styles.h"

#include <cstdint>

#include "values_objects/support/item_registry.h"
#include "windows_layer/images/image_array.h"

Qv_Style Qv_Red, Qv_Green, Qv_Blue, Qv_Yellow, Qv_Purple, Qv_Cyan, Qv_Orange, Qv_Black, Qv_White;
Qv_Style Qv_Quarvel_Purple;
Qv_Style Qv_Motif_Gray, Qv_Motif_Light_Gray, Qv_Motif_Blue, Qv_Motif_Light_Blue;
Qv_Style Qv_Motif_Green, Qv_Motif_Light_Green, Qv_Motif_Orange, Qv_Motif_Light_Orange;
Qv_Style Qv_Thin_Line, Qv_Line_0, Qv_Line_1, Qv_Line_2, Qv_Line_4, Qv_Line_8;
Qv_Style Qv_Dashed_Line, Qv_Dotted_Line;
Qv_Style Qv_Gray_Stipple, Qv_Opaque_Gray_Stipple, Qv_Light_Gray_Stipple, Qv_Dark_Gray_Stipple;
Qv_Style Qv_Diamond_Stipple, Qv_Opaque_Diamond_Stipple;

// Complete as soon as it is constructed, so it does not wait for Qv_Make_Standard_Styles. The
// extern declaration in the header gives this const external linkage; without it the name would be
// local to this file.
const Qv_Font Qv_Default_Font(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM);

namespace {

Qv_Style Line(int thickness) {
  Qv_Style_Properties properties;
  properties.thickness = thickness;
  return Qv_Style(0, 0, 0, properties);
}

Qv_Style Dashed(std::uint8_t run) {
  Qv_Style_Properties properties;
  properties.thickness = 1;
  properties.line_style = Qv_On_Off_Dash;
  // Drawn and skipped runs have equal length: Dashed(4) alternates 4 on and 4 off, Dashed(2) 2 and
  // 2.
  properties.dash_list = {run, run};
  return Qv_Style(0, 0, 0, properties);
}

// An 8 by 8 diamond, one row of two bytes per line.
Qv_Style Diamond(int fill_style) {
  // Static, so the bytes outlive the call whether or not the image array copies them. With a width
  // of 8 the second byte of each row is only padding.
  static const std::uint8_t rows[16] = {0x08, 0, 0x1C, 0, 0x3E, 0, 0x7F, 0,
                                        0xFE, 0, 0x7C, 0, 0x38, 0, 0x10, 0};
  Qv_Style_Properties properties;
  properties.line_style = Qv_On_Off_Dash;
  properties.fill_style = fill_style;
  properties.stipple = Qv_Image_Array(rows, 8, 8);
  return Qv_Style(0, 0, 0, properties);
}

}  // namespace

void Qv_Make_Standard_Styles() {
  Qv_Red = Qv_Style(1, 0, 0);
  Qv_Green = Qv_Style(0, 1, 0);
  Qv_Blue = Qv_Style(0, 0, 1);
  Qv_Yellow = Qv_Style(1, 1, 0);
  Qv_Purple = Qv_Style(1, 0, 1);
  Qv_Cyan = Qv_Style(0, 1, 1);
  Qv_Orange = Qv_Style(0.75f, 0.25f, 0);
  Qv_Black = Qv_Style(0, 0, 0);
  Qv_White = Qv_Style(1, 1, 1);
  Qv_Quarvel_Purple = Qv_Style(1, 0.75f, 1);
  Qv_Motif_Gray = Qv_Style(0.83f, 0.83f, 0.83f);
  Qv_Motif_Light_Gray = Qv_Style(0.9f, 0.9f, 0.9f);
  Qv_Motif_Blue = Qv_Style(0.45f, 0.62f, 1);
  Qv_Motif_Light_Blue = Qv_Style(0.7217459f, 0.8998047f, 1);
  Qv_Motif_Green = Qv_Style(0.37f, 0.62f, 0.63f);
  Qv_Motif_Light_Green = Qv_Style(0.62f, 0.87f, 0.7f);
  Qv_Motif_Orange = Qv_Style(1, 0.6f, 0.4f);
  Qv_Motif_Light_Orange = Qv_Style(1, 0.91f, 0.72f);
  // These three copy Qv_Black, so they must come after its assignment above; earlier they would
  // copy a default style.
  Qv_Thin_Line = Qv_Black;
  Qv_Line_0 = Qv_Black;
  Qv_Line_1 = Qv_Black;
  Qv_Line_2 = Line(2);
  Qv_Line_4 = Line(4);
  Qv_Line_8 = Line(8);
  Qv_Dashed_Line = Dashed(4);
  Qv_Dotted_Line = Dashed(2);
  Qv_Gray_Stipple = Qv_Style::Gray_Stipple_Style(50, Qv_Stippled_Fill);
  Qv_Opaque_Gray_Stipple = Qv_Style::Gray_Stipple_Style(50, Qv_Opaque_Stippled_Fill);
  Qv_Light_Gray_Stipple = Qv_Style::Gray_Stipple_Style(25, Qv_Stippled_Fill);
  Qv_Dark_Gray_Stipple = Qv_Style::Gray_Stipple_Style(75, Qv_Stippled_Fill);
  Qv_Diamond_Stipple = Diamond(Qv_Stippled_Fill);
  Qv_Opaque_Diamond_Stipple = Diamond(Qv_Opaque_Stippled_Fill);

  // The table holds references, so the loop reads the data of the globals themselves. The thin
  // lines and Qv_Black pass the same data under four names, with Qv_Black last.
  const struct {
    const Qv_Style& style;
    const char* name;
  } names[] = {
      {Qv_Red, "Qv_Red"},
      {Qv_Green, "Qv_Green"},
      {Qv_Blue, "Qv_Blue"},
      {Qv_Yellow, "Qv_Yellow"},
      {Qv_Purple, "Qv_Purple"},
      {Qv_Cyan, "Qv_Cyan"},
      {Qv_Orange, "Qv_Orange"},
      {Qv_White, "Qv_White"},
      {Qv_Quarvel_Purple, "Qv_Quarvel_Purple"},
      {Qv_Motif_Gray, "Qv_Motif_Gray"},
      {Qv_Motif_Light_Gray, "Qv_Motif_Light_Gray"},
      {Qv_Motif_Blue, "Qv_Motif_Blue"},
      {Qv_Motif_Light_Blue, "Qv_Motif_Light_Blue"},
      {Qv_Motif_Green, "Qv_Motif_Green"},
      {Qv_Motif_Light_Green, "Qv_Motif_Light_Green"},
      {Qv_Motif_Orange, "Qv_Motif_Orange"},
      {Qv_Motif_Light_Orange, "Qv_Motif_Light_Orange"},
      {Qv_Line_2, "Qv_Line_2"},
      {Qv_Line_4, "Qv_Line_4"},
      {Qv_Line_8, "Qv_Line_8"},
      {Qv_Dashed_Line, "Qv_Dashed_Line"},
      {Qv_Dotted_Line, "Qv_Dotted_Line"},
      {Qv_Gray_Stipple, "Qv_Gray_Stipple"},
      {Qv_Opaque_Gray_Stipple, "Qv_Opaque_Gray_Stipple"},
      {Qv_Light_Gray_Stipple, "Qv_Light_Gray_Stipple"},
      {Qv_Dark_Gray_Stipple, "Qv_Dark_Gray_Stipple"},
      {Qv_Diamond_Stipple, "  Qv_Diamond_Stipple"},
      {Qv_Opaque_Diamond_Stipple, "Qv_Opaque_Diamond_Stipple"},
      {Qv_Thin_Line, "Qv_Thin_Line"},
      {Qv_Line_0, "Qv_Line_0"},
      {Qv_Line_1, "Qv_Line_1"},
      {Qv_Black, "Qv_Black"},
  };
  // The name goes with the data the style has at this moment; a style assigned anew later would
  // need registering again.
  for (const auto& entry : names) Qv_Register_Item_Name(entry.style.Get_Data(), entry.name);
  Qv_Register_Item_Name(Qv_Default_Font.Get_Data(), "Qv_Default_Font");
}
