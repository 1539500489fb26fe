// The animator kinds as the set-up makes them: instances of Qv_Animator
// under their names, each with the slots it replaces, and fresh instances
// ticking at the rate their slots give.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/kinds/blink_animator.h"
#include "animation/kinds/point_list_animator.h"
#include "animation/kinds/stepping_animator.h"
#include "animation/kinds/through_list_animator.h"
#include "animation/path_functions.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/slot.h"
#include "windows_layer/time/time_value.h"

namespace {

using quarvel_tests::PrintTo;

// Returns the wrapper pointer itself, so that the rows compare identity: a different wrapper fails
// even if it behaves the same.
const Qv_Method_Wrapper* Method_In(const Qv_Object& object, Qv_Slot_Key key) {
  return static_cast<Qv_Method_Wrapper*>(object.Get(key));
}

// The name of the formula in the object's own slot, or "" without one.
std::string Formula_In(const Qv_Object& object, Qv_Slot_Key key) {
  // The constraints are read from the slot rather than through its value, since the value would
  // show only what a formula computed and not which formula it was.
  Qv_Constraint_Iterator constraints(object.Get_Slot(key));
  // The iterator is advanced once before the first Get, and a null constraint ends the walk.
  // Constraints that are not formulas are passed over, and the first formula found gives the name.
  for (constraints.Move_Next(); constraints.Get() != nullptr; constraints.Move_Next()) {
    if (Formula_Constraint::Test(constraints.Get())) return constraints.Get()->Get_Name();
  }
  return "";
}

// One row describes one prototype. It points to the global handle instead of copying it, so the
// handle is read when the test runs; a copy taken before the set-up would stay null.
struct Kind_Row {
  const char* name;
  const Qv_Object* kind;
  const char* registered_name;
  std::function<void(const Qv_Object&)> check;
  std::uint32_t repeat_delay;  // of a fresh instance
};

class Animator_Kind : public ::testing::TestWithParam<Kind_Row> {};

// Runs the checks common to the kinds, then the row's own, and finally looks at an instance, which
// shows that the prototype's slots also take effect by inheritance.
TEST_P(Animator_Kind, IsAnAnimatorWithItsOwnSlots) {
  const Kind_Row& row = GetParam();
  const Qv_Object& kind = *row.kind;
  // An assertion rather than an expectation, because the lines below use the handle and would have
  // no object to work on if the set-up had left it null.
  ASSERT_TRUE(kind.Valid());
  EXPECT_STREQ(kind.Get_Name(), row.registered_name);
  EXPECT_EQ(kind.Get_Prototype(), Qv_Animator);
  // Looking the name up from the root object must lead to the very same object data, so an equally
  // named second object would not pass.
  EXPECT_EQ(Qv_Root_Object.Lookup_Name(row.registered_name).Counted_Data(), kind.Data());
  row.check(kind);
  // The delay is read from a new instance, as an application would use the kind. The instance is
  // destroyed at the end so that it does not outlive its row.
  Qv_Object instance = kind.Create();
  EXPECT_EQ(Qv_Time(instance.Get(REPEAT_DELAY)).Millisecond_Count(), row.repeat_delay);
  instance.Destroy();
}

// Each row is a test of its own, so a failure in one kind does not keep the others from being
// checked. A new kind needs a row with its handle, name, slots and delay.
INSTANTIATE_TEST_SUITE_P(
    SetUp, Animator_Kind,
    ::testing::Values(
        Kind_Row{"Stepping", &Qv_Stepping_Animator, "Qv_Stepping_Animator",
                 [](const Qv_Object& kind) {
                   // This kind replaces the tick and not the path, so the animation method is what
                   // sets it apart.
                   EXPECT_EQ(Method_In(kind, ANIMATION_METHOD),
                             Qv_Stepping_Animator_Animation.Get_Wrapper());
                   EXPECT_EQ(static_cast<int>(kind.Get(SMALL_INCREMENT)), 5);
                 },
                 25},
        Kind_Row{"Style", &Qv_Style_Animator, "Qv_Style_Animator",
                 [](const Qv_Object& kind) {
                   EXPECT_EQ(Method_In(kind, PATH_FUNCTION), Qv_Style_Path.Get_Wrapper());
                   EXPECT_TRUE(static_cast<bool>(kind.Get(RGB_COLOR)));
                 },
                 25},
        Kind_Row{"Blink", &Qv_Blink_Animator, "Qv_Blink_Animator",
                 [](const Qv_Object& kind) {
                   // Both methods are checked because they do different work: the tick makes the
                   // switch, while the path gives the length behind the delay. A length of 1 over
                   // 500 ms is 2 units a second, and 1000 / 2 gives the 500 ms expected of the
                   // instance.
                   EXPECT_EQ(Method_In(kind, PATH_FUNCTION), Qv_Step_Path.Get_Wrapper());
                   EXPECT_EQ(Method_In(kind, ANIMATION_METHOD),
                             Qv_Blink_Animator_Animation.Get_Wrapper());
                   EXPECT_EQ(Qv_Time(kind.Get(DURATION)).Millisecond_Count(), 500u);
                   EXPECT_EQ(kind.Get(VALUE_1), Qv_Value(true));
                   EXPECT_EQ(kind.Get(VALUE_2), Qv_Value(false));
                 },
                 500},
        Kind_Row{"ThroughList", &Qv_Through_List_Animator, "Qv_Through_List_Animator",
                 [](const Qv_Object& kind) {
                   EXPECT_EQ(Method_In(kind, PATH_FUNCTION), Qv_Through_List_Path.Get_Wrapper());
                   // The 0 is the value before an application supplies a list. The two checks
                   // after it compare formula names only, so they need no listed values.
                   EXPECT_EQ(kind.Get(LIST_OF_VALUES), Qv_Value(0));
                   EXPECT_EQ(Formula_In(kind, INTERNAL_CURRENT_PATH), "compute_list_path");
                   EXPECT_EQ(Formula_In(kind, PATH_LENGTH), "compute_list_path_length");
                   // VELOCITY is set as the int 10 and read here as a float. The row's delay
                   // follows from it: 1000 / 10 = 100 ms.
                   EXPECT_EQ(static_cast<float>(kind.Get(VELOCITY)), 10.0f);
                 },
                 100},
        Kind_Row{"ObjectInOwner", &Qv_Object_In_Owner_Animator, "Qv_Object_In_Owner_Animator",
                 [](const Qv_Object& kind) {
                   // This kind sets no slots itself, so both reads find the methods inherited from
                   // Qv_Animator; a stray override would show up here.
                   EXPECT_EQ(Method_In(kind, PATH_FUNCTION), Qv_Linear_Path.Get_Wrapper());
                   EXPECT_EQ(Method_In(kind, ANIMATION_METHOD), Qv_Animator_Animation.Get_Wrapper());
                 },
                 25},
        Kind_Row{"PointList", &Qv_Point_List_Animator, "Qv_Point_List_Animator",
                 [](const Qv_Object& kind) {
                   EXPECT_EQ(Method_In(kind, PATH_FUNCTION), Qv_Point_List_Path.Get_Wrapper());
                   EXPECT_EQ(Formula_In(kind, INTERNAL_POINT_VALUE_1), "compute_point_lists");
                   // The slot still holds its first value, since the line above asks only for the
                   // formula's name. Evaluating that formula on this object would store an end
                   // list here in place of the 0.
                   EXPECT_EQ(kind.Get(INTERNAL_POINT_VALUE_2), Qv_Value(0));
                 },
                 25}),
    quarvel_tests::Row_Name());

}  // namespace
