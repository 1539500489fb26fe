/*
 * Exercises styles from colour choice to the drawing objects made from them. A style handle shares
 * data that holds the colour, the properties and a pen and brush, which are created on first
 * request and then kept. Colours are reduced to a few channel levels, and the reduced colour is
 * what pens and brushes use. Failures are provoked through host faults, which hit the next
 * creation only, so a following call shows whether the style tries again. Null handles read the
 * default properties.
 */
#include "windows_layer/styles/style.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "host/faults.h"
#include "host/raster/context.h"
#include "values_objects/support/item_registry.h"

namespace {

std::string Printed(const Qv_Style& style) {
  std::ostringstream out;
  out << style;
  return out.str();
}

// Builds the address as the style prints it: hexadecimal digits of the data pointer, without a 0x
// prefix.
std::string Address_Of(const Qv_Style& style) {
  std::ostringstream out;
  out << std::hex << reinterpret_cast<uintptr_t>(style.Get_Data());
  return out.str();
}

// A component is scaled by 255 and cut to an integer before it moves to the nearest of 0, 64, 128,
// 192 and 255. The cut matters near a tie: 0.627 gives 159.9, cut to 159, which goes down to 128,
// while 0.628 gives 160 and goes up to 192. Values outside 0 to 1 are clamped, and a NaN counts as
// 0.
TEST(StyleColour, ComponentsSnapToTheNearestLevelWithTiesGoingUp) {
  struct Case { float component; int channel; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {0.0f, 0},    {0.12f, 0},     // 30
      {0.126f, 64},                 // 32: the tie between 0 and 64
      {0.377f, 128},                // 96: the tie between 64 and 128
      {0.5f, 128},                  // 127
      {0.627f, 128}, {0.628f, 192}, // 159 and 160, the tie
      {0.75f, 192},                 // 191
      {0.878f, 192}, {0.879f, 255}, // 223 and 224
      {0.9f, 255},  {1.0f, 255},
      {-0.5f, 0},   {7.0f, 255},    {nan, 0},  {std::numeric_limits<float>::infinity(), 255},
  };
  for (const Case& c : cases) {
    const Qv_Style style(c.component, 0.0f, 0.0f);
    EXPECT_EQ(Qv_Host_Red(style.Get_Data()->Colour_Reference()), c.channel) << c.component;
  }
}

// Red sits in the lowest byte and blue in the third. For (1, 0, 0.5) red is 0xFF, green 0 and blue
// 127 snapped to 0x80, which makes 0x8000FF.
TEST(StyleColour, ReferenceHoldsRedGreenAndBlueInThatByteOrder) {
  EXPECT_EQ(Qv_Style(1.0f, 0.0f, 0.5f).Get_Data()->Colour_Reference(), 0x8000FFu);
  EXPECT_EQ(Qv_Style(0.0f, 0.25f, 1.0f).Get_Data()->Colour_Reference(), 0xFF4000u);
}

TEST(StyleColour, NamesToColoursAndColoursToNames) {
  const Qv_Style purple("purple");
  EXPECT_STREQ(purple.Colour_Name(), "PURPLE");
  EXPECT_EQ(purple.Get_Data()->Colour_Reference(), 0xFF00FFu);
  float red, green, blue;
  purple.Color_Components(red, green, blue);
  EXPECT_EQ(red, 1.0f);
  EXPECT_EQ(green, 0.0f);
  EXPECT_EQ(blue, 1.0f);

  const Qv_Style beige("Beige");
  EXPECT_EQ(beige.Get_Data()->Colour_Reference(), Qv_Host_Rgb(255, 255, 192));
  beige.Color_Components(red, green, blue);
  EXPECT_FLOAT_EQ(blue, 192.0f / 255.0f);

  const Qv_Style grey("grey");  // another name of gray
  EXPECT_STREQ(grey.Colour_Name(), "GREY");
  EXPECT_EQ(grey.Get_Data()->Colour_Reference(), Qv_Host_Rgb(128, 128, 128));

  const Qv_Style mauve("mauve");  // not in the table
  EXPECT_STREQ(mauve.Colour_Name(), "MAUVE");
  EXPECT_EQ(mauve.Get_Data()->Colour_Reference(), 0u);

  // The name is looked up by the snapped colour, not the exact components: 0.1 becomes 25, which
  // snaps to 0, so the dark gray is named BLACK. (0.5, 0, 0) snaps to (128, 0, 0), which has no
  // name, so the result is null.
  struct Case { float red, green, blue; const char* name; };
  for (const Case& c : {Case{1, 0, 1, "PURPLE"}, Case{0.5f, 0.5f, 0.5f, "GRAY"}, Case{0.1f, 0.1f, 0.1f, "BLACK"},
                        Case{1, 0.5f, 0, "ORANGE"}, Case{0.75f, 0.75f, 0.75f, "LTGRAY"}, Case{0.5f, 0, 0, nullptr}}) {
    const char* name = Qv_Style(c.red, c.green, c.blue).Colour_Name();
    if (c.name == nullptr) {
      EXPECT_EQ(name, nullptr);
    } else {
      EXPECT_STREQ(name, c.name);
    }
  }
  EXPECT_EQ(Qv_No_Style.Colour_Name(), nullptr);
}

// A registered name replaces the whole description. Without one, the colour appears by name if the
// style has one, otherwise as the components it was given: 0.25 stays 0.25 although the reference
// holds level 64.
TEST(Style, PrintsItsRegisteredNameOrItsColourAndThickness) {
  Qv_Style_Properties thick;
  thick.thickness = 3;
  const Qv_Style named("red", thick);
  EXPECT_EQ(Printed(named), "Qv_Style(" + Address_Of(named) + ")=[color=RED thickness=3 ...]");
  const Qv_Style components(0.5f, 0.25f, 1.0f);
  EXPECT_EQ(Printed(components), "Qv_Style(" + Address_Of(components) + ")=[color=(0.5,0.25,1) thickness=0 ...]");
  Qv_Register_Item_Name(components.Get_Data()->Registry_Key(), "sky");
  EXPECT_EQ(Printed(components), "sky");
  // Taking the entry out again keeps the name from lingering in the registry after this test.
  Qv_Unregister_Item(components.Get_Data()->Registry_Key());
  EXPECT_EQ(Printed(Qv_No_Style), "(Qv_Style)NULL");
}

TEST(Style, StandardStylesAndNullHandlesReadTheDefault) {
  const Qv_Style_Properties& d = Qv_No_Style.All_Properties();
  // The addresses are compared, so a null handle must return the default style's own properties
  // and not an equal copy.
  EXPECT_EQ(&d, &Qv_Style_Default.All_Properties());
  EXPECT_EQ(d.thickness, 0);
  EXPECT_EQ(d.line_cap, 1);
  EXPECT_EQ(d.line_join, 0);
  EXPECT_EQ(d.line_style, Qv_Solid_Line);
  EXPECT_EQ(d.dash_list, (std::vector<uint8_t>{4, 4}));
  EXPECT_EQ(d.fill_style, Qv_Solid_Fill);
  EXPECT_EQ(d.fill_rule, 0);
  EXPECT_FALSE(d.stipple.Get_Data());
  // Starting from -1 proves that the call writes both results even for a null handle.
  int thickness = -1, cap = -1;
  Qv_No_Style.Thickness_And_Cap(thickness, cap);
  EXPECT_EQ(thickness, 0);
  EXPECT_EQ(cap, 1);

  // The two bit styles keep their names in mixed case, unlike colour names given by a caller,
  // which come back in capitals.
  EXPECT_STREQ(Qv_On_Bits.Colour_Name(), "Qv_On_Bits");
  EXPECT_EQ(Qv_On_Bits.Get_Data()->Colour_Reference(), 0xFFFFFFu);
  EXPECT_STREQ(Qv_Off_Bits.Colour_Name(), "Qv_Off_Bits");
  EXPECT_EQ(Qv_Off_Bits.Get_Data()->Colour_Reference(), 0u);
  EXPECT_EQ(Qv_On_Bits.All_Properties().dash_list, d.dash_list);
}

TEST(Style, ConstructorsTakeEveryProperty) {
  const uint8_t dashes[] = {3, 1, 2};
  const Qv_Image_Array stipple(25);
  const Qv_Style style("blue", 70000, 2, 1, 1, dashes, 3, 3, 1, stipple);
  const Qv_Style_Properties& p = style.All_Properties();
  // 70000 does not fit into 16 bits; the stored thickness is 70000 - 65536 = 4464.
  EXPECT_EQ(p.thickness, static_cast<int16_t>(70000)) << "thickness is a 16-bit field";
  EXPECT_EQ(p.line_cap, 2);
  EXPECT_EQ(p.line_join, 1);
  EXPECT_EQ(p.line_style, 1);
  EXPECT_EQ(p.dash_list, (std::vector<uint8_t>{3, 1, 2}));
  EXPECT_EQ(p.fill_style, 3);
  EXPECT_EQ(p.fill_rule, 1);
  EXPECT_EQ(p.stipple.Get_Data(), stipple.Get_Data());

  const Qv_Style gray = Qv_Style::Gray_Stipple_Style(50, Qv_Opaque_Stippled_Fill);
  // Gray stipples are kept as an index from 0 to 16, so 50 percent becomes 8.
  EXPECT_EQ(gray.All_Properties().stipple.Gray_Index(), 8);
  EXPECT_EQ(gray.All_Properties().fill_style, Qv_Opaque_Stippled_Fill);
  EXPECT_EQ(gray.Get_Data()->Colour_Reference(), 0u);
}

// The base style's pen is made before the copy, so a pen carried over by mistake would show up as
// black instead of green. Everything but the colour comes from the base.
TEST(Style, WithColorOfTakesTheOtherColourAndMakesItsOwnPen) {
  Qv_Style_Properties thick;
  thick.thickness = 4;
  thick.fill_style = Qv_Stippled_Fill;
  Qv_Style base(0.0f, 0.0f, 0.0f, thick);
  ASSERT_TRUE(base.Get_Data()->Pen());
  const Qv_Style recoloured = base.With_Color_Of(Qv_Style("green"));
  EXPECT_EQ(recoloured.All_Properties().thickness, 4);
  EXPECT_EQ(recoloured.All_Properties().fill_style, Qv_Stippled_Fill);
  EXPECT_STREQ(recoloured.Colour_Name(), "GREEN");
  ASSERT_TRUE(recoloured.Get_Data()->Pen());
  EXPECT_EQ(recoloured.Get_Data()->Pen()->Colour(), Qv_Host_Rgb(0, 255, 0));
  EXPECT_EQ(recoloured.Get_Data()->Pen()->Width(), 4);
}

// A gray stipple mixes the pen colour with white according to its index out of 16. At 25 percent,
// red keeps a quarter of its strength: green and blue rise to three quarters of 255, about 191,
// and end at level 192. A pattern that is not one of the grays leaves the colour alone.
TEST(StylePen, ColourIsLightenedOnlyByGrayStipples) {
  // Each row takes two bytes although eight pixels need only one, so every second byte is padding.
  const uint8_t diamond_rows[] = {0x18, 0, 0x3C, 0, 0x7E, 0, 0xFF, 0, 0x7E, 0, 0x3C, 0, 0x18, 0, 0, 0};
  struct Case { const char* name; Qv_Image_Array stipple; float red; Qv_Host_Colour colour; };
  const Case cases[] = {
      {"no stipple", {}, 0.0f, 0x000000},
      {"gray 50%: index 8", Qv_Image_Array(50), 0.0f, 0x808080},
      {"gray 100%: index 16 keeps the colour", Qv_Image_Array(100), 0.0f, 0x000000},
      {"gray 0%: index 0 gives white", Qv_Image_Array(0), 0.0f, 0xFFFFFF},
      {"gray 25% of red", Qv_Image_Array(25), 1.0f, Qv_Host_Rgb(255, 192, 192)},
      {"one-bit pattern that is not gray", Qv_Image_Array(diamond_rows, 8, 8), 0.0f, 0x000000},
  };
  for (const Case& c : cases) {
    Qv_Style_Properties p;
    p.stipple = c.stipple;
    Qv_Style style(c.red, 0.0f, 0.0f, p);
    const Qv_Host_Pen* pen = style.Get_Data()->Pen();
    ASSERT_TRUE(pen) << c.name;
    EXPECT_EQ(pen->Colour(), c.colour) << c.name;
    EXPECT_EQ(style.Get_Data()->Pen(), pen) << "made once: " << c.name;
  }
}

// A failed attempt returns null and prints a message, but is not remembered: the fault is used up
// by the first call, and the second one makes the pen.
TEST(StylePen, FailureIsReportedAndTriedAgain) {
  Qv_Style style("red");
  Qv_Host_Fail_Next(Qv_Host_Fault::Pen);
  testing::internal::CaptureStdout();
  EXPECT_EQ(style.Get_Data()->Pen(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Ran out of pen handles\n");
  EXPECT_NE(style.Get_Data()->Pen(), nullptr);
}

// Gives each brush test a small colour bitmap and a context drawing on it. The bitmap is declared
// first, so it is destroyed after the context that refers to it. Faults are cleared at the end so
// that an unused one cannot upset a later test.
class StyleBrush : public testing::Test {
 protected:
  void TearDown() override { Qv_Host_Clear_Faults(); }
  std::unique_ptr<Qv_Host_Bitmap> target_ = Qv_Host_Bitmap::Make({8, 8}, Qv_Host_Bitmap_Kind::Colour);
  Qv_Host_Context context_ = Qv_Host_Context::For_Bitmap(*target_);
};

TEST_F(StyleBrush, SolidBrushIsMadeOnceInTheColour) {
  Qv_Style style("orange");
  const Qv_Host_Brush* brush = style.Get_Data()->Brush(&context_);
  ASSERT_TRUE(brush);
  EXPECT_EQ(brush->Brush_Style(), Qv_Host_Brush::Style::Solid);
  EXPECT_EQ(brush->Colour(), Qv_Host_Rgb(255, 128, 0));
  // A null context is enough here, since the solid brush already exists and its fill sets no text
  // colour.
  EXPECT_EQ(style.Get_Data()->Brush(nullptr), brush);
  EXPECT_EQ(context_.Text_Colour(), Qv_Host_Black) << "a solid fill leaves the text colour";
}

// For fill styles 2 and 3 the colour reaches the context as its text colour, so it must be set on
// each request, not only when the brush is made. Fill style 1 also gets a pattern brush but leaves
// the text colour untouched.
TEST_F(StyleBrush, StippledFillsSetTheTextColourEveryTime) {
  struct Case { int fill_style; bool sets_text_colour; };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
    Qv_Style_Properties p;
    p.fill_style = c.fill_style;
    p.stipple = Qv_Image_Array(50);
    Qv_Style style("blue", p);
    context_.Set_Text_Colour(Qv_Host_Black);
    const Qv_Host_Brush* brush = style.Get_Data()->Brush(&context_);
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->Brush_Style(), Qv_Host_Brush::Style::Pattern);
    EXPECT_TRUE(brush->Pattern_Bit(1, 0));  // the checkerboard
    EXPECT_FALSE(brush->Pattern_Bit(0, 0));
    const Qv_Host_Colour expected = c.sets_text_colour ? Qv_Host_Rgb(0, 0, 255) : Qv_Host_Black;
    EXPECT_EQ(context_.Text_Colour(), expected) << c.fill_style;
    // Back to black, so that the next check can pass for styles 2 and 3 only if the kept brush's
    // request sets the colour again.
    context_.Set_Text_Colour(Qv_Host_Black);
    EXPECT_EQ(style.Get_Data()->Brush(&context_), brush);
    EXPECT_EQ(context_.Text_Colour(), expected) << "again from the kept brush: " << c.fill_style;
  }
}

// A 16 by 16 stipple is reduced by taking every second pixel. 0xCC is 11001100, so its pixels 0,
// 2, 4 and 6 read 1, 0, 1, 0, and the rows of 0x33 give the opposite.
TEST_F(StyleBrush, LargerStipplesAreScaledToEightByEightInTheStyle) {
  uint8_t rows[32] = {};
  // A checkerboard of 2 by 2 cells, which every other pixel samples into one of 1 by 1 cells.
  for (int y = 0; y < 16; ++y) rows[2 * y] = rows[2 * y + 1] = (y / 2) % 2 == 0 ? 0xCC : 0x33;
  Qv_Style_Properties p;
  p.fill_style = Qv_Stippled_Fill;
  p.stipple = Qv_Image_Array(rows, 16, 16);
  Qv_Style style(0.0f, 0.0f, 0.0f, p);
  const Qv_Host_Brush* brush = style.Get_Data()->Brush(&context_);
  ASSERT_TRUE(brush);
  int width = 0, height = 0;
  // The reduced image replaces the stipple in the style's own properties, so asking for a brush
  // changes what later readers of the style see.
  style.All_Properties().stipple.Image_Size(width, height);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(brush->Pattern_Bit(x, y), (x + y) % 2 == 0) << x << ", " << y;
  }
}

// A stippled fill without a stipple returns null silently, because nothing was attempted. A
// creation that fails prints a message, which differs between solid and pattern brushes, and a
// later request tries again.
TEST_F(StyleBrush, NoStippleNoBrushAndFailuresAreReported) {
  Qv_Style_Properties p;
  p.fill_style = Qv_Stippled_Fill;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Qv_Style(0.0f, 0.0f, 0.0f, p).Get_Data()->Brush(&context_), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  Qv_Style solid("red");
  Qv_Host_Fail_Next(Qv_Host_Fault::Brush);
  testing::internal::CaptureStdout();
  EXPECT_EQ(solid.Get_Data()->Brush(&context_), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Ran out of colors\n");
  EXPECT_NE(solid.Get_Data()->Brush(&context_), nullptr) << "tried again";

  p.stipple = Qv_Image_Array(50);
  Qv_Style stippled(0.0f, 0.0f, 0.0f, p);
  Qv_Host_Fail_Next(Qv_Host_Fault::Brush);
  testing::internal::CaptureStdout();
  EXPECT_EQ(stippled.Get_Data()->Brush(&context_), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Pattern did not work.\n");
}

TEST(Style, MakeUniqueCopiesPropertiesButNeitherPenNorBrush) {
  Qv_Style_Properties p;
  p.stipple = Qv_Image_Array(50);
  p.thickness = 2;
  Qv_Style original("cyan", p);
  ASSERT_TRUE(original.Get_Data()->Pen());
  Qv_Style sharer = original;
  Qv_Wrapper* unique = sharer.Get_Data()->Make_Unique();
  Qv_Handle_Init_Null(sharer);
  const Qv_Style copy{Qv_Value(unique)};
  ASSERT_NE(copy.Get_Data(), original.Get_Data());
  EXPECT_STREQ(copy.Colour_Name(), "CYAN");
  EXPECT_EQ(copy.All_Properties().thickness, 2);
  EXPECT_EQ(copy.All_Properties().stipple.Get_Data(), p.stipple.Get_Data()) << "the stipple is shared";
  EXPECT_EQ(copy.Get_Data()->Colour_Reference(), original.Get_Data()->Colour_Reference());
  // The armed fault tells a fresh pen from a copied one: a pen taken over from the original would
  // be returned without any creation, and so would not be null.
  Qv_Host_Fail_Next(Qv_Host_Fault::Pen);
  testing::internal::CaptureStdout();
  EXPECT_EQ(copy.Get_Data()->Pen(), nullptr) << "the copy makes a pen of its own";
  testing::internal::GetCapturedStdout();
}

// A zero value makes an empty handle, whereas a value wrapping an image array ends the process
// with a message.
TEST(StyleDeathTest, HandleRefusesOtherWrapperTypes) {
  EXPECT_FALSE(Qv_Style(Qv_Zero_Value).Get_Data());
  EXPECT_DEATH(Qv_Style style(Qv_Value(Qv_Image_Array(50))),
               "\\*\\* Tried to set a Qv_Style with a non Qv_Style wrapper: ");
}

}  // namespace
