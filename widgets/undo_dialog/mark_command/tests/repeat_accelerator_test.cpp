// The key a recorded command was marked with, typed in the canvas window:
// the window's undo handler repeats the command on the same objects or on
// the current selection, records the repeat, and beeps when it refuses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/commands/selective_undo.h"
#include "tests/support/row_names.h"
#include "widgets/undo_dialog/mark_command/tests/mark_scene.h"

namespace {

using mark_scene::Mark_Scene;
using mark_scene::Text_Of;
using quarvel_tests::PrintTo;

// Types the key in the canvas window, which has the keyboard after a click.
void Type_In_Canvas(const Mark_Scene& scene, int key) {
  Qv_Windows_Test::Move_Pointer_In(scene.Host(), 250, 150);
  Qv_Windows_Test::Tap(key);
  widget_scene::Deliver_Queued_Input();
}

std::string Newest_Label(const Mark_Scene& scene) {
  const Qv_Object newest = scene.Entry(0);
  const Qv_Value short_label = newest.Get(SHORT_LABEL, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  return Text_Of(short_label.Is_Nonzero() ? short_label : newest.Get(LABEL));
}

struct Repeat_Row {
  const char* name;
  bool on_selection;
  const char* parts;     // after the key
  int copy_left, copy_top;  // the new copy
};

class Marked_Key : public ::testing::TestWithParam<Repeat_Row> {};

TEST_P(Marked_Key, Repeats_The_Command_Through_The_Handler_And_Records_The_Repeat) {
  const Repeat_Row& row = GetParam();
  Mark_Scene scene("repeat_key");
  scene.Duplicate("a");
  ASSERT_EQ(scene.Parts(), "abcd*");
  scene.Mark(1, mark_scene::F5, row.on_selection);
  const Qv_Object repeat = qv_repeat_command_of(scene.Recorded(1));
  ASSERT_TRUE(repeat.Valid());
  EXPECT_EQ(Text_Of(repeat.Get(LABEL)).rfind("Repeat ", 0), 0u) << Text_Of(repeat.Get(LABEL));

  scene.Click_At(90, 40);
  ASSERT_EQ(scene.Selected(), "b");
  const int history = scene.History_Length();
  const int beeps = Qv_Windows_Test::Beeps();
  Type_In_Canvas(scene, mark_scene::F5);
  EXPECT_EQ(scene.Parts(), row.parts);
  EXPECT_EQ(scene.History_Length(), history + 1);
  EXPECT_EQ(Newest_Label(scene).rfind("Repeat ", 0), 0u) << Newest_Label(scene);
  // The repeat recorded a copy of its own, which is not marked.
  EXPECT_FALSE(qv_mark_key_of(scene.Entry(0)).Is_Nonzero());
  EXPECT_FALSE(qv_repeat_command_of(scene.Entry(0)).Valid());
  EXPECT_EQ(qv_repeat_command_of(scene.Recorded(1)), repeat);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps);
  const std::vector<Qv_Object> parts = editing_scene::Objects_Of(scene.group.Get(GRAPHICAL_PARTS));
  EXPECT_EQ(editing_scene::Left(parts.back()), row.copy_left);
  EXPECT_EQ(editing_scene::Top(parts.back()), row.copy_top);

  // The repeat is undone like any other command.
  scene.Undo();
  EXPECT_EQ(scene.Parts(), "abcd*");
}

// Box a is at (20, 20), box b at (80, 30); a duplicate sits 10 to the right
// and below.
INSTANTIATE_TEST_SUITE_P(Marks, Marked_Key,
                         ::testing::Values(Repeat_Row{"on_the_same_objects", false, "abcd**", 30, 30},
                                           Repeat_Row{"on_the_current_selection", true, "abcd**", 90, 40}),
                         quarvel_tests::Row_Name());

// The handler's test that refuses, put in place of its own.
enum class Refusing_Test { Same_Allowed_False, Same_Allowed_Missing, New_Allowed_False };

struct Refusal_Row {
  const char* name;
  bool on_selection;
  Refusing_Test test;
};

class Refused_Repeat : public ::testing::TestWithParam<Refusal_Row> {};

TEST_P(Refused_Repeat, Beeps_And_Changes_Nothing) {
  const Refusal_Row& row = GetParam();
  Mark_Scene scene("refused_repeat");
  scene.Duplicate("a");
  scene.Mark(1, mark_scene::F5, row.on_selection);
  switch (row.test) {
    case Refusing_Test::Same_Allowed_False:
      scene.handler.Set(SELECTIVE_REPEAT_SAME_ALLOWED, Qv_Selective_Allowed_Return_False.Get_Wrapper());
      break;
    case Refusing_Test::Same_Allowed_Missing: scene.handler.Set(SELECTIVE_REPEAT_SAME_ALLOWED, 0); break;
    case Refusing_Test::New_Allowed_False:
      scene.handler.Set(SELECTIVE_REPEAT_NEW_ALLOWED, Qv_Selective_New_Allowed_Return_False.Get_Wrapper());
      break;
  }
  scene.Click_At(90, 40);
  const int history = scene.History_Length();
  const int beeps = Qv_Windows_Test::Beeps();
  Type_In_Canvas(scene, mark_scene::F5);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(scene.Parts(), "abcd*");
  EXPECT_EQ(scene.History_Length(), history);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, Refused_Repeat,
    ::testing::Values(Refusal_Row{"same_objects_not_allowed", false, Refusing_Test::Same_Allowed_False},
                      Refusal_Row{"handler_without_the_test", false, Refusing_Test::Same_Allowed_Missing},
                      Refusal_Row{"selection_not_allowed", true, Refusing_Test::New_Allowed_False}),
    quarvel_tests::Row_Name());

// A selective repeat records a copy of the marked command, slots and all.
TEST(Repeat_Of_A_Marked_Command, Is_Recorded_Unmarked_And_Unmarking_It_Leaves_The_Mark_Alone) {
  Mark_Scene scene("repeat_copy_unmarked");
  scene.Duplicate("a");
  scene.Mark(1, mark_scene::F5);
  scene.Click_At(90, 40);
  Type_In_Canvas(scene, mark_scene::F5);
  // The repeat is the newest command.
  const int copy = scene.History_Length();
  ASSERT_EQ(Newest_Label(scene).rfind("Repeat ", 0), 0u);
  EXPECT_EQ(scene.Entry_Label(copy).find("*("), std::string::npos) << scene.Entry_Label(copy);
  EXPECT_EQ(scene.Entry_Label(1).rfind("1*(F5). ", 0), 0u) << scene.Entry_Label(1);

  // The Mark Command dialog shows the copy without a key; Remove on it
  // leaves the marked command and its key as they were.
  scene.Choose(copy);
  std::string key_text = "?";
  scene.Mark_With([&](mark_scene::User& user) {
    user.Then([&] { key_text = scene.Key_Text(); }).Then([&] { scene.Press(mark_scene::Remove); });
  });
  EXPECT_EQ(key_text, "");
  EXPECT_TRUE(qv_repeat_command_of(scene.Recorded(1)).Valid());
  scene.Click_At(90, 40);
  const int history = scene.History_Length();
  Type_In_Canvas(scene, mark_scene::F5);
  EXPECT_EQ(scene.History_Length(), history + 1);

  // Marking the copy with the marked command's key is a conflict.
  const int beeps = Qv_Windows_Test::Beeps();
  scene.Mark_With([&](mark_scene::User& user) {
    scene.Type_Key(user, mark_scene::F5).Then([&] { scene.Press(mark_scene::OK); });
    user.Then([] { dialog_scene::Click_On(dialog_scene::Alert_Ok_Button(dialog_scene::Front_Modal_Window())); })
        .Then([&] { scene.Press(mark_scene::Cancel); });
  });
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_FALSE(qv_repeat_command_of(scene.Recorded(copy)).Valid());
}

TEST(Marked_Key_Removed, Does_Nothing_Once_The_Command_Is_Unmarked) {
  Mark_Scene scene("unmarked_key");
  scene.Duplicate("a");
  scene.Mark(1, mark_scene::F5);
  scene.Choose(1);
  scene.Mark_With([&](mark_scene::User& user) { user.Then([&] { scene.Press(mark_scene::Remove); }); });
  scene.Click_At(90, 40);
  const int history = scene.History_Length();
  const int beeps = Qv_Windows_Test::Beeps();
  Type_In_Canvas(scene, mark_scene::F5);
  EXPECT_EQ(scene.Parts(), "abcd*");
  EXPECT_EQ(scene.History_Length(), history);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps);
}

TEST(Marked_Key_Of_A_Destroyed_Command, Beeps_Instead_Of_Asking_About_It) {
  Mark_Scene scene("destroyed_marked");
  scene.Duplicate("a");
  scene.Mark(1, mark_scene::F5);
  const Qv_Object repeat = qv_repeat_command_of(scene.Recorded(1));
  // The history lets go of the command, as a bounded history does with its oldest.
  Qv_Object gone = scene.Recorded(1);
  scene.handler.Set(COMMAND, Qv_Value_List());
  gone.Destroy();
  widget_scene::Settle();
  scene.Click_At(90, 40);
  const int beeps = Qv_Windows_Test::Beeps();
  Type_In_Canvas(scene, mark_scene::F5);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(scene.Parts(), "abcd*");
  EXPECT_TRUE(repeat.Valid());
}

}  // namespace
