/*
 * Checks the positions and sizes that layout formulas compute, by reading slots back without
 * updating the display. A test fills an unshown window with boxes, sets layout slots, installs a
 * formula as a constraint and gets the results. Row and column layouts write LEFT and TOP of the
 * parts as a side effect of getting LAYOUT, whose own value is 0, so that get must come before the
 * parts are looked at. The other formulas give their result as the value of the slot that holds
 * them. Tables hold the plain arithmetic; single tests cover recalculation, invisible parts and
 * errors that end the program.
 */
#include "graphics/layout/layout_formulas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "scene.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

// A window off the screen serves as the group: it keeps GRAPHICAL_PARTS and
// holds the layout slots.
class Layout : public ::testing::Test {
 protected:
  // The name appears in the error text that the second death test expects.
  void SetUp() override { group_ = Qv_Window.Create("layout_group"); }
  void TearDown() override { group_.Destroy(); }

  Qv_Object Add_Box(int width, int height, bool visible = true) {
    Qv_Object box = scene::Box(nullptr, 0, 0, width, height);
    box.Set(VISIBLE, visible);
    group_.Add_Part(box);
    return box;
  }
  void Lay_Out(const Qv_Formula& formula) {
    group_.Add(LAYOUT, formula.Make_Constraint());
    EXPECT_EQ(static_cast<int>(group_.Get(LAYOUT)), 0);
  }

  Qv_Object group_;
};

// A group setting: an int, a bool or an alignment, made into its value once
// the alignment type has its id.
struct Setting {
  // Some slots read a bool differently from a number: FIXED_WIDTH 5 makes cells 5 wide, while
  // FIXED_WIDTH true takes the width of the largest part.
  enum Kind { Int, Bool, Alignment };
  Setting(Qv_Slot_Key key, int number, Kind kind = Int) : key(key), number(number), kind(kind) {}
  Qv_Value Value() const {
    if (kind == Bool) return Qv_Value(number != 0);
    if (kind == Alignment) return Qv_Alignment_Value(static_cast<Qv_Alignment>(number));
    return Qv_Value(number);
  }
  Qv_Slot_Key key;
  int number;
  Kind kind;
};

struct Layout_Case {
  const char* name;
  bool vertical;
  std::vector<std::pair<int, int>> sizes;  // width, height of each part
  std::vector<Setting> settings;
  // May be negative: a part 10 wide centred in a cell 5 wide gets (5 - 10) / 2 = -2.
  std::vector<std::pair<int, int>> expected;  // LEFT, TOP of each part
};

class Layout_Table : public Layout, public ::testing::WithParamInterface<Layout_Case> {};

TEST_P(Layout_Table, PlacesThePartsAsTheArithmeticSays) {
  const Layout_Case& table_case = GetParam();
  std::vector<Qv_Object> boxes;
  for (const auto& [width, height] : table_case.sizes) boxes.push_back(Add_Box(width, height));
  for (const Setting& setting : table_case.settings) group_.Set(setting.key, setting.Value());
  Lay_Out(table_case.vertical ? Qv_Vertical_Layout : Qv_Horizontal_Layout);
  std::vector<std::pair<int, int>> placed;
  for (const Qv_Object& box : boxes) {
    placed.emplace_back(static_cast<int>(box.Get(LEFT)), static_cast<int>(box.Get(TOP)));
  }
  EXPECT_EQ(placed, table_case.expected);
}

const Setting::Kind Bool = Setting::Bool;
const Setting::Kind Aligned = Setting::Alignment;

// WrapBySizeStartsIndentedRow: 10 + 5 + 20 = 35 fits in 40, but 35 + 5 + 30 = 70 doesn't, so the
// third part starts a row at INDENT 3, and 1 + 10 + 4 = 15 down. In
// ColumnsWrapAndCentreInTheirWidth the second column starts at 20 + 3 = 23 and is 8 wide, so the
// part 4 wide lands at 23 + 2 = 25, with INDENT 7 as its top.
INSTANTIATE_TEST_SUITE_P(
    Rows_And_Columns, Layout_Table,
    ::testing::Values(
        Layout_Case{"SpacingAndOffset", false, {{10, 10}, {20, 10}, {30, 10}},
                    {{H_SPACING, 5}, {LEFT_OFFSET, 2}}, {{2, 0}, {17, 0}, {42, 0}}},
        Layout_Case{"WrapBySizeStartsIndentedRow", false, {{10, 10}, {20, 10}, {30, 10}},
                    {{H_SPACING, 5}, {MAX_SIZE, 40}, {INDENT, 3}, {V_SPACING, 4}, {TOP_OFFSET, 1}},
                    {{0, 1}, {15, 1}, {3, 15}}},
        Layout_Case{"WrapByCountWhateverTheSizes", false, {{1, 1}, {1, 1}, {1, 1}},
                    {{MAX_RANK, 2}, {MAX_SIZE, 1, Bool}}, {{0, 0}, {1, 0}, {0, 1}}},
        Layout_Case{"PartWiderThanTheLimitGetsItsOwnRow", false, {{50, 10}, {60, 10}},
                    {{MAX_SIZE, 40}}, {{0, 0}, {0, 10}}},
        Layout_Case{"FixedWidthOfTheLargestPartAlignedRight", false, {{10, 10}, {30, 10}},
                    {{FIXED_WIDTH, 1, Bool}, {H_ALIGN, Qv_RIGHT_ALIGN, Aligned}}, {{20, 0}, {30, 0}}},
        Layout_Case{"FixedCellsCentreWithTruncation", false, {{10, 10}, {3, 5}},
                    {{FIXED_WIDTH, 5}, {FIXED_HEIGHT, 8}}, {{-2, -1}, {6, 1}}},
        Layout_Case{"RowHeightAlignsTheCrossAxis", false, {{10, 10}, {10, 20}, {10, 15}},
                    {{V_ALIGN, Qv_BOTTOM_ALIGN, Aligned}}, {{0, 10}, {10, 0}, {20, 5}}},
        Layout_Case{"UnfixedAlongAlignmentIsNotLookedAt", false, {{10, 10}}, {{H_ALIGN, Qv_TOP_ALIGN, Aligned}}, {{0, 0}}},
        Layout_Case{"ColumnsWithSpacingAndOffset", true, {{10, 10}, {20, 20}, {30, 30}},
                    {{V_SPACING, 5}, {TOP_OFFSET, 2}, {H_ALIGN, Qv_LEFT_ALIGN, Aligned}}, {{0, 2}, {0, 17}, {0, 42}}},
        Layout_Case{"ColumnsWrapAndCentreInTheirWidth", true, {{10, 10}, {20, 10}, {4, 10}, {8, 10}},
                    {{MAX_RANK, 2}, {H_SPACING, 3}, {INDENT, 7}},
                    {{5, 0}, {0, 10}, {25, 7}, {23, 17}}},
        Layout_Case{"FixedColumnCellsAlignedToTheBottom", true, {{10, 10}, {10, 4}},
                    {{FIXED_HEIGHT, 12}, {V_ALIGN, Qv_BOTTOM_ALIGN, Aligned}}, {{0, 2}, {0, 20}}}),
    quarvel_tests::Row_Name());

TEST_F(Layout, InvisiblePartsTakeNoCellButFillToRestCountsThem) {
  Qv_Object first = Add_Box(10, 10);
  Qv_Object hidden = Add_Box(20, 10, false);
  // 99 is a marker: a layout that gave the hidden part a cell would overwrite it.
  hidden.Set(LEFT, 99);
  Qv_Object last = Add_Box(30, 10);
  group_.Set(H_SPACING, 5).Set(WIDTH, 200).Set(LEFT_OFFSET, 1).Set(RIGHT_OFFSET, 2);
  Lay_Out(Qv_Horizontal_Layout);
  EXPECT_EQ(static_cast<int>(first.Get(LEFT)), 1);
  EXPECT_EQ(static_cast<int>(hidden.Get(LEFT)), 99);
  EXPECT_EQ(static_cast<int>(last.Get(LEFT)), 16);

  // The part's own width stays out of the sum, as it is the result; the hidden part adds its 20
  // and one more gap of 5.
  last.Set(WIDTH, Qv_Fill_To_Rest_Of_Width.Make_Constraint());
  // 200 - 5 * 2 - (10 + 20) - 1 - 2
  EXPECT_EQ(static_cast<int>(last.Get(WIDTH)), 157);
}

TEST_F(Layout, RunsAgainWhenAPartsSizeChanges) {
  Qv_Object first = Add_Box(10, 10);
  Qv_Object second = Add_Box(10, 10);
  Lay_Out(Qv_Horizontal_Layout);
  first.Set(WIDTH, 25);
  // The result is dropped; the get makes the layout run again with the new width, and with no
  // spacing the second part follows at 25.
  group_.Get(LAYOUT);
  EXPECT_EQ(static_cast<int>(second.Get(LEFT)), 25);
}

TEST_F(Layout, SizeOfPartsCoversTheVisiblePartsAndTheEndOffset) {
  group_.Set(RIGHT_OFFSET, 4).Set(BOTTOM_OFFSET, 6);
  group_.Set(WIDTH, Qv_Width_Of_Parts.Make_Constraint());
  group_.Set(HEIGHT, Qv_Height_Of_Parts.Make_Constraint());
  // Without parts only the end offsets remain. Once the box is in, its far edge counts: 5 + 10 + 4
  // = 19 and 7 + 20 + 6 = 33. Counting the invisible part would give at least 100.
  EXPECT_EQ(static_cast<int>(group_.Get(WIDTH)), 4);
  EXPECT_EQ(static_cast<int>(group_.Get(HEIGHT)), 6);
  Qv_Object box = Add_Box(10, 20);
  box.Set(LEFT, 5).Set(TOP, 7);
  Add_Box(100, 100, false);
  EXPECT_EQ(static_cast<int>(group_.Get(WIDTH)), 19);
  EXPECT_EQ(static_cast<int>(group_.Get(HEIGHT)), 33);
}

struct Owner_Formula_Case {
  const char* name;
  const Qv_Formula* formula;
  Qv_Slot_Key slot;  // the slot of the part that holds the formula
  int expected;
};

class Owner_Formulas : public Layout, public ::testing::WithParamInterface<Owner_Formula_Case> {};

// The owner is 100 by 60 with offsets right 3 and bottom 4; the part is at
// (10, 20) and 15 by 25 (the slot holding the formula keeps that size's role
// out of the arithmetic where it is the result).
TEST_P(Owner_Formulas, ComputeFromTheOwnerAndGiveZeroWithoutOne) {
  const Owner_Formula_Case& table_case = GetParam();
  group_.Set(WIDTH, 100).Set(HEIGHT, 60).Set(RIGHT_OFFSET, 3).Set(BOTTOM_OFFSET, 4);
  Qv_Object part = Add_Box(15, 25);
  part.Set(LEFT, 10).Set(TOP, 20);
  part.Set(table_case.slot, table_case.formula->Make_Constraint());
  EXPECT_EQ(static_cast<int>(part.Get(table_case.slot)), table_case.expected);

  // None of this box's slots starts at 0, so a 0 read back has to come from the formula finding no
  // owner.
  Qv_Object loose = scene::Box(nullptr, 10, 20, 15, 25);
  loose.Set(table_case.slot, table_case.formula->Make_Constraint());
  EXPECT_EQ(static_cast<int>(loose.Get(table_case.slot)), 0);
  loose.Destroy();
}

// The halves are truncated: 85 / 2 = 42 and 35 / 2 = 17. Centring ignores the offsets, while the
// fill and edge formulas subtract the one on their side.
INSTANTIATE_TEST_SUITE_P(
    Formulas, Owner_Formulas,
    ::testing::Values(Owner_Formula_Case{"FillToRight", &Qv_Fill_To_Right, WIDTH, 100 - 10 - 3},
                      Owner_Formula_Case{"FillToBottom", &Qv_Fill_To_Bottom, HEIGHT, 60 - 20 - 4},
                      Owner_Formula_Case{"CenterX", &Qv_Center_X_Is_Center_Of_Owner, LEFT, (100 - 15) / 2},
                      Owner_Formula_Case{"CenterY", &Qv_Center_Y_Is_Center_Of_Owner, TOP, (60 - 25) / 2},
                      Owner_Formula_Case{"RightOfOwner", &Qv_Right_Is_Right_Of_Owner, LEFT, 100 - 15 - 3},
                      Owner_Formula_Case{"BottomOfOwner", &Qv_Bottom_Is_Bottom_Of_Owner, TOP, 60 - 25 - 4}),
    quarvel_tests::Row_Name());

TEST_F(Layout, CentresOnTheReferenceObjectWithTruncatingDivision) {
  Qv_Object reference = Add_Box(5, 5);
  reference.Set(LEFT, 30).Set(TOP, 40);
  Qv_Object centred = Add_Box(10, 10);
  centred.Add(CENTER_X_REFERENCE, reference);
  centred.Set(LEFT, Qv_Center_X_Is_Center_Of.Make_Constraint());
  centred.Set(TOP, Qv_Center_Y_Is_Center_Of.Make_Constraint());
  EXPECT_EQ(static_cast<int>(centred.Get(LEFT)), 30 + (5 - 10) / 2);
  // -5 / 2 truncates to -2, giving 28; rounding down would give 27. The literal pins the number
  // apart from the expression above.
  EXPECT_EQ(static_cast<int>(centred.Get(LEFT)), 28);
  EXPECT_EQ(static_cast<int>(centred.Get(TOP)), 0);  // no CENTER_Y_REFERENCE
  centred.Add(CENTER_Y_REFERENCE, reference);
  EXPECT_EQ(static_cast<int>(centred.Get(TOP)), 38);
  reference.Set(WIDTH, 25);
  EXPECT_EQ(static_cast<int>(centred.Get(LEFT)), 37);
}

using Layout_Death = Layout;

TEST_F(Layout_Death, AnAlignmentOfAnotherTypeStops) {
  Add_Box(10, 10);
  // Set takes the plain 3; the error comes when the layout reads it. V_ALIGN is read here though
  // no height is fixed, as it works across the row.
  group_.Set(V_ALIGN, 3);
  EXPECT_DEATH(Lay_Out(Qv_Horizontal_Layout),
               "\\*\\* Tried to assign a Qv_Alignment enum with a non Qv_Alignment wrapper: 3");
}

TEST_F(Layout_Death, AnAlignmentOfTheOtherAxisStopsOnTheGroup) {
  Add_Box(10, 10);
  // A fixed width is needed, because a row looks at H_ALIGN only when its cells have one.
  group_.Set(FIXED_WIDTH, 20).Set(H_ALIGN, Qv_Alignment_Value(Qv_TOP_ALIGN));
  EXPECT_DEATH(Lay_Out(Qv_Horizontal_Layout),
               "\\*\\* Quarvel_Error: Bad alignment value Qv_TOP_ALIGN in Qv_H_ALIGN of <layout_group>");
  // The death test ran its layout in a child process, so the group here is still usable.
  // FIXED_WIDTH 0 takes H_ALIGN, which still holds the bad value, out of play and leaves V_ALIGN
  // to be reported.
  group_.Set(FIXED_WIDTH, 0).Set(V_ALIGN, Qv_Alignment_Value(Qv_LEFT_ALIGN));
  EXPECT_DEATH(Lay_Out(Qv_Horizontal_Layout),
               "\\*\\* Quarvel_Error: Bad alignment value Qv_LEFT_ALIGN in Qv_V_ALIGN of <layout_group>");
}

}  // namespace
