// Where-tests on real shapes in a window and in groups: which object each
// standard where-method answers, how the slots are read, the visibility of
// the owners, and the messages of slots that hold neither kind of value.
#include "interactors/core/where_tests.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/text_objects.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/interactor_scene.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_scene::Settle;
using interactor_tests::Output_Capture;

// The window "w" (200 by 150 at the screen's origin) holds, in its own
// coordinates:
//   box    (10,10) 30x30    text  at (10,100)
//   group  (100,10) 80x80:  inner (100,10) 20x20, label text at (140,50),
//                           rule a line from (100,70) to (140,70),
//                           nested group (150,10) 30x30 with leaf (150,10) 10x10,
//                           overhang (170,80) 30x30, clipped by the group below 90
class Where_Tests : public ::testing::Test {
 protected:
  // Runs once for each suite built on this fixture, so the tests of a suite share the same shapes,
  // and a test that changes one has to put it back. Positions given to a part are relative to its
  // owner: label is set at (40,40) in a group at (100,10) and so lies at (140,50) in the window.
  static void SetUpTestSuite() {
    window = interactor_scene::Shown_Window("w", 0, 0, 200, 150);
    box = Rectangle("box", 10, 10, 30, 30, window);
    text = Text("text", 10, 100, window);
    group = Qv_Group.Create("group");
    group.Set(LEFT, 100).Set(TOP, 10).Set(WIDTH, 80).Set(HEIGHT, 80);
    window.Add_Part(group);
    inner = Rectangle("inner", 0, 0, 20, 20, group);
    label = Text("label", 40, 40, group);
    rule = Qv_Line.Create("rule");
    rule.Set(X1, 0).Set(Y1, 60).Set(X2, 40).Set(Y2, 60);
    group.Add_Part(rule);
    nested = Qv_Group.Create("nested");
    nested.Set(LEFT, 50).Set(TOP, 0).Set(WIDTH, 30).Set(HEIGHT, 30);
    group.Add_Part(nested);
    leaf = Rectangle("leaf", 0, 0, 10, 10, nested);
    // Starting at 70 with a size of 30 it reaches 100 in a group that is 80 wide and high, so the
    // last 20 pixels each way lie outside the group.
    overhang = Rectangle("overhang", 70, 70, 30, 30, group);
    Settle();
  }
  static void TearDownTestSuite() {
    window.Destroy();
    Settle();
  }
  // The interactors hang on shapes that outlive the test, so they are destroyed here; otherwise
  // they would still be attached when the next test runs. Tracing also outlasts a test and is
  // switched off for the same reason.
  void TearDown() override {
    for (Qv_Object& made : interactors) made.Destroy();
    interactors.clear();
    // Declared before tracing is switched off, so that anything printed by the switch goes into
    // the capture and not into the test output.
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
  }

  static Qv_Object Rectangle(const char* name, int left, int top, int width, int height,
                             const Qv_Object& owner) {
    Qv_Object made = Qv_Rectangle.Create(name);
    made.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
    owner.Add_Part(made);
    return made;
  }
  // No width or height is set, unlike for a rectangle, so the rows that aim at a text use a point
  // just inside its top-left corner.
  static Qv_Object Text(const char* name, int left, int top, const Qv_Object& owner) {
    Qv_Object made = Qv_Text.Create(name);
    made.Set(LEFT, left).Set(TOP, top).Set(TEXT, "Where");
    owner.Add_Part(made);
    return made;
  }
  // An interactor on the owner with the start where-test.
  Qv_Object Interactor_On(const Qv_Object& owner, const Qv_Value& start_where) {
    // The where-test slot is set before the interactor joins its owner. The owner matters to the
    // result, because it is the object the start test searches or, for a true slot, answers.
    Qv_Object made = Qv_Interactor.Create("inter");
    made.Set(START_WHERE_TEST, start_where);
    owner.Add_Part(made);
    interactors.push_back(made);
    return made;
  }

  // Filled by Interactor_On and emptied by TearDown, so it holds just the interactors of the
  // running test.
  std::vector<Qv_Object> interactors;

 public:
  // The scene, shared by every test of the suite (the cases name them).
  static inline Qv_Object window, box, text, group, inner, label, rule, nested, leaf, overhang;
};

// One row: an interactor on the owner uses the method, and the point is tried once. The owner and
// hit are addresses of the fixture's static handles and not the handles themselves, because the
// rows are built before SetUpTestSuite creates the shapes; the test reads through the addresses
// when it runs.
struct Where_Case {
  const char* name;
  const Qv_Where_Method* method;
  Qv_Object* owner;
  int x, y;         // in the window's coordinates
  Qv_Object* hit;   // null for no hit
};

// WithParamInterface adds the row access alone. TestWithParam would bring in a second
// ::testing::Test base beside the one Where_Tests already has.
class Where_Methods : public Where_Tests, public ::testing::WithParamInterface<Where_Case> {};

TEST_P(Where_Methods, AnswerTheObjectUnderThePoint) {
  const Where_Case& c = GetParam();
  const Qv_Object interactor = Interactor_On(*c.owner, c.method->Get_Wrapper());
  const Qv_Object found = Qv_Call_Start_Where_Test(interactor, window, c.x, c.y);
  if (c.hit == nullptr) {
    // The object found is printed on failure, which tells which shape was hit by mistake.
    EXPECT_FALSE(found.Valid()) << found;
  } else {
    EXPECT_EQ(found, *c.hit) << found;
  }
}

// Text points: 2 pixels inside the top-left corner of "text" and "label".
constexpr int text_x = 12, text_y = 102, label_x = 142, label_y = 52;

// Some points are tried with several methods to show where they differ. (152,12) lies in both
// nested and leaf: the part test answers nested, the leaf test goes down to leaf. (120,70) lies on
// rule, so the leaf test answers it, while the text leaf test answers nothing because a line is no
// text. (172,82) is inside overhang and the group. (185,95) is still inside overhang, which ends
// at (200,110), but past the group's right edge at 180 and its bottom at 90, so it misses.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Where_Methods,
    ::testing::Values(
        Where_Case{"InOnTheBox", &Qv_Inter_In, &Where_Tests::box, 15, 15, &Where_Tests::box},
        Where_Case{"InBesideTheBox", &Qv_Inter_In, &Where_Tests::box, 50, 50, nullptr},
        Where_Case{"PartOfGroup", &Qv_Inter_In_Part, &Where_Tests::group, 105, 15,
                   &Where_Tests::inner},
        Where_Case{"PartIsTheNestedGroup", &Qv_Inter_In_Part, &Where_Tests::group, 152, 12,
                   &Where_Tests::nested},
        Where_Case{"PartBetweenParts", &Qv_Inter_In_Part, &Where_Tests::group, 130, 35, nullptr},
        Where_Case{"ObjectOrPartOnABox", &Qv_Inter_In_Object_Or_Part, &Where_Tests::box, 15, 15,
                   &Where_Tests::box},
        Where_Case{"ObjectOrPartOnAGroup", &Qv_Inter_In_Object_Or_Part, &Where_Tests::group, 105,
                   15, &Where_Tests::inner},
        Where_Case{"ObjectOrPartBetweenParts", &Qv_Inter_In_Object_Or_Part, &Where_Tests::group,
                   130, 35, nullptr},
        Where_Case{"ObjectOrPartOnTheWindow", &Qv_Inter_In_Object_Or_Part, &Where_Tests::window,
                   15, 15, &Where_Tests::box},
        Where_Case{"LeafInTheNestedGroup", &Qv_Inter_In_Leaf, &Where_Tests::group, 152, 12,
                   &Where_Tests::leaf},
        Where_Case{"InText", &Qv_Inter_In_Text, &Where_Tests::text, text_x, text_y,
                   &Where_Tests::text},
        Where_Case{"InTextOnABox", &Qv_Inter_In_Text, &Where_Tests::box, 15, 15, nullptr},
        Where_Case{"TextPart", &Qv_Inter_In_Text_Part, &Where_Tests::group, label_x, label_y,
                   &Where_Tests::label},
        Where_Case{"TextPartOnABox", &Qv_Inter_In_Text_Part, &Where_Tests::group, 105, 15,
                   nullptr},
        Where_Case{"TextObjectOrPartOnAGroup", &Qv_Inter_In_Text_Object_Or_Part,
                   &Where_Tests::group, label_x, label_y, &Where_Tests::label},
        Where_Case{"TextObjectOrPartOnAText", &Qv_Inter_In_Text_Object_Or_Part,
                   &Where_Tests::text, text_x, text_y, &Where_Tests::text},
        Where_Case{"TextLeafOnAText", &Qv_Inter_In_Text_Leaf, &Where_Tests::group, label_x,
                   label_y, &Where_Tests::label},
        Where_Case{"TextLeafOnALine", &Qv_Inter_In_Text_Leaf, &Where_Tests::group, 120, 70,
                   nullptr},
        Where_Case{"LeafOnTheLine", &Qv_Inter_In_Leaf, &Where_Tests::group, 120, 70,
                   &Where_Tests::rule},
        Where_Case{"InsideTheClippingGroup", &Qv_Inter_In, &Where_Tests::overhang, 172, 82,
                   &Where_Tests::overhang},
        Where_Case{"OutsideTheClippingGroup", &Qv_Inter_In, &Where_Tests::overhang, 185, 95,
                   nullptr}),
    quarvel_tests::Row_Name());

// With a true slot the position does not count: (190,140) is far outside box, which ends at
// (40,40), and still gives box. A false slot gives nothing even at (15,15), inside box. The
// integer 1 is taken as true.
TEST_F(Where_Tests, ABooleanStartTestGivesTheOwnerAnywhereOrNothing) {
  EXPECT_EQ(Qv_Call_Start_Where_Test(Interactor_On(box, true), window, 190, 140), box);
  EXPECT_FALSE(Qv_Call_Start_Where_Test(Interactor_On(box, false), window, 15, 15).Valid());
  EXPECT_EQ(Qv_Call_Start_Where_Test(Interactor_On(box, 1), window, 190, 140), box);
}

// Interactor_On leaves RUNNING_WHERE_TEST alone, so the first check rests on the value that comes
// from the Qv_Interactor prototype. A true running test answers the window of the event, where a
// true start test answers the owner.
TEST_F(Where_Tests, ATrueRunningTestGivesTheEventWindowAndAMethodCanMiss) {
  const Qv_Object interactor = Interactor_On(box, true);
  EXPECT_EQ(Qv_Call_Running_Where_Test(interactor, window, 190, 140), window);
  interactor.Set(RUNNING_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
  EXPECT_EQ(Qv_Call_Running_Where_Test(interactor, window, 15, 15), box);
  EXPECT_FALSE(Qv_Call_Running_Where_Test(interactor, window, 190, 140).Valid());
  interactor.Set(RUNNING_WHERE_TEST, false);
  EXPECT_FALSE(Qv_Call_Running_Where_Test(interactor, window, 15, 15).Valid());
}

// The point (105,15) is inside inner, and inner's own VISIBLE is not touched; hiding the group
// above it is enough to make the test fail. The first check makes sure that inner counts as
// visible beforehand.
TEST_F(Where_Tests, AnOwnerChainWithAHiddenObjectNeverHits) {
  EXPECT_TRUE(Qv_Visible_On_Screen(inner));
  const Qv_Object interactor = Interactor_On(inner, Qv_Inter_In.Get_Wrapper());
  group.Set(VISIBLE, false);
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  // Drops whatever switching the trace on has printed, so the comparison below covers the
  // where-test alone.
  output.Clear();
  EXPECT_FALSE(Qv_Call_Start_Where_Test(interactor, window, 105, 15).Valid());
  // The group is shared by the suite, so it is shown again at once. The check above is an EXPECT,
  // which lets the test go on after a failure; an ASSERT there would leave the group hidden for
  // later tests.
  group.Set(VISIBLE, true);
  EXPECT_EQ(output.Text(), "Checking start where..  Object or owner(s) not visible\n ~~Failed\n");
  EXPECT_FALSE(Qv_Visible_On_Screen(Qv_Rectangle));  // in no window
  EXPECT_TRUE(Qv_Visible_On_Screen(Qv_Screen));
}

// Covers three trace forms. The object-or-part method finds that box is no group and says that it
// tests in box itself. The running test is the inherited true, so it succeeds with window <w> and
// names no method. The text leaf method on the group meets only the line at (120,70) and fails.
TEST_F(Where_Tests, TracedCallsNameTheTestAndItsResult) {
  const Qv_Object on_box = Interactor_On(box, Qv_Inter_In_Object_Or_Part.Get_Wrapper());
  const Qv_Object on_group = Interactor_On(group, Qv_Inter_In_Text_Leaf.Get_Wrapper());
  Settle();  // the registration of the new interactors traces too
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_EVERYTHING);
  output.Clear();
  Qv_Call_Start_Where_Test(on_box, window, 15, 15);
  Qv_Call_Running_Where_Test(on_box, window, 15, 15);
  Qv_Call_Start_Where_Test(on_group, window, 120, 70);
  EXPECT_EQ(output.Text(),
            "Checking start where..  --attached to non-group, so testing in <box>\n"
            " ~~SUCCESS=<box>\n"
            "Checking running where..  ~~SUCCESS=<w>\n"
            "Checking start where..  --testing text leaf of <group>\n"
            " ~~Failed\n");
}

// Needs no scene, as the prototypes themselves are asked. An aggregate that is not a group answers
// false, and the null object is accepted and answers false too.
TEST(Where_Tests_Groups, GroupLikeOwnersAreGroupsMapsWindowsAndTheScreen) {
  EXPECT_TRUE(Qv_Inter_Attached_To_Group(Qv_Group));
  EXPECT_TRUE(Qv_Inter_Attached_To_Group(Qv_Window));
  EXPECT_TRUE(Qv_Inter_Attached_To_Group(Qv_Screen));
  EXPECT_FALSE(Qv_Inter_Attached_To_Group(Qv_Rectangle));
  EXPECT_FALSE(Qv_Inter_Attached_To_Group(Qv_Aggregate));
  EXPECT_FALSE(Qv_Inter_Attached_To_Group(Qv_Object()));
}

using Where_Tests_Death = Where_Tests;

// The call runs in a child process, so the program stop ends the child, and the scene and
// interactor here remain for TearDown. In the pattern the asterisks are escaped, and the quotes
// around the value may be present or absent.
TEST_F(Where_Tests_Death, AStringStartTestStops) {
  const Qv_Object interactor = Interactor_On(box, "anywhere");
  EXPECT_DEATH(Qv_Call_Start_Where_Test(interactor, window, 15, 15),
               "\\*\\* Quarvel_Error: Qv_START_WHERE_TEST of <inter> should be boolean or "
               "Qv_Where_Method, but is \"?anywhere\"?");
}

TEST_F(Where_Tests_Death, AMethodOfAnotherTypeAsRunningTestStops) {
  const Qv_Object interactor = Interactor_On(box, true);
  // Borrows a method of another type from the interactor's own slot. The expected message names
  // that type, so the test depends on this slot holding a Qv_Inter_Internal_Method.
  interactor.Set(RUNNING_WHERE_TEST, interactor.Get(INTERNAL_INTER_START_METHOD));
  EXPECT_DEATH(Qv_Call_Running_Where_Test(interactor, window, 15, 15),
               "\\*\\* Quarvel Error: Contents of Qv_RUNNING_WHERE_TEST slot of inter <inter> is "
               "not Boolean or Qv_Where_Method, type = Qv_Inter_Internal_Method Aborting");
}

}  // namespace
