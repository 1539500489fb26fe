// What the start-up made of the gesture layer: the slot names, the gesture
// interactor prototype with its slots and command part, and the three
// command prototypes.
#include "gestures/gesture_set_up.h"

#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "gestures/gesture_commands.h"
#include "gestures/gesture_interactor.h"
#include "gestures/gesture_slot_keys.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/new_points/new_points_interactor.h"
#include "interactors/core/where_tests.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/lists/point_list.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

std::string Name_Of(Qv_Slot_Key key) {
  const char* name = Qv_Find_Slot_Name(key);
  return name != nullptr ? name : "<none>";
}

// A method value prints as its registered name.
std::string Method_Name(const Qv_Object& object, Qv_Slot_Key key) {
  // Compares through the printed form, so a test needs only the registered name and no access to
  // the method wrapper itself.
  std::ostringstream text;
  text << object.Get(key);
  return text.str();
}

TEST(Gesture_Set_Up, TheSlotKeysCarryTheirNamesAndTheImplementationKeyNone) {
  // The order matters: the loop starts at START_X and steps the key once per name, so INITIAL_SIN
  // must be START_X + 2 and MAX_DIST_TO_MEAN, the last of 22, START_X + 21. A key inserted inside
  // this run shifts the ones after it and fails from that point on.
  const char* names[] = {"START_X",     "START_Y",     "INITIAL_SIN",  "INITIAL_COS",
                         "DX2",         "DY2",         "MAGSQ2",       "END_X",
                         "END_Y",       "MIN_X",       "MAX_X",        "MIN_Y",
                         "MAX_Y",       "TOTAL_LENGTH", "TOTAL_ANGLE", "ABS_ANGLE",
                         "SHARPNESS",   "CLASSIFIER",  "NONAMBIGUITY_PROB", "DIST_TO_MEAN",
                         "MIN_NONAMBIGUITY_PROB", "MAX_DIST_TO_MEAN"};
  Qv_Slot_Key key = START_X;
  for (const char* name : names) {
    // Checks both directions, key to name and name to key, so two keys sharing one name would also
    // show up.
    EXPECT_EQ(Name_Of(key), name);
    EXPECT_EQ(Qv_Find_Slot_Key(name), key);
    ++key;
  }
  // This key is used as a slot on Gesture_Create_Command all the same; it just has no name to be
  // found or printed by.
  EXPECT_EQ(Name_Of(GESTURE_IMPLEMENTATION_COMMAND), "<none>");
}

TEST(Gesture_Set_Up, ThePrototypeIsAnInteractorWithTheGestureMethodsAndSlots) {
  const Qv_Object& inter = Qv_Gesture_Interactor;
  ASSERT_TRUE(inter.Valid());
  EXPECT_STREQ(inter.Get_Name(), "Qv_Gesture_Interactor");
  EXPECT_EQ(inter.Get_Prototype(), Qv_Interactor);
  // The slot holds the wrapper of the where test, so the expected side is wrapped in a Qv_Value to
  // compare like with like.
  EXPECT_EQ(inter.Get(START_WHERE_TEST), Qv_Value(Qv_Inter_In.Get_Wrapper()));
  const std::pair<Qv_Slot_Key, const char*> methods[] = {
      {INTERNAL_INTER_START_METHOD, "Qv_Gesture_Start_Method"},
      {INTERNAL_INTER_ABORT_METHOD, "Qv_Gesture_Abort_Method"},
      {INTERNAL_INTER_OUTSIDE_METHOD, "Qv_Gesture_Outside_Method"},
      {INTERNAL_INTER_BACK_INSIDE_METHOD, "Qv_Gesture_Back_Inside_Method"},
      {INTERNAL_INTER_RUNNING_METHOD, "Qv_Gesture_Running_Method"},
      {INTERNAL_INTER_STOP_METHOD, "Qv_Gesture_Stop_Method"},
      {START_DO_METHOD, "Qv_Gesture_Start_Do"},
      {INTERIM_DO_METHOD, "Qv_Gesture_Interim_Do"},
      {ABORT_DO_METHOD, "Qv_Gesture_Abort_Do"},
      {DO_METHOD, "Qv_Gesture_Do"}};
  // The slot name goes into the failure message because the rows share this one line.
  for (const auto& [key, name] : methods) EXPECT_EQ(Method_Name(inter, key), name) << Name_Of(key);
  // Slots a user fills in, such as CLASSIFIER, and slots for results, such as DIST_TO_MEAN, start
  // out zero on the prototype.
  for (Qv_Slot_Key key : {CLASSIFIER, MIN_NONAMBIGUITY_PROB, MAX_DIST_TO_MEAN, ITEMS,
                          FEEDBACK_OBJECT, START_X, SHARPNESS, NONAMBIGUITY_PROB, DIST_TO_MEAN}) {
    EXPECT_FALSE(inter.Get(key).Is_Nonzero()) << Name_Of(key);
  }
  // Unlike the slots above, this one is read as a point list, and it must be empty before a
  // stroke.
  EXPECT_EQ(Qv_Point_List(inter.Get(POINT_LIST)).Length(), 0);
  EXPECT_TRUE(static_cast<bool>(inter.Get(RUNNING_WHERE_TEST))) << "inherited";

  const Qv_Object command(inter.Get(COMMAND));
  // The command is checked with Derives_From, not Get_Prototype, so it may stand more than one
  // step below Qv_Command_in_Interactor.
  EXPECT_STREQ(command.Get_Name(), "Qv_Command_in_Gesture");
  EXPECT_STREQ(Qv_String(command.Get(LABEL)).Text(), "Gesture");
  EXPECT_TRUE(command.Derives_From(Qv_Command_in_Interactor));
}

TEST(Gesture_Set_Up, TheThreeCommandPrototypesHoldTheirMethodsAndSlots) {
  struct Row {
    // A reference, so the row reads the global prototype itself and not a second handle to it.
    const Qv_Object& prototype;
    const char* name;
    const char* do_method;
  };
  for (const Row& row : {Row{Gesture_Create_Command, "Gesture_Create_Command",
                             "gesture_create_command_do_method"},
                         Row{Gesture_Select_And_Do_Command, "Gesture_Select_And_Do_Command",
                             "gesture_select_and_do"},
                         Row{Gesture_Unrecognized_Command, "Gesture_Unrecognized_Command",
                             "gesture_unrecognized_do"}}) {
    // ASSERT leaves the test at the first prototype that is not valid, since the lines below read
    // its name and slots.
    ASSERT_TRUE(row.prototype.Valid()) << row.name;
    EXPECT_STREQ(row.prototype.Get_Name(), row.name);
    EXPECT_EQ(row.prototype.Get_Prototype(), Qv_Command);
    EXPECT_EQ(Method_Name(row.prototype, DO_METHOD), row.do_method);
  }
  EXPECT_FALSE(static_cast<bool>(Gesture_Create_Command.Get(AS_LINE)));
  EXPECT_FALSE(Gesture_Create_Command.Get(CREATE_NEW_OBJECT_METHOD).Is_Nonzero());
  // The implementation command must be a part of the create command, with that command as its
  // owner, and a direct instance of the object the new-points interactor keeps in
  // IMPLEMENTATION_COMMAND. Checking the slot value alone would not show either link.
  const Qv_Object implementation(Gesture_Create_Command.Get(GESTURE_IMPLEMENTATION_COMMAND));
  EXPECT_TRUE(Gesture_Create_Command.Is_Part_Slot(GESTURE_IMPLEMENTATION_COMMAND));
  EXPECT_EQ(implementation.Get_Prototype(),
            Qv_Object(Qv_New_Points_Interactor.Get(IMPLEMENTATION_COMMAND)));
  EXPECT_EQ(implementation.Get_Owner_Object(), Gesture_Create_Command);
  EXPECT_FALSE(Gesture_Select_And_Do_Command.Get(SELECTION_WIDGET).Is_Nonzero());
  // Only the create command is expected to carry an implementation command; here the slot reads as
  // zero.
  EXPECT_FALSE(Gesture_Select_And_Do_Command.Get(GESTURE_IMPLEMENTATION_COMMAND).Is_Nonzero());
  EXPECT_TRUE(static_cast<bool>(Gesture_Unrecognized_Command.Get(IMPLEMENTATION_PARENT)));
}

}  // namespace
