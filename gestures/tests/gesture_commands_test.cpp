// The gesture commands done by strokes through the host queue: the create
// command (a box or a line, undo, redo and repeat, its implementation command
// linked once, nothing made without a create method), the select command (the
// overlap rule, a selection widget found on the command or the interactor,
// an empty selection aborting the stroke) and the unrecognised command.
#include "gestures/gesture_commands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gestures/tests/classifier_test_support.h"
#include "gestures/tests/gesture_scene.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/placement/inter_location.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_types.h"
#include "interactors/tests/interactor_test_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "tests/support/row_names.h"

namespace {

using gesture_tests::Gesture_Scene;
using gesture_tests::Points;
using gesture_tests::Straight;
using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::Ends_Of;
using quarvel_tests::PrintTo;
using quarvel_tests::Row_Name;

// Lets one Set call serve whether or not the object already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The objects the test create method made, in order.
std::vector<Qv_Object> made;

// Makes a rectangle, or a line for a line location, in the location's
// reference object.
Qv_Object Create_Shape(Qv_Object, const Qv_Inter_Location& location, Qv_Object) {
  // Get_Location fills these in. The four numbers are left, top, width and height for a box but
  // the two end points for a line, so as_line has to be looked at before they are used.
  bool as_line = false;
  Qv_Object reference;
  int a = 0, b = 0, c = 0, d = 0;
  location.Get_Location(as_line, reference, a, b, c, d);
  Qv_Object shape;
  if (as_line) {
    shape = Qv_Line.Create();
    shape.Set(X1, a).Set(Y1, b).Set(X2, c).Set(Y2, d);
  } else {
    shape = Qv_Rectangle.Create();
    shape.Set(LEFT, a).Set(TOP, b).Set(WIDTH, c).Set(HEIGHT, d);
  }
  // The location is given in the reference object's coordinates, so the shape has to become a part
  // of that object to appear where the stroke was.
  reference.Add_Part(shape);
  made.push_back(shape);
  return shape;
}
// Tests store the address of this wrapper in a command's slot, so it lives at namespace scope and
// outlasts each of them.
const Qv_Registered_Method<Qv_Create_New_Object_Method_Type> create_shape_wrapper(
    Create_Shape, "test_gesture_create_shape");

// Every stroke is named "chosen", and the command under test is the one item.
class Gesture_Command : public Gesture_Scene {
 protected:
  void SetUp() override {
    Gesture_Scene::SetUp();
    // The list is global and would otherwise still hold objects from the test before.
    made.clear();
    // With a single class that is not for dots, every stroke of more than one kept point gets this
    // name, whatever its shape.
    interactor.Set(CLASSIFIER, Qv_Value(Constant_Classifier({{"chosen", false, 0}})));
  }
  void TearDown() override {
    // A test that never called Use has no command to destroy.
    if (command.Valid()) command.Destroy();
    made.clear();
    Gesture_Scene::TearDown();
  }
  void Use(const Qv_Object& prototype) {
    // An instance is made so that the slots set by a test do not change the shared prototype.
    command = prototype.Create();
    // The label has to equal the classifier's one class name, or the stroke would not choose this
    // command.
    command.Set(LABEL, "chosen");
    Qv_Value_List items;
    items.Add(Qv_Value(command));
    interactor.Set(ITEMS, items);
    Qv_Update_Display();
  }
  Qv_Object Implementation() const {
    return Qv_Object(command.Get(GESTURE_IMPLEMENTATION_COMMAND));
  }
  int Parts_Of_Group() const { return Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Length(); }

  Qv_Object command;
};

// A stroke whose box is (10, 10) to (50, 30) in the group, starting at its
// top left and ending at its bottom right.
const Points box_stroke = [] {
  // Strokes are given in window coordinates and the group lies at (20, 30): (30, 40) becomes (10,
  // 10) and (70, 60) becomes (50, 30). The second part starts one step below the corner, so the
  // corner is not sent twice.
  Points points = Straight(30, 40, 70, 40, 4);
  for (const auto& point : Straight(70, 50, 70, 60, 1)) points.push_back(point);
  return points;
}();

// --- the create command --------------------------------------------------------

TEST_F(Gesture_Command, CreateMakesTheBoxWhichUndoAndRedoTakeOutAndPutBack) {
  Use(Gesture_Create_Command);
  command.Set(CREATE_NEW_OBJECT_METHOD, &create_shape_wrapper);
  Stroke(box_stroke);
  ASSERT_EQ(made.size(), 1u);
  const Qv_Object rectangle = made[0];
  // Left, top, width and height: the box from (10, 10) to (50, 30) is 40 wide and 20 high.
  EXPECT_EQ(Box_Of(rectangle), (Box{10, 10, 40, 20}));
  EXPECT_EQ(rectangle.Get_Owner_Object(), group);
  EXPECT_EQ(Qv_Object(command.Get(VALUE)), rectangle);
  EXPECT_EQ(Qv_Object(Implementation().Get(OBJECT_MODIFIED)), rectangle);
  ASSERT_EQ(History_Length(), 1);
  EXPECT_STREQ(Qv_String(Newest_Entry().Get(LABEL)).Text(), "Create");

  Undo();
  // Undo takes the object out of its group but does not destroy it, so redo can put the same one
  // back. That is why the create method has still run only once at the end.
  EXPECT_FALSE(rectangle.Get_Owner_Object().Valid());
  Redo();
  EXPECT_EQ(rectangle.Get_Owner_Object(), group);
  EXPECT_EQ(made.size(), 1u);
}

TEST_F(Gesture_Command, CreateAsALineJoinsTheStrokesStartAndEnd) {
  Use(Gesture_Create_Command);
  command.Set(CREATE_NEW_OBJECT_METHOD, &create_shape_wrapper).Set(AS_LINE, true);
  Stroke(box_stroke);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0].Derives_From(Qv_Line));
  // For a line the four numbers are its two end points, so 50 and 30 are coordinates here and not
  // a size.
  EXPECT_EQ(Ends_Of(made[0]), (Box{10, 10, 50, 30}));
  EXPECT_TRUE(static_cast<bool>(Implementation().Get(AS_LINE)));
}

TEST_F(Gesture_Command, CreateRunTwiceLinksItsImplementationCommandOnce) {
  Use(Gesture_Create_Command);
  command.Set(CREATE_NEW_OBJECT_METHOD, &create_shape_wrapper);
  Stroke(box_stroke);
  // In the group this runs from (80, 70) to (140, 100), hence the box of 60 by 30 below.
  Stroke(Straight(100, 100, 160, 130, 6));
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(Box_Of(made[1]), (Box{80, 70, 60, 30}));
  EXPECT_EQ(Qv_Object(command.Get(IMPLEMENTATION_PARENT)), Implementation());
  // The implementation command is the end of the chain. An empty parent here shows that the second
  // run did not hang a further link behind it.
  EXPECT_FALSE(Implementation().Get(IMPLEMENTATION_PARENT).Is_Nonzero());
  EXPECT_EQ(History_Length(), 2);
  Undo();
  // Each run has its own history entry, so one undo takes out the second object and leaves the
  // first in the group.
  EXPECT_FALSE(made[1].Get_Owner_Object().Valid());
  EXPECT_EQ(made[0].Get_Owner_Object(), group);
}

// A repeat of the creation makes another object at the stroke's box through
// the create command's method.
TEST_F(Gesture_Command, CreateRepeatMakesAnotherBoxThroughTheCommandsMethod) {
  Use(Gesture_Create_Command);
  command.Set(CREATE_NEW_OBJECT_METHOD, &create_shape_wrapper);
  Stroke(box_stroke);
  ASSERT_EQ(History_Length(), 1);
  // The method is read from the handler's slot and called with the history entry to repeat.
  const Qv_Handler_Selective_Undo_Method repeat(handler.Get(SELECTIVE_REPEAT_SAME_METHOD));
  repeat(handler, Newest_Entry());
  ASSERT_EQ(made.size(), 2u);
  // Unlike redo, a repeat calls the create method again and yields a new object with the same box.
  EXPECT_NE(made[1], made[0]);
  EXPECT_EQ(Box_Of(made[1]), (Box{10, 10, 40, 20}));
  EXPECT_EQ(made[1].Get_Owner_Object(), group);
}

TEST_F(Gesture_Command, CreateWithoutAMethodMakesNothingAndItsRepeatNothingEither) {
  Use(Gesture_Create_Command);
  // Counted beforehand, because the group may already hold other parts.
  const int parts = Parts_Of_Group();
  Stroke(box_stroke);
  EXPECT_EQ(Parts_Of_Group(), parts);
  EXPECT_EQ(static_cast<int>(Implementation().Get(START_OBJECT)), 0) << "not a copy of the root";
  // The command is recorded even though it made nothing, so undo and repeat have to cope with an
  // entry that has no object.
  ASSERT_EQ(History_Length(), 1);
  const Qv_Object entry = Newest_Entry();
  EXPECT_EQ(static_cast<int>(entry.Get(START_OBJECT)), 0);

  const Qv_Handler_Selective_Undo_Method repeat(handler.Get(SELECTIVE_REPEAT_SAME_METHOD));
  repeat(handler, entry);
  EXPECT_EQ(Parts_Of_Group(), parts);
  EXPECT_TRUE(made.empty());
}

// --- the select command ----------------------------------------------------------

struct Overlap_Case {
  const char* name;
  Box object;  // in the group, against the stroke's box (60, 40) to (120, 90)
  bool selected;
};

class Gesture_Select : public Gesture_Command,
                       public ::testing::WithParamInterface<Overlap_Case> {
 protected:
  void SetUp() override {
    Gesture_Command::SetUp();
    // Placed at (0, 0) of the group, so that boxes inside it have the same numbers as in the
    // group.
    targets = interactor_tests::Placed(Qv_Group, "targets", 0, 0, 360, 260, group);
    // A plain object will do as the widget here: the tests need no more of it than OPERATES_ON,
    // which leads to the candidates, and VALUE, which receives the selection.
    widget = Qv_Root_Object.Create("selection_stand_in");
    widget.Set(OPERATES_ON, targets, create_or_set).Set(VALUE, 0, create_or_set);
    Use(Gesture_Select_And_Do_Command);
  }
  void TearDown() override {
    widget.Destroy();
    Gesture_Command::TearDown();
  }
  Qv_Object Target(const Box& box) {
    return interactor_tests::Placed(Qv_Rectangle, nullptr, box.left, box.top, box.width,
                                    box.height, targets);
  }
  // Around the box (60, 40) to (120, 90) of the group, clockwise.
  void Select_Stroke() {
    // In window coordinates: (80, 70) is (60, 40) in the group and (140, 120) is (120, 90), which
    // are the corners of the stroke's box.
    Points points = Straight(80, 70, 140, 70, 6);
    for (const auto& point : Straight(140, 80, 140, 120, 4)) points.push_back(point);
    for (const auto& point : Straight(130, 120, 80, 120, 5)) points.push_back(point);
    Stroke(points);
  }
  std::vector<Qv_Object> Selection() const {
    std::vector<Qv_Object> objects;
    const Qv_Value& value = widget.Get(VALUE);
    // VALUE starts as the number 0 and is a list only once something has been selected.
    if (!Qv_Value_List::Is_List(value)) return objects;
    const Qv_Value_List list(value);
    for (int i = 0; i < list.Length(); ++i) objects.emplace_back(list.Get_Nth(i));
    return objects;
  }

  Qv_Object targets, widget;
};

TEST_P(Gesture_Select, OnlyObjectsOverlappingTheBoxInMoreThanAnEdgeAreSelected) {
  const Overlap_Case& c = GetParam();
  command.Set(SELECTION_WIDGET, widget);
  const Qv_Object object = Target(c.object);
  Select_Stroke();
  if (c.selected) {
    EXPECT_EQ(Selection(), std::vector<Qv_Object>{object});
    EXPECT_EQ(History_Length(), 1);
  } else {
    // An empty selection is not written as an empty list. The command aborts, so VALUE keeps the 0
    // from the setup.
    EXPECT_FALSE(widget.Get(VALUE).Is_Nonzero()) << "the selection is left as it was";
    EXPECT_EQ(History_Length(), 0) << "the aborted stroke is not recorded";
  }
  // Both outcomes must leave the interactor ready for the next stroke, with its feedback hidden.
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
}

// An object at left 40 with width 20 ends at x 60, exactly on the box's left side, and is not
// selected. Moved to left 50 it reaches 70, shares a strip 10 wide with the box and is selected.
// An object need not lie inside the box, as the one that covers it shows.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Gesture_Select,
    ::testing::Values(Overlap_Case{"Inside", {70, 50, 20, 20}, true},
                      Overlap_Case{"AcrossTheLeftSide", {50, 50, 20, 20}, true},
                      Overlap_Case{"AcrossTheBottomRightCorner", {110, 80, 30, 30}, true},
                      Overlap_Case{"CoveringTheBox", {0, 0, 200, 200}, true},
                      Overlap_Case{"TouchingTheLeftSide", {40, 50, 20, 20}, false},
                      Overlap_Case{"TouchingTheRightSide", {120, 50, 20, 20}, false},
                      Overlap_Case{"TouchingTheTop", {70, 20, 20, 20}, false},
                      Overlap_Case{"TouchingTheBottom", {70, 90, 20, 20}, false},
                      Overlap_Case{"FarAway", {200, 200, 10, 10}, false}),
    Row_Name());

TEST_F(Gesture_Select, TheInteractorsWidgetServesAndAllOverlappingObjectsAreSelectedInOrder) {
  // Set on the interactor and not on the command, which has to look there when its own slot gives
  // no widget.
  interactor.Set(SELECTION_WIDGET, widget, create_or_set);
  const Qv_Object first = Target({70, 50, 10, 10});
  Target({0, 0, 10, 10});
  // It spans (100, 80) to (150, 130) and shares 20 by 10 with the stroke's box. The object before
  // it ends at (10, 10), far from the box.
  const Qv_Object third = Target({100, 80, 50, 50});
  Select_Stroke();
  EXPECT_EQ(Selection(), (std::vector<Qv_Object>{first, third}));
}

TEST_F(Gesture_Select, AfterAnEmptySelectionTheNextStrokeStartsAfresh) {
  command.Set(SELECTION_WIDGET, widget);
  const Qv_Object away = Target({200, 200, 10, 10});
  Select_Stroke();
  EXPECT_FALSE(widget.Get(VALUE).Is_Nonzero());
  // The object now lies inside the box, so the same stroke selects it. Only this second stroke
  // reaches the history.
  away.Set(LEFT, 70).Set(TOP, 50);
  Select_Stroke();
  EXPECT_EQ(Selection(), std::vector<Qv_Object>{away});
  EXPECT_EQ(Gesture_Scene::History_Length(), 1);
}

using Gesture_Select_Death = Gesture_Select;

TEST_F(Gesture_Select_Death, WithoutAWidgetTheCommandStops) {
  // The setup puts no widget on the command or the interactor, so the stroke itself runs into the
  // error.
  EXPECT_DEATH(Select_Stroke(),
               "\\*\\* Quarvel Error: gesture_select_and_do command must have a widget in the "
               "Qv_SELECTION_WIDGET slot");
}

// --- the unrecognised command ------------------------------------------------------

TEST_F(Gesture_Command, UnrecognisedWritesItsLineAndBeepsOnceWithoutBeingRecorded) {
  Use(Gesture_Unrecognized_Command);
  // The counter runs on from earlier beeps, so only the difference counts.
  const int beeps = Qv_Windows_Test::Beeps();
  interactor_tests::Output_Capture output;
  Stroke(box_stroke);
  EXPECT_EQ(output.Text(), "** Unrecognized Gesture\n");
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(History_Length(), 0);
}

}  // namespace
