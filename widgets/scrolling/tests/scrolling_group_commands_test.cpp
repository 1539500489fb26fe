// The scroll commands of the two scrollers: their labels and parent, and
// the undo family that moves the group's offset back and again.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/scrolling/tests/scrolling_scene.h"

namespace {

using quarvel_tests::PrintTo;

// What differs between the two directions, so that one test body can run for both scrollers.
struct Axis {
  const char* label;
  Qv_Slot_Key offset;
  Qv_Object (*scroller)(const Qv_Object& group);
};
const Axis vertical{"Scroll Vertical", Y_OFFSET, scrolling_scene::Vertical_Scroller};
const Axis horizontal{"Scroll Horizontal", X_OFFSET, scrolling_scene::Horizontal_Scroller};

struct Undo_Row {
  const char* name;
  const Axis& axis;
  Qv_Slot_Key method;
  // Expected OLD_VALUE and VALUE of the command, then the group's offset, which the scroller's own
  // VALUE must equal.
  int old_value_after, value_after, offset_after;
};

class Scroll_Command_Undo : public testing::TestWithParam<Undo_Row> {};

// The command scrolled from 40 to 120; the group has since been scrolled
// to 200 by the program.
TEST_P(Scroll_Command_Undo, Moves_The_Offset_And_Keeps_Where_It_Was) {
  const Undo_Row& row = GetParam();
  scrolling_scene::Window_With_Group scene("scroll_undo");
  const Qv_Object scroller = row.axis.scroller(scene.group);
  const Qv_Object command = scroller.Get_Slot_Object(COMMAND);
  // The command methods are called with the command alone, so it must already know the scroller it
  // belongs to.
  ASSERT_EQ(Qv_Object(command.Get(SAVED_OLD_OWNER)), scroller);
  // Fakes a finished scroll without the mouse. OLD_VALUE may not exist before a first scroll,
  // hence the flags.
  command.Set(VALUE, 120).Set(OLD_VALUE, 40, Qv_Set_May_Create | Qv_Set_May_Exist);
  // 200 differs from both command values, so the rows can tell whether OLD_VALUE came from the
  // command or from the current offset.
  scene.group.Set(row.axis.offset, 200);
  widget_scene::Settle();

  Qv_Object_Method(command.Get(row.method))(command);
  widget_scene::Settle();
  EXPECT_EQ(static_cast<int>(command.Get(OLD_VALUE)), row.old_value_after);
  EXPECT_EQ(static_cast<int>(command.Get(VALUE)), row.value_after);
  EXPECT_EQ(static_cast<int>(scene.group.Get(row.axis.offset)), row.offset_after);
  EXPECT_EQ(static_cast<int>(scroller.Get(VALUE)), row.offset_after);
}

// Plain undo and redo exchange the pair, 40 and 120, and ignore the 200. The selective methods
// keep the current 200 as OLD_VALUE, then go to 40 to undo or to 120 to repeat.
const Undo_Row undo_rows[] = {
    {"vertical_undo", vertical, UNDO_METHOD, 120, 40, 40},
    {"vertical_redo", vertical, REDO_METHOD, 120, 40, 40},
    {"vertical_selective_undo", vertical, SELECTIVE_UNDO_METHOD, 200, 40, 40},
    {"vertical_selective_repeat", vertical, SELECTIVE_REPEAT_SAME_METHOD, 200, 120, 120},
    {"horizontal_undo", horizontal, UNDO_METHOD, 120, 40, 40},
    {"horizontal_selective_undo", horizontal, SELECTIVE_UNDO_METHOD, 200, 40, 40},
    {"horizontal_selective_repeat", horizontal, SELECTIVE_REPEAT_SAME_METHOD, 200, 120, 120},
};
INSTANTIATE_TEST_SUITE_P(Undo_Family, Scroll_Command_Undo, testing::ValuesIn(undo_rows), quarvel_tests::Row_Name{});

TEST(Scroll_Command, Is_Labelled_By_Direction_And_Records_Only_Under_A_Group_Command) {
  scrolling_scene::Window_With_Group scene("scroll_command");
  for (const Axis* axis : {&vertical, &horizontal}) {
    const Qv_Object command = axis->scroller(scene.group).Get_Slot_Object(COMMAND);
    EXPECT_STREQ(Qv_String(command.Get(LABEL)).Text(), axis->label);
    EXPECT_EQ(static_cast<int>(command.Get(INTERNAL_IMPLEMENTATION_CHILD)), -2);
    EXPECT_EQ(static_cast<int>(command.Get(IMPLEMENTATION_PARENT)), -1);
    scene.group.Set(COMMAND, 0);
    EXPECT_EQ(static_cast<int>(command.Get(IMPLEMENTATION_PARENT)), 0);
    // Both scrollers share this group, so the second pass must start from -1 again.
    scene.group.Set(COMMAND, -1);
  }
  // Without a group the command has no parent to record under either.
  const Qv_Object loose = scrolling_scene::Vertical_Scroller(Qv_Scrolling_Group).Create();
  // An instance made from the prototype's scroller and not added anywhere has no group to ask, and
  // the parent formula then gives -1.
  EXPECT_EQ(static_cast<int>(loose.Get_Slot_Object(COMMAND).Get(IMPLEMENTATION_PARENT)), -1);
  loose.Get_Slot_Object(COMMAND).Set(SAVED_OLD_OWNER, loose);
  Qv_Object_Method(loose.Get_Slot_Object(COMMAND).Get(UNDO_METHOD))(loose.Get_Slot_Object(COMMAND));
  // 50 is the command's VALUE before any scroll. Without a group to move, undo leaves it as it
  // was.
  EXPECT_EQ(static_cast<int>(loose.Get_Slot_Object(COMMAND).Get(VALUE)), 50);
  Qv_Object(loose).Destroy();
}

}  // namespace
