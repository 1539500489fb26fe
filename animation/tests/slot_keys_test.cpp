/*
 * Pins the animator's slot keys to their numbers and registered names. Each table row becomes a
 * test of its own that looks the key up in both directions, number to name and name to number, so
 * a shifted number or a changed name shows up under that key. USE_FADING is missing from the table
 * because it has no registered name, and a separate test covers it. The last test registers the
 * names again and expects the program to stop.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "animation/animator_slot_keys.h"
#include "interactors/interactor_slot_keys.h"
#include "values_objects/slot_key.h"

namespace {

struct Named_Key {
  Qv_Slot_Key key;
  const char* name;
};

class Animator_Slot_Key : public ::testing::TestWithParam<Named_Key> {};

TEST_P(Animator_Slot_Key, IsRegisteredUnderItsName) {
  const Named_Key& expected = GetParam();
  // A key without a name ends the test here, and the failure prints its number.
  ASSERT_NE(Qv_Find_Slot_Name(expected.key), nullptr) << expected.key;
  EXPECT_STREQ(Qv_Find_Slot_Name(expected.key), expected.name);
  EXPECT_EQ(Qv_Find_Slot_Key(expected.name), expected.key);
}

std::string Key_Test_Name(const ::testing::TestParamInfo<Named_Key>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    // GoogleTest allows only letters, digits and underscores in a parameter's test name, so the
    // tildes are dropped: "~RUNNING~" with key 245 becomes "RUNNING_245".
    if (*c != '~') name += *c;
  }
  // The number keeps the test names unique even if two slot names differ only in their tildes.
  return name + "_" + std::to_string(info.param.key);
}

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
  // A death test runs its statement in a child process, so the stop doesn't end the test run
  // itself. The message is matched as a regular expression, hence the escaped full stop.
  EXPECT_DEATH(Qv_Register_Animator_Slot_Names(),
               "Slot Name, ANIM_UPDATE_METHOD, has been overwritten\\.");
}

}  // namespace
