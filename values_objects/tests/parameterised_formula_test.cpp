/*
 * Checks formulas that take slot keys as parameters: one repeats another slot of the same object,
 * one reads a slot of the owner and one reads a slot of a keyed part. Make_Constraint turns a
 * formula into something a slot can hold; the tests then change the source slot or the ownership
 * and expect the next Get to follow. The last two tests look at the parameter data, which is
 * compared by content and shared by reference count.
 */
#include <gtest/gtest.h>

#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/tests/object_test_support.h"
#include "values_objects/values/type_names.h"

namespace object_tests {
namespace {

class Parameterised_Formulas : public Object_Test {
 protected:
  const Qv_Slot_Key WIDTH = Key("P_WIDTH");
  const Qv_Slot_Key HEIGHT = Key("P_HEIGHT");
  const Qv_Slot_Key LEFT = Key("P_LEFT");
  const Qv_Slot_Key HANDLE = Key("P_HANDLE");
};

TEST_F(Parameterised_Formulas, SameAsKeepsInstancesSquareUntilTheySetTheirOwnValue) {
  prototype.Add(WIDTH, 10);
  prototype.Add(HEIGHT, Qv_Same_As(WIDTH).Make_Constraint());
  Qv_Object wide = prototype.Create();
  Qv_Object own_height = prototype.Create();
  EXPECT_EQ(int(wide.Get(HEIGHT)), 10);
  wide.Set(WIDTH, 30);
  // The inherited formula reads the instance's own WIDTH, so 30 shows here while the prototype
  // keeps 10.
  EXPECT_EQ(int(wide.Get(HEIGHT)), 30);
  EXPECT_EQ(int(prototype.Get(HEIGHT)), 10);
  // A value set on the instance replaces the formula there, so the later WIDTH of 40 does not
  // reach HEIGHT.
  own_height.Set(HEIGHT, 5);
  own_height.Set(WIDTH, 40);
  EXPECT_EQ(int(own_height.Get(HEIGHT)), 5);
  prototype.Set(WIDTH, 20);
  EXPECT_EQ(int(prototype.Get(HEIGHT)), 20);
  // This instance has a WIDTH of its own, so the prototype's change to 20 passes it by.
  EXPECT_EQ(int(wide.Get(HEIGHT)), 30);
}

TEST_F(Parameterised_Formulas, FromOwnerIsZeroWithoutOwnerAndFollowsTheOwnerOnceAdded) {
  Qv_Object owner = prototype.Create();
  owner.Add(LEFT, 7);
  Qv_Object part = prototype.Create();
  part.Add(LEFT, Qv_From_Owner(LEFT).Make_Constraint());
  // Reading before there is an owner matters: the formula has already answered zero, so gaining an
  // owner has to make it compute again.
  EXPECT_EQ(part.Get(LEFT).Type(), Qv_ZERO_ID);
  owner.Add_Part(part);
  EXPECT_EQ(int(part.Get(LEFT)), 7);
  owner.Set(LEFT, 9);
  EXPECT_EQ(int(part.Get(LEFT)), 9);
  owner.Remove_Part(part);
  EXPECT_EQ(part.Get(LEFT).Type(), Qv_ZERO_ID);
  part.Destroy();
}

TEST_F(Parameterised_Formulas, FromPartIsUninitialisedWithoutThePartAndFollowsItOnceAdded) {
  Qv_Object owner = prototype.Create();
  owner.Add(LEFT, Qv_From_Part(HANDLE, LEFT).Make_Constraint());
  EXPECT_EQ(owner.Get(LEFT, Qv_Get_Errors_As_Values).Type(), Qv_INVALID_FORMULA_ERROR_ID);
  Qv_Object handle = prototype.Create();
  handle.Add(LEFT, 3);
  // A plain keyed Add_Part refuses a key that is already there; this flag allows for a HANDLE slot
  // existing by now.
  owner.Add_Part(HANDLE, handle, Qv_Set_May_Exist);
  EXPECT_EQ(int(owner.Get(LEFT)), 3);
  handle.Set(LEFT, 4);
  EXPECT_EQ(int(owner.Get(LEFT)), 4);
}

TEST_F(Parameterised_Formulas, ParametersCompareByTheirKeys) {
  Qv_Formula first = Qv_Same_As(WIDTH);
  Qv_Formula second = Qv_Same_As(WIDTH);
  // The two must be separate data objects, or Equals could succeed on identity alone.
  ASSERT_NE(first.Data(), second.Data());
  EXPECT_TRUE(first.Data()->Equals(*second.Data()));
  EXPECT_FALSE(first.Data()->Equals(*Qv_Same_As(HEIGHT).Data()));
  // The keys agree but the formulas differ in kind, so the data must not be equal. Further down,
  // swapping the two keys of Qv_From_Part must also make a difference.
  EXPECT_FALSE(first.Data()->Equals(*Qv_From_Part(WIDTH, WIDTH).Data()));
  EXPECT_TRUE(Qv_From_Part(HANDLE, LEFT).Data()->Equals(*Qv_From_Part(HANDLE, LEFT).Data()));
  EXPECT_FALSE(Qv_From_Part(HANDLE, LEFT).Data()->Equals(*Qv_From_Part(LEFT, HANDLE).Data()));
  EXPECT_STREQ(first.Name(), "Qv_Same_As");
  EXPECT_STREQ(Qv_From_Owner(LEFT).Name(), "Qv_From_Owner");
  EXPECT_STREQ(Qv_From_Part(HANDLE, LEFT).Name(), "Qv_From_Part");
  EXPECT_STREQ(Qv_Find_Type_Name(Key_Store::Key_Store_Type_ID()), "Key_Store");
  EXPECT_STREQ(Qv_Find_Type_Name(Part_Key_Store::Part_Key_Store_Type_ID()), "Part_Key_Store");
  EXPECT_EQ(Qv_ID_Class(Key_Store::Key_Store_Type_ID()), Qv_WRAPPER_CLASS);
}

TEST_F(Parameterised_Formulas, InstancesShareTheParameters) {
  Qv_Formula formula = Qv_Same_As(WIDTH);
  prototype.Add(WIDTH, 1);
  prototype.Add(HEIGHT, formula.Make_Constraint());
  // The baseline is taken once the prototype's constraint exists, so the one extra reference
  // belongs to the instance's constraint and goes away with it.
  int holders = formula.Data()->Reference_Count();
  Qv_Object instance = prototype.Create();
  EXPECT_EQ(formula.Data()->Reference_Count(), holders + 1);
  instance.Destroy();
  EXPECT_EQ(formula.Data()->Reference_Count(), holders);
}

}  // namespace
}  // namespace object_tests
