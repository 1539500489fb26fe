// The cycle-value command: labels by index, "**ERROR**" outside the list,
// the index wrapping, and undo, redo, selective undo and repeat following
// the source command.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/values/shared_string.h"
#include "widgets/commands/cycle_value_command.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using quarvel_tests::PrintTo;

std::string Label(const Qv_Object& command) {
  const Qv_Value& label = command.Get(LABEL);
  return label.Type() == Qv_STRING_ID ? Qv_String(label).Text() : "<none>";
}

Qv_Value_List Labels(const std::vector<const char*>& texts) {
  Qv_Value_List labels;
  for (const char* text : texts) labels.Add(Qv_Value(Qv_String(text)), true, false);
  return labels;
}

struct Cycle_Row {
  const char* name;
  std::vector<const char*> labels;
  int first_index;  // set by the application before the label is shown
  const char* first_label;
  std::vector<const char*> after_each_run;
};

class Cycle_Value : public ::testing::TestWithParam<Cycle_Row> {};

TEST_P(Cycle_Value, Shows_The_Label_At_The_Index_After_Each_Run) {
  const Cycle_Row& row = GetParam();
  Qv_Object command = Qv_Cycle_Value_Command.Create();
  command.Set(LABEL_LIST, Labels(row.labels));
  command.Set(VALUE, row.first_index);
  EXPECT_EQ(Label(command), row.first_label);
  const Qv_Object_Method run(command.Get(DO_METHOD));
  for (const char* expected : row.after_each_run) {
    run(command);
    EXPECT_EQ(Label(command), expected);
  }
  command.Destroy();
}

const Cycle_Row cycle_rows[] = {
    {"On_Off", {"On", "Off"}, 0, "On", {"Off", "On", "Off"}},
    {"Empty_List", {}, 0, "**ERROR**", {"**ERROR**"}},
    {"Starting_At_The_Last_Label", {"A", "B", "C"}, 2, "C", {"A", "B"}},
    {"Starting_Before_The_List", {"A", "B", "C"}, -1, "**ERROR**", {"A", "B"}},
    {"Starting_Beyond_The_List_Wraps_Instead_Of_Sticking", {"A", "B", "C"}, 7, "**ERROR**", {"A", "B"}},
};
INSTANTIATE_TEST_SUITE_P(Lists, Cycle_Value, ::testing::ValuesIn(cycle_rows), quarvel_tests::Row_Name());

// The command runs as a menu item would run it: a button writes its own
// value into its command's VALUE before the command's do-method runs.
TEST(Cycle_Value_Undo, Undo_Redo_Selective_Undo_And_Repeat_Move_The_Source_Command) {
  Editing_Canvas canvas("cycle_undo");
  Qv_Object command = Qv_Cycle_Value_Command.Create();
  command.Set(LABEL_LIST, Labels({"A", "B", "C"}));
  widget_scene::Settle();
  canvas.Run(command);
  ASSERT_EQ(Label(command), "B");
  canvas.Run(command);
  ASSERT_EQ(Label(command), "C");
  canvas.Undo();
  EXPECT_EQ(Label(command), "B");
  canvas.Redo();
  EXPECT_EQ(Label(command), "C");
  // The selective ones run on a copy of the recorded run, whose source is
  // that recorded run: it follows, and the copy records where it came from.
  const Qv_Object first_run = canvas.Entry(1);
  canvas.Selective(SELECTIVE_UNDO_METHOD, first_run);
  EXPECT_EQ(static_cast<int>(first_run.Get(VALUE)), 0);
  EXPECT_EQ(static_cast<int>(canvas.Entry(0).Get(VALUE)), 0);
  EXPECT_EQ(static_cast<int>(canvas.Entry(0).Get(OLD_VALUE)), 1);
  canvas.Selective(SELECTIVE_REPEAT_SAME_METHOD, first_run);
  EXPECT_EQ(static_cast<int>(first_run.Get(VALUE)), 0);
  EXPECT_EQ(static_cast<int>(canvas.Entry(0).Get(OLD_VALUE)), 0);
  EXPECT_EQ(Label(command), "C");
  command.Destroy();
}

}  // namespace

namespace {

// Where the command is held: directly by a button, or as the item of a
// button panel (as in a menu). Either widget records its own value in the
// command it holds, which must not reset the command's index.
struct Holder_Row {
  const char* name;
  bool in_panel;
};

class Cycle_Value_Held : public ::testing::TestWithParam<Holder_Row> {};

TEST_P(Cycle_Value_Held, Cycles_With_Each_Click_And_Undoes_Back) {
  Editing_Canvas canvas("cycle_held");
  Qv_Object command;
  Qv_Object clicked;
  if (GetParam().in_panel) {
    command = Qv_Cycle_Value_Command.Create();
    Qv_Value_List items;
    items.Add(Qv_Value(command), true, false);
    Qv_Object panel = Qv_Button_Panel.Create();
    panel.Set(LEFT, 10).Set(TOP, 215).Set(ITEMS, items);
    canvas.window.Add_Part(panel);
    widget_scene::Settle();
    clicked = panel;  // its only item fills it
  } else {
    command = canvas.Attach(Qv_Cycle_Value_Command);
    clicked = command.Get_Slot_Object(SAVED_OLD_OWNER);
  }
  command.Set(LABEL_LIST, Labels({"On", "Off"}));
  widget_scene::Settle();
  std::vector<std::string> labels{Label(command)};
  for (int click = 0; click < 3; ++click) {
    canvas.Click(clicked);
    widget_scene::Settle();
    labels.push_back(Label(command));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"On", "Off", "On", "Off"}));
  EXPECT_EQ(static_cast<int>(command.Get(VALUE)), 1);
  canvas.Undo();
  EXPECT_EQ(Label(command), "On");
  canvas.Redo();
  EXPECT_EQ(Label(command), "Off");
}

INSTANTIATE_TEST_SUITE_P(Holders, Cycle_Value_Held,
                         ::testing::Values(Holder_Row{"button", false}, Holder_Row{"panel_item", true}),
                         quarvel_tests::Row_Name());

}  // namespace
