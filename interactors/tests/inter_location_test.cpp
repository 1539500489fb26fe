#include "interactors/inter_location.h"

#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "interactors/tests/interactor_test_support.h"

namespace {

class Inter_Location_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    interactor_tests::Ensure_Interactor_Layer();
    owner = Qv_Root_Object.Create("location_owner");
    other_owner = Qv_Root_Object.Create("other_owner");
  }
  void TearDown() override {
    owner.Destroy();
    other_owner.Destroy();
  }

  static std::string Numbers(const Qv_Inter_Location& location) {
    int32_t a, b, c, d;
    location.Get_Points(a, b, c, d);
    std::ostringstream text;
    text << a << "," << b << "," << c << "," << d;
    return text.str();
  }

  Qv_Object owner;
  Qv_Object other_owner;
};

TEST_F(Inter_Location_Test, MakeUniqueKeepsOtherHoldersValue) {
  const Qv_Inter_Location location = Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4);
  const Qv_Value held = location;  // as a slot would hold it

  Qv_Inter_Location unique = Qv_Inter_Location::From_Value(held);
  unique.Set_Position(false, owner, 10, 20, true);
  EXPECT_EQ(Numbers(unique), "10,20,3,4");
  EXPECT_EQ(Numbers(Qv_Inter_Location(held)), "1,2,3,4");

  Qv_Inter_Location in_place = Qv_Inter_Location::From_Value(held);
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
  EXPECT_EQ(Qv_Value(copy), Qv_Value(first));
  copy.Set_Ref_Obj(other_owner, false);
  EXPECT_EQ(first.Get_Ref_Obj(), owner);

  Qv_Inter_Location second = Qv_Inter_Location::From_Values(true, other_owner, 5, 6, 7, 8);
  first.Swap_With(second, true);
  EXPECT_EQ(Numbers(first), "5,6,7,8");
  EXPECT_EQ(first.Get_Ref_Obj(), other_owner);
  EXPECT_EQ(Numbers(second), "1,2,3,4");

  Qv_Inter_Location empty;
  EXPECT_EQ(empty.Copy().Get_Data(), nullptr);
  empty.Copy_From(second, true);
  EXPECT_EQ(Numbers(empty), "1,2,3,4");
}

TEST_F(Inter_Location_Test, EqualityNeedsTheSameReferenceFlagAndNumbers) {
  const Qv_Value base = Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4);
  EXPECT_EQ(base, Qv_Value(Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 4)));
  EXPECT_NE(base, Qv_Value(Qv_Inter_Location::From_Values(false, other_owner, 1, 2, 3, 4)));
  EXPECT_NE(base, Qv_Value(Qv_Inter_Location::From_Values(true, owner, 1, 2, 3, 4)));
  EXPECT_NE(base, Qv_Value(Qv_Inter_Location::From_Values(false, owner, 1, 2, 3, 5)));
}

TEST_F(Inter_Location_Test, PrintsRectanglesAndLines) {
  std::ostringstream rectangle;
  rectangle << Qv_Value(Qv_Inter_Location::From_Values(false, owner, 10, 20, 30, 40));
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
  EXPECT_DEATH(empty.Set_Position(false, owner, 1, 2, true),
               "Set Location with only 2 values, but no existing width and height");
  EXPECT_DEATH(empty.Copy_From(Qv_No_Location, false), "Other Qv_Inter_Location not initialized");
  EXPECT_DEATH(Qv_Inter_Location::From_Value(Qv_Value(owner)),
               "\\*\\* Tried to set a Qv_Inter_Location with a non Qv_Inter_Location wrapper: ");
  Qv_Inter_Location zero;
  zero.Assign(Qv_Zero_Value);
  EXPECT_EQ(zero.Get_Data(), nullptr);
}

}  // namespace
