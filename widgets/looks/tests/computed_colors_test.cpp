// Colours records: the shades computed from key colours, the print form,
// sharing through the cache keyed on the style data, and the entry leaving
// the cache with its record.
#include "widgets/looks/computed_colors.h"

#include <array>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using quarvel_tests::PrintTo;

using Colour = std::array<float, 3>;

// Reads the three components through a style's out parameters, so that shades can be compared as
// plain numbers. The array starts at zero.
Colour Components(const Qv_Style& style) {
  Colour colour{};
  style.Color_Components(colour[0], colour[1], colour[2]);
  return colour;
}

// One row of the table: a key colour, the shades expected from it and the expected flag, with
// channels running from 0 to 1. The flag does not follow from bright channels alone: yellow (1, 1,
// 0) expects false, while purple (1, 0.75, 1) expects true.
struct Shading_Case {
  const char* name;
  Colour key;
  // The shades run from dark to light, and in no row is a channel lower than in the shade before
  // it. For black, which starts from 0.4, the row reads 0.096, 0.34, 0.4, 0.44, 0.58. For white
  // the last three all stop at 1.
  Colour shad, back, fore, high2, high;
  bool light;
};

class Shades_Of_Key_Colours : public ::testing::TestWithParam<Shading_Case> {};

// Compares channel by channel with a check that does not end the test, so one run reports every
// channel that is off, with the shade's label. The tolerance of 0.0005 leaves room for table
// values written to four decimals.
void Expect_Shade(const char* label, const Qv_Style& shade, const Colour& expected) {
  const Colour got = Components(shade);
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(got[channel], expected[channel], 5e-4) << label << " channel " << channel;
  }
}

// Builds the style from the row's key, so its data is new and the record is computed for this row.
// The row's name becomes part of the test's name.
TEST_P(Shades_Of_Key_Colours, Give_Five_Shades_And_The_Light_Flag) {
  const Shading_Case& c = GetParam();
  const Computed_Colors_Record record =
      Computed_Colors_Record::For_Style(Qv_Style(c.key[0], c.key[1], c.key[2]));
  Expect_Shade("shad", record->shad, c.shad);
  Expect_Shade("back", record->back, c.back);
  Expect_Shade("fore", record->fore, c.fore);
  Expect_Shade("high2", record->high2, c.high2);
  // The red row shows the lift. From fore to high, blue goes from 0.097 to 0.277, a rise of 0.18,
  // while green goes from 0.0976 to 0.7776, the same 0.18 and a further 0.5. Red is already full
  // and stays at 1.
  Expect_Shade("high", record->high, c.high);
  EXPECT_EQ(record->light, c.light);
  // Every shade is a plain style: thin solid lines, solid fill, no stipple.
  const Qv_Style_Properties& plain = record->fore.All_Properties();
  EXPECT_EQ(plain.thickness, 0);
  EXPECT_EQ(plain.line_cap, 1);
  EXPECT_EQ(plain.fill_style, Qv_Solid_Fill);
  EXPECT_FALSE(Qv_Handle_Is_Set(plain.stipple));
}

// Dark colours are lightened to a luminance of 0.4 first; a saturated
// colour's highlight lifts its first channel that is not full by a half.
INSTANTIATE_TEST_SUITE_P(
    Key_Colours, Shades_Of_Key_Colours,
    ::testing::Values(
        Shading_Case{"black_is_lightened_to_grey", {0, 0, 0}, {0.096f, 0.096f, 0.096f},
                     {0.34f, 0.34f, 0.34f}, {0.4f, 0.4f, 0.4f}, {0.44f, 0.44f, 0.44f},
                     {0.58f, 0.58f, 0.58f}, false},
        Shading_Case{"white_clamps_its_light_shades", {1, 1, 1}, {0.24f, 0.24f, 0.24f},
                     {0.85f, 0.85f, 0.85f}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, true},
        Shading_Case{"saturated_red_lifts_green_in_its_highlight", {1, 0, 0}, {0.7962f, 0, 0},
                     {1, 0.0376f, 0.037f}, {1, 0.0976f, 0.097f}, {1, 0.1376f, 0.137f},
                     {1, 0.7776f, 0.277f}, false},
        Shading_Case{"saturated_yellow_lifts_blue_in_its_highlight", {1, 1, 0}, {0.3254f, 0.3224f, 0},
                     {0.8683f, 0.8653f, 0}, {1, 0.9988f, 0.011f}, {1, 1, 0.1f}, {1, 1, 0.9115f}, false},
        Shading_Case{"widget_purple_highlight_clamps_to_white", {1, 0.75f, 1}, {0.3517f, 0.1018f, 0.3486f},
                     {0.8717f, 0.6218f, 0.8686f}, {0.9996f, 0.7497f, 0.9965f}, {1, 0.835f, 1}, {1, 1, 1},
                     true}),
    quarvel_tests::Row_Name());

// Black serves here because its shades print as short decimals. The address differs from run to
// run, so a hexadecimal pattern stands for it, and the dots and brackets are escaped to match
// literally. The whole text has to match, so extra output before or after the fields fails too.
TEST(Computed_Colors_Record_Print, Names_Each_Shade_And_The_Flag) {
  const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Qv_Style(0, 0, 0));
  std::ostringstream text;
  text << Qv_Value(record);
  EXPECT_TRUE(std::regex_match(text.str(), std::regex("\\[0x[0-9a-f]+\\] fore=\\(0\\.4,0\\.4,0\\.4\\) "
                                                       "back=\\(0\\.34,0\\.34,0\\.34\\) "
                                                       "shad=\\(0\\.096,0\\.096,0\\.096\\) "
                                                       "high=\\(0\\.58,0\\.58,0\\.58\\) "
                                                       "high2=\\(0\\.44,0\\.44,0\\.44\\) light=0")))
      << text.str();
}

// A style made without arguments is a null handle. For_Style still gives a record that can be
// read, so callers need to test the shades and not the record. The flag is true even though there
// is no colour to judge.
TEST(Computed_Colors_Record_Null_Style, Gives_Null_Shades_That_Are_Light) {
  const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Qv_Style());
  for (const Qv_Style* shade : {&record->fore, &record->back, &record->shad, &record->high, &record->high2}) {
    EXPECT_FALSE(Qv_Handle_Is_Set(*shade));
  }
  EXPECT_TRUE(record->light);
}

// The key is the style's data object and not its colour. Two styles built from the same three
// numbers have separate data, so they take two entries, while asking twice for one style takes
// one.
TEST(Computed_Colors_Cache, Shares_One_Record_Per_Style_Data) {
  const Qv_Style style(0.2f, 0.4f, 0.6f);
  const Qv_Style equal_colour_made_apart(0.2f, 0.4f, 0.6f);
  // The test counts from the present size, since records held elsewhere in the program may already
  // be in the cache.
  const uint32_t cached = Qv_Computed_Colors_Cache_Size();
  const Computed_Colors_Record first = Computed_Colors_Record::For_Style(style);
  const Computed_Colors_Record again = Computed_Colors_Record::For_Style(style);
  const Computed_Colors_Record other = Computed_Colors_Record::For_Style(equal_colour_made_apart);
  EXPECT_EQ(first.Data(), again.Data());
  EXPECT_NE(first.Data(), other.Data());
  // All three handles are still alive here. If one of the two records had lost its last handle,
  // its entry would be gone and the sum would be lower.
  EXPECT_EQ(Qv_Computed_Colors_Cache_Size(), cached + 2);
  // Equality is identity, not equal colours.
  EXPECT_TRUE(Qv_Value(first) == Qv_Value(again));
  EXPECT_FALSE(Qv_Value(first) == Qv_Value(other));
}

// The cache does not keep a record alive. The style outlives the inner block, so it is the death
// of the record, not of its key, that takes the entry out.
TEST(Computed_Colors_Cache, The_Entry_Leaves_When_The_Record_Dies) {
  const Qv_Style style(0.6f, 0.2f, 0.4f);
  const uint32_t cached = Qv_Computed_Colors_Cache_Size();
  {
    const Computed_Colors_Record record = Computed_Colors_Record::For_Style(style);
    EXPECT_EQ(Qv_Computed_Colors_Cache_Size(), cached + 1);
  }
  EXPECT_EQ(Qv_Computed_Colors_Cache_Size(), cached);
  // The size alone can't tell a new record from an old one that came back. The count of records
  // made goes up by one, which shows that the second request computed the shades again.
  const uint64_t made = Qv_Computed_Colors_Records_Made();
  const Computed_Colors_Record fresh = Computed_Colors_Record::For_Style(style);
  EXPECT_EQ(Qv_Computed_Colors_Records_Made(), made + 1);
  EXPECT_EQ(Qv_Computed_Colors_Cache_Size(), cached + 1);
}

// Only the record that the cache knows may take the entry out when it dies. The private copy has
// the same shades, so its death must not remove the entry of the record it was copied from.
TEST(Computed_Colors_Cache, A_Private_Copy_Is_Not_Cached_And_Leaves_The_Entry_Alone) {
  const Qv_Style style(0.4f, 0.6f, 0.2f);
  Computed_Colors_Record record = Computed_Colors_Record::For_Style(style);
  // A second handle makes the data shared. Without it there would be a single holder and no reason
  // for a copy.
  const Computed_Colors_Record shared = record;
  const uint32_t cached = Qv_Computed_Colors_Cache_Size();
  {
    // Make unique hands the handle's count over to the copy.
    Computed_Colors_Record copy(static_cast<Computed_Colors_Record_Data*>(record.Get_Data()->Make_Unique()));
    // The count that this handle stood for has already been handed over, so the handle is emptied
    // without releasing anything. Left as it was, its destructor would give the same count back a
    // second time. The check for a count of 1 below shows that only the other handle still holds
    // the original.
    Qv_Handle_Init_Null(record);
    ASSERT_NE(copy.Data(), shared.Data());
    EXPECT_EQ(shared.Get_Data()->Reference_Count(), 1);
    // The copy takes over the style handles themselves, so both records point to the same shade
    // data, not to shades computed twice.
    EXPECT_EQ(copy->fore.Data(), shared->fore.Data());
    EXPECT_EQ(copy->light, shared->light);
  }
  // The copy is dead by now. The size has not changed, and the lookup below still finds the
  // original.
  EXPECT_EQ(Qv_Computed_Colors_Cache_Size(), cached);
  EXPECT_EQ(Computed_Colors_Record::For_Style(style).Data(), shared.Data());
}

// ~STYLE_RECORD~ of widgets: rectangles that share a style object share one
// record; a fill style that is not a style gives the null-style record.
TEST(Colors_Record_Formula, Widgets_Sharing_A_Style_Share_Its_Record) {
  // The first two boxes get this one style object. The third gets an equal colour built apart, so
  // its record has to differ from theirs.
  const Qv_Style shared_fill(0.8f, 0.6f, 0.4f);
  Qv_Object group = Qv_Group.Create();
  Qv_Object a = Qv_Border_Rectangle.Create();
  Qv_Object b = Qv_Border_Rectangle.Create();
  Qv_Object c = Qv_Border_Rectangle.Create();
  for (Qv_Object* box : {&a, &b, &c}) group.Add_Part(*box);
  a.Set(FILL_STYLE, shared_fill);
  b.Set(FILL_STYLE, shared_fill);
  c.Set(FILL_STYLE, Qv_Style(0.8f, 0.6f, 0.4f));
  const Qv_Value& record_a = a.Get(INTERNAL_STYLE_RECORD);
  EXPECT_EQ(record_a.Payload(), b.Get(INTERNAL_STYLE_RECORD).Payload());
  EXPECT_NE(record_a.Payload(), c.Get(INTERNAL_STYLE_RECORD).Payload());
  // An integer is no style, and the formula then answers as it does for a null style: null shades
  // and a true flag.
  c.Set(FILL_STYLE, 7);
  const Computed_Colors_Record null_record(c.Get(INTERNAL_STYLE_RECORD));
  EXPECT_FALSE(Qv_Handle_Is_Set(null_record->fore));
  EXPECT_TRUE(null_record->light);
  group.Destroy();
}

// Walks one box through three states: without a window it is purple, in a colour window it stays
// purple, and once the window's IS_COLOR turns false it is white. The last step sets nothing on
// the box, so the formula has to follow the window's slot. The checks compare style data, so an
// equal colour from another style would fail.
TEST(Default_Motif_Fill_Style, White_On_A_Monochrome_Window_Else_Purple) {
  Qv_Object window = widget_scene::Shown_Window("fill_style_window", 10, 10, 60, 40);
  Qv_Object box = Qv_Rectangle.Create();
  box.Set(FILL_STYLE, Qv_Default_Motif_Fill_Style.Make_Constraint());
  EXPECT_EQ(Qv_Style(box.Get(FILL_STYLE)).Data(), Qv_Quarvel_Purple.Data());
  window.Add_Part(box);
  EXPECT_EQ(Qv_Style(box.Get(FILL_STYLE)).Data(), Qv_Quarvel_Purple.Data());
  window.Set(IS_COLOR, false);
  EXPECT_EQ(Qv_Style(box.Get(FILL_STYLE)).Data(), Qv_White.Data());
  window.Destroy();
  widget_scene::Settle();
}

}  // namespace
