/*
 * Checks a value that holds four numbers, a flag for line or rectangle, and the object whose
 * coordinates the numbers are in. Several holders can share one such value, so the calls that
 * change it take a flag that says whether to split off a private copy first. The first group of
 * tests covers sharing, equality, printing and misuse with plain objects as references. The second
 * places real graphical objects in an owner and follows the numbers as they are converted between
 * coordinate systems, read from objects and written back to them.
 */
#include "interactors/placement/inter_location.h"

#include <regex>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

// For a rectangle the numbers are left, top, width and height; for a line they are the two end
// points. Calling this with an empty location stops the program, because Get_Points does.
std::string Numbers(const Qv_Inter_Location& location) {
  int32_t a, b, c, d;
  location.Get_Points(a, b, c, d);
  std::ostringstream text;
  text << a << "," << b << "," << c << "," << d;
  return text.str();
}

// The two owners serve as distinct references and have no geometry, so nothing here may convert
// coordinates.
class Inter_Location_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = Qv_Root_Object.Create("location_owner");
    other_owner = Qv_Root_Object.Create("other_owner");
  }
  void TearDown() override {
    owner.Destroy();
    other_owner.Destroy();
  }

  Qv_Object owner;
  Qv_Object other_owner;
};

TEST_F(Inter_Location_Test, MakeUniqueKeepsOtherHoldersValue) {
  const Qv_Inter_Location location = Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4);
  const Qv_Value held = location;  // as a slot would hold it

  // Taking the location out of a value shares its data with the holder; nothing is copied yet.
  Qv_Inter_Location unique = Qv_Inter_Location::From_Value(held);
  // The last argument asks for a private copy before the change. Position replaces the first two
  // numbers, so 1,2,3,4 becomes 10,20,3,4 here while the held value keeps its own.
  unique.Set_Position(false, owner, 10, 20, true);
  EXPECT_EQ(Numbers(unique), "10,20,3,4");
  EXPECT_EQ(Numbers(Qv_Inter_Location(held)), "1,2,3,4");

  Qv_Inter_Location in_place = Qv_Inter_Location::From_Value(held);
  // With false the shared data is changed in place, so the holder sees the new numbers, reference
  // and flag without being set again.
  in_place.Set_Location(true, other_owner, 5, 6, 7, 8, false);
  const Qv_Inter_Location seen(held);
  EXPECT_EQ(Numbers(seen), "5,6,7,8");
  EXPECT_EQ(seen.Get_Ref_Obj(), other_owner);
  bool as_line = false;
  seen.Get_As_Line(as_line);
  EXPECT_TRUE(as_line);
}

TEST_F(Inter_Location_Test, CopyAndSwapShareNothingButTheReference) {
  Qv_Inter_Location first = Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4);
  Qv_Inter_Location copy = first.Copy();
  EXPECT_NE(copy.Get_Data(), first.Get_Data());
  // The data differs by address but compares equal, so values are compared by content.
  EXPECT_EQ(Qv_Value(copy), Qv_Value(first));
  // Changing in place is harmless here, because Copy has already given this one data of its own.
  copy.Set_Ref_Obj(other_owner, false);
  EXPECT_EQ(first.Get_Ref_Obj(), owner);

  Qv_Inter_Location second = Qv_Inter_Location::From_Values(true, other_owner, 5, 6, 7, 8);
  first.Swap_With(second, true);
  EXPECT_EQ(Numbers(first), "5,6,7,8");
  EXPECT_EQ(first.Get_Ref_Obj(), other_owner);
  EXPECT_EQ(Numbers(second), "1,2,3,4");

  Qv_Inter_Location empty;
  // Copying an empty location gives another empty one instead of stopping. Copying into an empty
  // one creates its data.
  EXPECT_EQ(empty.Copy().Get_Data(), nullptr);
  empty.Copy_From(second, true);
  EXPECT_EQ(Numbers(empty), "1,2,3,4");
}

TEST_F(Inter_Location_Test, EqualityNeedsTheSameReferenceFlagAndNumbers) {
  // Each comparison below differs from this one in a single respect, after a first one that
  // matches in full.
  const Qv_Value base = Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4);
  EXPECT_EQ(base, Qv_Value(Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4)));
  EXPECT_NE(base, Qv_Value(Qv_Inter_Location::From_Values(false, other_owner, 1, 2, 3, 4)));
  EXPECT_NE(base, Qv_Value(Qv_Inter_Location::From_Values(true, owner, 1, 2, 3, 4)));
  EXPECT_NE(base, Qv_Value(Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 5)));
}

TEST_F(Inter_Location_Test, PrintsRectanglesAndLines) {
  std::ostringstream rectangle;
  rectangle << Qv_Value(Qv_Inter_Location::From_Values(false, owner, 10, 20, 30, 40));
  // The address changes from run to run, so it is matched as any hexadecimal number. A rectangle
  // prints as one group of four, a line as two points joined by a full stop.
  EXPECT_TRUE(std::regex_match(rectangle.str(),
                               std::regex(R"(\[0x[0-9a-f]+\] \(10,20,30,40\) w\.r\.t\. <location_owner>)")))
      << rectangle.str();
  std::ostringstream line;
  line << Qv_Value(Qv_Inter_Location::From_Values(true, owner, 1, 2, 3, 4));
  EXPECT_TRUE(std::regex_match(line.str(),
                               std::regex(R"(\[0x[0-9a-f]+\] \(1,2\)\.\(3,4\) w\.r\.t\. <location_owner>)")))
      << line.str();
}

TEST_F(Inter_Location_Test, MisuseStops) {
  Qv_Inter_Location empty;
  int32_t a, b, c, d;
  EXPECT_DEATH(empty.Get_Points(a, b, c, d), "Qv_Inter_Location not initialized");
  EXPECT_DEATH(empty.Get_Ref_Obj(), "Qv_Inter_Location not initialized");
  // Two numbers alone cannot make a location; the other two have to be there to be kept.
  EXPECT_DEATH(empty.Set_Position(false, owner, 1, 2, true),
               "Set Location with only 2 values, but no existing width and height");
  EXPECT_DEATH(empty.Copy_From(Qv_No_Location, false), "Other Qv_Inter_Location not initialized");
  EXPECT_DEATH(Qv_Inter_Location::From_Value(Qv_Value(owner)),
               "\\*\\* Tried to set a Qv_Inter_Location with a non Qv_Inter_Location wrapper: ");
  Qv_Inter_Location zero;
  // The zero value is accepted and leaves the location empty, unlike the object above, which is a
  // wrapper of the wrong kind.
  zero.Assign(Qv_Zero_Value);
  EXPECT_EQ(zero.Get_Data(), nullptr);
}

// Two graphical objects side by side: "left" at (0,0) and "right" at (100,50)
// inside a common owner, each 40 by 30.
class Location_Geometry_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = Qv_Window.Create("geometry_owner");  // a window holds parts without being shown
    left = Qv_Graphical_Object.Create("left");
    right = Qv_Graphical_Object.Create("right");
    // The tuples hold pointers, so the loop fills the members themselves and not copies of the
    // handles.
    for (auto [object, x, y] : {std::tuple{&left, 0, 0}, std::tuple{&right, 100, 50}}) {
      object->Set(LEFT, x).Set(TOP, y).Set(WIDTH, 40).Set(HEIGHT, 30);
      owner.Add_Part(*object);
    }
    // Has no parent in common with the others, so coordinates cannot be converted to or from it.
    loose = Qv_Root_Object.Create("loose");
  }
  void TearDown() override {
    owner.Destroy();
    loose.Destroy();
  }
  Qv_Object owner, left, right, loose;
};

struct Contains_Case {
  const char* name;
  bool line;
  // For a rectangle c and d are its size, for a line its second point.
  int a, b, c, d;
  bool contained;
};

class Location_Contains : public Location_Geometry_Test,
                          public ::testing::WithParamInterface<Contains_Case> {};

// The box's far edge counts as 0 + 10 + 1 = 11. A rectangle 10 wide ends at 11 as well and fits;
// one 11 wide ends at 12 and does not. A line's end is taken as it is, so 11 is inside and 12 is
// outside. Reversed ends make no difference.
TEST_P(Location_Contains, UsesSpansOneBeyondTheSize) {
  const Contains_Case& c = GetParam();
  const Qv_Inter_Location box = Qv_Inter_Location::From_Values(false, owner, 0, 0, 10, 10);
  const Qv_Inter_Location other = Qv_Inter_Location::From_Values(c.line, owner, c.a, c.b, c.c, c.d);
  EXPECT_EQ(box.Contains(other), c.contained);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Location_Contains,
    ::testing::Values(Contains_Case{"SameRectangle", false, 0, 0, 10, 10, true},
                      Contains_Case{"WiderRectangle", false, 0, 0, 11, 10, false},
                      Contains_Case{"LineToTheFarCorner", true, 0, 0, 11, 11, true},
                      Contains_Case{"LineOutRight", true, 0, 0, 12, 5, false},
                      Contains_Case{"ReversedLine", true, 11, 11, 0, 0, true},
                      Contains_Case{"LeftOfTheBox", false, -1, 0, 2, 2, false}),
    quarvel_tests::Row_Name());

TEST_F(Location_Geometry_Test, ContainsConvertsTheOthersCorners) {
  // right's (5,5) is the owner's (105,55).
  const Qv_Inter_Location box = Qv_Inter_Location::From_Values(false, owner, 100, 50, 10, 10);
  EXPECT_TRUE(box.Contains(Qv_Inter_Location::From_Values(false, right, 0, 0, 5, 5)));
  EXPECT_FALSE(box.Contains(Qv_Inter_Location::From_Values(false, left, 0, 0, 5, 5)));
  // The numbers alone would fit, but they cannot be converted, and that counts as not contained
  // instead of stopping the program.
  EXPECT_FALSE(box.Contains(Qv_Inter_Location::From_Values(false, loose, 100, 50, 1, 1)));
  const Qv_Inter_Location line = Qv_Inter_Location::From_Values(true, owner, 0, 0, 1, 1);
  EXPECT_DEATH(line.Contains(box), "Can't test contain inside an Qv_Inter_Location that is a Line");
  EXPECT_DEATH(box.Contains(Qv_No_Location), "Other Qv_Inter_Location not initialized");
}

TEST_F(Location_Geometry_Test, TranslateMovesPointsIntoTheDestination) {
  Qv_Inter_Location same = Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4);
  // With the reference already right there is nothing to convert, and the call still reports
  // success.
  EXPECT_TRUE(same.Translate_To(owner));
  EXPECT_EQ(Numbers(same), "1,2,3,4");

  Qv_Inter_Location rectangle = Qv_Inter_Location::From_Values(false, right, 5, 6, 7, 8);
  // From right at (100,50) to left at (0,0): 5 + 100 = 105 and 6 + 50 = 56.
  EXPECT_TRUE(rectangle.Translate_To(left));
  EXPECT_EQ(Numbers(rectangle), "105,56,7,8");  // the size stays
  EXPECT_EQ(rectangle.Get_Ref_Obj(), left);

  Qv_Inter_Location line = Qv_Inter_Location::From_Values(true, owner, 100, 50, 110, 60);
  // A line has both ends converted: (100,50) becomes (0,0) and (110,60) becomes (10,10).
  EXPECT_TRUE(line.Translate_To(right));
  EXPECT_EQ(Numbers(line), "0,0,10,10");

  Qv_Inter_Location lost = Qv_Inter_Location::From_Values(false, loose, 1, 2, 3, 4);
  // The result is false, yet the reference has been changed to the destination. A caller has to
  // check the result, because the reference does not show the failure.
  EXPECT_FALSE(lost.Translate_To(owner));
  EXPECT_EQ(lost.Get_Ref_Obj(), owner);
}

TEST_F(Location_Geometry_Test, FromObjectReadsLinesAndRectangles) {
  Qv_Object line = Qv_Line.Create("from_line");
  line.Set(X1, 1).Set(Y1, 2).Set(X2, 3).Set(Y2, 4);
  // The line needs a parent first, because the location takes the parent as its reference.
  owner.Add_Part(line);
  const Qv_Inter_Location from_line = Qv_Inter_Location::From_Object(line);
  bool as_line = false;
  from_line.Get_As_Line(as_line);
  EXPECT_TRUE(as_line);  // although the line's AS_LINE is not set
  EXPECT_EQ(Numbers(from_line), "1,2,3,4");
  EXPECT_EQ(from_line.Get_Ref_Obj(), owner);

  const Qv_Inter_Location from_rectangle = Qv_Inter_Location::From_Object(right);
  from_rectangle.Get_As_Line(as_line);
  EXPECT_FALSE(as_line);
  EXPECT_EQ(Numbers(from_rectangle), "100,50,40,30");

  constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
  // With AS_LINE set, the end points are read in place of left, top, width and height, which the
  // object still has.
  right.Set(AS_LINE, true, create_or_set);
  right.Set(X1, 5, create_or_set).Set(Y1, 6, create_or_set).Set(X2, 7, create_or_set).Set(Y2, 8, create_or_set);
  EXPECT_EQ(Numbers(Qv_Inter_Location::From_Object(right)), "5,6,7,8");
}

TEST_F(Location_Geometry_Test, ApplySetsPlaceAndOptionallySize) {
  // False leaves the size alone, so the width of 9 is ignored and stays 40.
  Qv_Inter_Location::From_Values(false, owner, 7, 8, 9, 10).Apply_To_Object(left, false);
  EXPECT_EQ(static_cast<int>(left.Get(LEFT)), 7);
  EXPECT_EQ(static_cast<int>(left.Get(TOP)), 8);
  EXPECT_EQ(static_cast<int>(left.Get(WIDTH)), 40);
  // Given in right's coordinates: converted into the owner's.
  Qv_Inter_Location::From_Values(false, right, 1, 2, 9, 10).Apply_To_Object(left, true);
  // 1 + 100 = 101 and 2 + 50 = 52, because left is placed in the owner's coordinates.
  EXPECT_EQ(static_cast<int>(left.Get(LEFT)), 101);
  EXPECT_EQ(static_cast<int>(left.Get(TOP)), 52);
  EXPECT_EQ(static_cast<int>(left.Get(WIDTH)), 9);
  EXPECT_EQ(static_cast<int>(left.Get(HEIGHT)), 10);

  constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
  // A plain graphical object may lack end point slots, so they are created before the line is
  // written into them.
  left.Set(X1, 0, create_or_set).Set(Y1, 0, create_or_set).Set(X2, 0, create_or_set).Set(Y2, 0, create_or_set);
  Qv_Inter_Location::From_Values(true, owner, 1, 2, 3, 4).Apply_To_Object(left, false);
  // Packs the four single digits into one number so that one comparison checks them together: 1000
  // + 200 + 30 + 4. The end points are written although the size flag is false.
  EXPECT_EQ(static_cast<int>(left.Get(X1)) * 1000 + static_cast<int>(left.Get(Y1)) * 100 +
                static_cast<int>(left.Get(X2)) * 10 + static_cast<int>(left.Get(Y2)),
            1234);
}

}  // namespace
