/*
 * Checks what the animation layer has in place before a test creates anything: the names of its
 * slot keys, the ids of its method types and the default slots of the Qv_Animator prototype. Names
 * and ids are looked up through the registries, so the tests rely on start-up having registered
 * them already. The slot names and the types are also registered a second time: the first must end
 * the program, the second must leave an id as it was. The last test creates animators of its own
 * and destroys them again.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animation_types.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/path_functions.h"
#include "animation/timing_functions.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/type_names.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/time/time_value.h"

namespace {

using quarvel_tests::PrintTo;

struct Named_Key {
  Qv_Slot_Key key;
  const char* name;
};

class Animator_Slot_Key : public ::testing::TestWithParam<Named_Key> {};

TEST_P(Animator_Slot_Key, IsRegisteredUnderItsName) {
  const Named_Key& expected = GetParam();
  // Stops here for an unregistered key, as the string comparison below would then have no name to
  // show.
  ASSERT_NE(Qv_Find_Slot_Name(expected.key), nullptr) << expected.key;
  EXPECT_STREQ(Qv_Find_Slot_Name(expected.key), expected.name);
  EXPECT_EQ(Qv_Find_Slot_Key(expected.name), expected.key);
}

// GoogleTest allows just letters, digits and underscores in these names, so the tildes are
// dropped. The key's number keeps the names distinct: ~RUNNING~ with key 245 becomes RUNNING_245.
std::string Key_Test_Name(const ::testing::TestParamInfo<Named_Key>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    if (*c != '~') name += *c;
  }
  return name + "_" + std::to_string(info.param.key);
}

// The numbers run from 242 to 275 without 265, which is USE_FADING and has no registered name; the
// next test covers it.
INSTANTIATE_TEST_SUITE_P(
    Keys, Animator_Slot_Key,
    ::testing::Values(
        Named_Key{242, "ANIM_UPDATE_METHOD"}, Named_Key{243, "INTERRUPT_METHOD"},
        Named_Key{244, "ANIM_CONSTRAINT"}, Named_Key{245, "~RUNNING~"},
        Named_Key{246, "PATH_LENGTH"}, Named_Key{247, "INTERRUPTIBLE"},
        Named_Key{248, "VALUES"}, Named_Key{249, "CURRENT_PHASE"}, Named_Key{250, "VELOCITY"},
        Named_Key{251, "DURATION"}, Named_Key{252, "CURRENT_VELOCITY"},
        Named_Key{253, "CURRENT_DURATION"}, Named_Key{254, "~TIMING_MODE~"},
        Named_Key{255, "MIN_REPEAT_DELAY"}, Named_Key{256, "TIMING_FUNCTION"},
        Named_Key{257, "PATH_FUNCTION"}, Named_Key{258, "INITIAL_DELAY"},
        Named_Key{259, "SHARPNESS_1"}, Named_Key{260, "SHARPNESS_2"},
        Named_Key{261, "RGB_COLOR"}, Named_Key{262, "SUB_ANIMATOR"},
        Named_Key{263, "VISIBLE_LOCATION"}, Named_Key{264, "INVISIBLE_LOCATION"},
        Named_Key{266, "WINDUP_AMOUNT"}, Named_Key{267, "WINDUP_DELAY"},
        Named_Key{268, "WIGGLES"}, Named_Key{269, "WIGGLE_AMOUNT"},
        Named_Key{270, "WIGGLE_DELAY"}, Named_Key{271, "~EXAGGERATOR_STATE~"},
        Named_Key{272, "~POINT_VALUE_1~"}, Named_Key{273, "~POINT_VALUE_2~"},
        Named_Key{274, "LIST_OF_VALUES"}, Named_Key{275, "~CURRENT_PATH~"}),
    Key_Test_Name);

TEST(Animator_Slot_Keys, UseFadingHasNoNameAndTheWidgetKeysAreLeftToTheWidgets) {
  EXPECT_EQ(USE_FADING, 265);
  EXPECT_EQ(Qv_Find_Slot_Name(USE_FADING), nullptr);
  EXPECT_EQ(VELOCITY, 250);
}

TEST(Animator_Slot_Keys, RegisteringThemASecondTimeStopsTheProgram) {
  // The call runs in a child process that is expected to die, so the names in this process stay as
  // they are for the other tests. The message is a regular expression, hence the escaped full
  // stop.
  EXPECT_DEATH(Qv_Register_Animator_Slot_Names(),
               "Slot Name, ANIM_UPDATE_METHOD, has been overwritten\\.");
}

TEST(Animation_Types, TheStartUpGivesTheLayerFourMethodIdsInARow) {
  const Qv_ID_Tag timing = Qv_Timing_Function_Type::ID;
  // The bits under this mask hold the class of a type id; the other ids are checked as offsets
  // from this one, so the order of registration matters.
  EXPECT_EQ(timing & 0x7000, Qv_METHOD_CLASS);
  EXPECT_EQ(Qv_Path_Function_Type::ID, timing + 1);
  EXPECT_EQ(Qv_Animation_Constraint_ID, timing + 2);
  EXPECT_EQ(Qv_Anim_Update_Method_Type::ID, timing + 3);
  EXPECT_STREQ(Qv_Find_Type_Name(timing), "Qv_Timing_Function");
  EXPECT_STREQ(Qv_Find_Type_Name(timing + 1), "Qv_Path_Function");
  EXPECT_STREQ(Qv_Find_Type_Name(timing + 2), "Animation_Constraint");
  EXPECT_STREQ(Qv_Find_Type_Name(timing + 3), "Qv_Anim_Update_Method");
  // Registering the types again must keep the id already given out, since values and wrappers are
  // told apart by it.
  Qv_Register_Animation_Types();
  EXPECT_EQ(Qv_Timing_Function_Type::ID, timing);
}

TEST(Animator_Prototype, HoldsTheDefaultsOfARun) {
  const Qv_Object& a = Qv_Animator;
  ASSERT_TRUE(a.Valid());
  EXPECT_STREQ(a.Get_Name(), "Qv_Animator");
  EXPECT_EQ(a.Get_Prototype(), Qv_Root_Object);
  EXPECT_FALSE(static_cast<bool>(a.Get(INTERNAL_RUNNING)));
  EXPECT_TRUE(static_cast<bool>(a.Get(ACTIVE)));
  EXPECT_TRUE(static_cast<bool>(a.Get(INTERRUPTIBLE)));
  // The velocity is in units a second: a path of length 10 takes 50 ms, as the trace tests show.
  EXPECT_EQ(static_cast<int>(a.Get(VELOCITY)), 200);
  EXPECT_EQ(static_cast<int>(a.Get(INTERNAL_TIMING_MODE)), 250);
  // The repeat delay that a traced start reports as 25 milliseconds.
  EXPECT_EQ(Qv_Time(a.Get(MIN_REPEAT_DELAY)).Millisecond_Count(), 25u);
  EXPECT_EQ(Qv_Time(a.Get(DURATION)).Millisecond_Count(), 0u);
  EXPECT_EQ(Qv_Time(a.Get(ELAPSED_TIME)).Millisecond_Count(), 0u);
  EXPECT_EQ(static_cast<int>(a.Get(CURRENT_PHASE)), 0);
  EXPECT_TRUE(Qv_Value_List(a.Get(VALUES)).Is_Empty());
  // These slots hold no value at all before a run, which is different from the 0 that the three
  // slots in the next loop hold.
  for (Qv_Slot_Key key : {VALUE, VALUE_1, VALUE_2}) EXPECT_FALSE(a.Get(key).Has_Value()) << key;
  for (Qv_Slot_Key key : {ANIM_CONSTRAINT, SLOT_TO_ANIMATE, OPERATES_ON}) {
    EXPECT_EQ(static_cast<int>(a.Get(key)), 0) << key;
  }
  // Wrappers are compared by address, so each slot must hold the library's own method object and
  // not merely one that behaves alike.
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(PATH_FUNCTION)), Qv_Linear_Path.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(TIMING_FUNCTION)), Qv_Linear_Timing.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(START_DO_METHOD)), Qv_Animator_Start_Do.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(ANIMATION_METHOD)), Qv_Animator_Animation.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(INTERRUPT_METHOD)), Qv_Animator_Interrupt.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(INTERIM_DO_METHOD)), Qv_Animator_Interim_Do.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(ABORT_DO_METHOD)), Qv_Animator_Abort_Do.Get_Wrapper());
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(a.Get(DO_METHOD)), Qv_Animator_Do.Get_Wrapper());
  const Qv_Object command = a.Get_Slot_Object(COMMAND);
  EXPECT_STREQ(command.Get_Name(), "Qv_Animator_Command");
  EXPECT_TRUE(command.Derives_From(Qv_Command));
}

// An animator gets its own copy of the command part when it is created. Code that renames an
// animator's command or sets methods on it, as Animator_Stage::SetUp does, relies on this: with a
// shared part the change would reach the prototype and other animators.
TEST(Animator_Prototype, EachInstanceHasACommandPartOfItsOwn) {
  Qv_Object first = Qv_Animator.Create();
  Qv_Object second = Qv_Animator.Create();
  const Qv_Object command = first.Get_Slot_Object(COMMAND);
  EXPECT_NE(command, second.Get_Slot_Object(COMMAND));
  EXPECT_NE(command, Qv_Animator.Get_Slot_Object(COMMAND));
  EXPECT_TRUE(command.Derives_From(Qv_Command));
  first.Destroy();
  second.Destroy();
}

}  // namespace
