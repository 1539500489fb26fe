// The set-property command through the undo handler: values restored per
// object, groups made by the group command expanded recursively, an empty
// selection recorded nowhere, and the method-type check.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/groups/aggregates.h"
#include "graphics/groups/resize_parts_group.h"
#include "tests/support/row_names.h"
#include "widgets/commands/set_property_command.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using editing_scene::Step;
using quarvel_tests::PrintTo;

// Lets Set work whether or not the object already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// R, G or B for the box's fill, '?' for anything else.
char Fill_Letter(const Qv_Object& object) {
  const Qv_Value& fill = object.Get(FILL_STYLE);
  if (fill == Qv_Value(Qv_Red)) return 'R';
  if (fill == Qv_Value(Qv_Green)) return 'G';
  if (fill == Qv_Value(Qv_Blue)) return 'B';
  return '?';
}

// A palette holding a blue swatch as its VALUE, and a set-property command
// held by it acting on the canvas.
struct Property_Canvas : Editing_Canvas {
  // The command finds its value along a chain: SAVED_OLD_OWNER gives the palette, the palette's
  // VALUE gives the swatch, and the swatch's FILL_STYLE gives blue. The command is linked to the
  // palette by that slot alone and is not its part, so each of the three objects has to be
  // destroyed separately.
  explicit Property_Canvas(const char* name) : Editing_Canvas(name) {
    swatch = Qv_Rectangle.Create();
    swatch.Set(FILL_STYLE, Qv_Blue);
    palette = Qv_Rectangle.Create();
    palette.Set(VALUE, swatch, create_or_set);
    command = Qv_Graphics_Set_Property_Command.Create();
    command.Set(SELECTION_WIDGET, widget).Set(SAVED_OLD_OWNER, palette, create_or_set);
  }
  // Users go before what they use: command, palette, swatch. This body runs before the base
  // class's destructor, so the canvas still exists meanwhile.
  ~Property_Canvas() {
    command.Destroy();
    palette.Destroy();
    swatch.Destroy();
  }
  // One letter for each box in the order of the boxes array, whatever their stacking.
  std::string Fills() const {
    std::string text;
    for (const Qv_Object& box : boxes) text += Fill_Letter(box);
    return text;
  }
  Qv_Object swatch, palette, command;
};

struct Property_Step {
  Step step;
  const char* fills;
  int history;
};

struct Property_Row {
  const char* name;
  // One letter for each box, read by index, so it must be as long as the boxes array. Letters
  // other than G and B give red.
  const char* first_fills;
  const char* selection;
  // A selective undo is itself recorded: "BRBR" goes back to "RRGR" while the history grows from 1
  // to 2, and a plain undo then takes back that undo, giving "BRBR" and 1 again. With nothing
  // selected the command leaves the history at 0.
  std::vector<Property_Step> steps;
};

class Set_Property : public ::testing::TestWithParam<Property_Row> {};

TEST_P(Set_Property, Each_Step_Leaves_The_Fills_And_History_As_Listed) {
  const Property_Row& row = GetParam();
  Property_Canvas canvas("set_property");
  for (std::size_t i = 0; i < canvas.boxes.size(); ++i) {
    const char letter = row.first_fills[i];
    canvas.boxes[i].Set(FILL_STYLE, letter == 'G' ? Qv_Green : letter == 'B' ? Qv_Blue : Qv_Red);
  }
  canvas.Select(row.selection);
  int index = 0;
  for (const Property_Step& expected : row.steps) {
    editing_scene::Perform(canvas, canvas.command, expected.step);
    // The trace lasts to the end of this pass of the loop, so a failure in the checks below names
    // its step.
    SCOPED_TRACE("step " + std::to_string(index++));
    EXPECT_EQ(canvas.Fills(), expected.fills);
    EXPECT_EQ(canvas.History_Length(), expected.history);
    // Two readings of the selection, the canvas's own and the widget's VALUE, must agree after
    // each step.
    EXPECT_EQ(canvas.Selected(), canvas.Letters(canvas.widget.Get(VALUE)));
  }
}

const Property_Row property_rows[] = {
    {"Undo_Restores_Each_Objects_Own_Value",
     "RGRG",
     "bcd",
     {{Step::Do, "RBBB", 1}, {Step::Undo, "RGRG", 0}, {Step::Redo, "RBBB", 1}, {Step::Undo, "RGRG", 0}}},
    {"Selective_Undo_And_Its_Undo",
     "RRGR",
     "ac",
     {{Step::Do, "BRBR", 1}, {Step::Selective_Undo, "RRGR", 2}, {Step::Undo, "BRBR", 1}}},
    {"Repeat_On_New_Changes_The_New_Selection_And_Undo_Restores_It",
     "RGRR",
     "a",
     {{Step::Do, "BGRR", 1}, {Step::Repeat_On_B, "BBRR", 2}, {Step::Undo, "BGRR", 1}}},
    {"An_Empty_Selection_Changes_Nothing_And_Is_Not_Recorded", "RGRR", "", {{Step::Do, "RGRR", 0}}},
};
INSTANTIATE_TEST_SUITE_P(Runs, Set_Property, ::testing::ValuesIn(property_rows), quarvel_tests::Row_Name());

// Box a goes from red to blue, is made green by hand, and the repeat turns it blue again. Undoing
// the repeat must give green, the value found when it ran, and not the red saved by the first run.
TEST(Set_Property_Repeat, Applies_The_Value_Again_And_Its_Undo_Gives_Back_What_Was_Found) {
  Property_Canvas canvas("set_property_repeat");
  canvas.Select("a");
  canvas.Run(canvas.command);
  canvas.boxes[0].Set(FILL_STYLE, Qv_Green);
  canvas.Selective(SELECTIVE_REPEAT_SAME_METHOD, canvas.Entry(0));
  EXPECT_EQ(canvas.Fills(), "BRRR");
  canvas.Undo();
  EXPECT_EQ(canvas.Fills(), "GRRR");
}

TEST(Set_Property_Groups, A_Created_Group_Is_Not_Changed_But_Its_Parts_Are_Through_Nested_Ones) {
  Property_Canvas canvas("set_property_groups");
  // Builds by hand what the group command would leave: a group with the created mark. Its own red
  // fill lets the test see whether the command wrongly paints the group itself.
  const auto created_group = [](const Qv_Object& owner) {
    Qv_Object group = Qv_Group.Create();
    group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 100).Set(HEIGHT, 100).Set(FILL_STYLE, Qv_Red, create_or_set);
    group.Set(INTERNAL_CREATED_GROUP, true, create_or_set);
    owner.Add_Part(group);
    return group;
  };
  const Qv_Object outer = created_group(canvas.group);
  const Qv_Object inner = created_group(outer);
  const Qv_Object in_outer = Editing_Canvas::Box_In(outer, 1, 1, 5, 5);
  const Qv_Object in_inner = Editing_Canvas::Box_In(inner, 2, 2, 5, 5);
  // The selection is set directly because outer is not one of the lettered boxes.
  canvas.widget.Set(VALUE, editing_scene::List_Of({outer, canvas.boxes[0]}));
  canvas.Run(canvas.command);
  const auto fills = [](const std::vector<Qv_Object>& objects) {
    std::string text;
    for (const Qv_Object& object : objects) text += Fill_Letter(object);
    return text;
  };
  EXPECT_EQ(fills({outer, inner, in_outer, in_inner, canvas.boxes[0]}), "RRBBB");
  // Groups give way to their parts, which come after the objects already listed: outer and a
  // become a, inner and in_outer, and then a, in_outer and in_inner. The groups themselves are not
  // recorded, so undo touches only what was changed.
  EXPECT_EQ(editing_scene::Objects_Of(canvas.command.Get(OBJECT_MODIFIED)),
            (std::vector<Qv_Object>{canvas.boxes[0], in_outer, in_inner}));
  canvas.Undo();
  EXPECT_EQ(fills({in_outer, in_inner, canvas.boxes[0]}), "RRR");
}

// The setter slot gets the wrapper of a getter. The two method types differ, and the type check
// has to stop the program before the wrong signature is called.
TEST(Set_Property_Death, A_Method_Of_Another_Type_Stops_With_The_Method_Type_Message) {
  EXPECT_DEATH(
      {
        Property_Canvas canvas("set_property_wrong_method");
        canvas.command.Set(SET_OBJECT_VALUE_METHOD, &default_get_object_value_method);
        canvas.Select("a");
        canvas.Run(canvas.command);
      },
      "Tried to assign a Qv_Set_Object_Property_Value_Method method with a non "
      "Qv_Set_Object_Property_Value_Method wrapper");
}

// The fill is read from the object in the palette's VALUE, so a plain number there leaves nothing
// to read it from.
TEST(Set_Property_Death, A_Palette_Whose_Value_Is_No_Object_Stops) {
  EXPECT_DEATH(
      {
        Property_Canvas canvas("set_property_no_swatch");
        canvas.palette.Set(VALUE, 3);
        canvas.Select("a");
        canvas.Run(canvas.command);
      },
      "Widget's value is not an object");
}

}  // namespace
