// The gesture interactor driven by strokes queued at the host: where its
// points go, what it recognises with and without a classifier, which command
// a name chooses, its feedback polyline, leaving and coming back, and its
// trace lines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gestures/classifier_trainer.h"
#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"
#include "gestures/testing/stroke_templates.h"
#include "gestures/tests/classifier_test_support.h"
#include "gestures/tests/gesture_scene.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/core/where_tests.h"
#include "tests/support/row_names.h"
#include "values_objects/values/shared_string.h"

namespace {

using quarvel_tests::PrintTo;
using quarvel_tests::Row_Name;
using gesture_tests::commands_done;
using gesture_tests::Gesture_Scene;
using gesture_tests::Points;
using gesture_tests::Points_Of;
using gesture_tests::Straight;

std::string Text_Of(const Qv_Value& value) {
  // The type is checked first, so that a value without a string gives a readable mismatch in the
  // test output.
  return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : "<no string>";
}

// Two classes that always evaluate alike, so the first is named with
// probability 1/2, and a distance matrix that reads the initial sine alone
// against a mean of 2: a stroke that starts level lies at distance 4.
Qv_Gesture_Classifier Half_Sure_Classifier() {
  std::vector<Qv_Gesture_Class> classes;
  for (const char* name : {"first", "second"}) {
    Qv_Vector mean = Qv_Zero_Vector(Qv_FEATURE_COUNT);
    mean[Qv_FEATURE_INITIAL_SIN] = 2;
    // Zero weights and a zero constant give both classes the evaluation 0. The tie goes to the
    // first, with probability 1 / (1 + 1).
    classes.push_back(Class_Of(name, false, std::move(mean), Qv_Zero_Vector(Qv_FEATURE_COUNT), 0));
  }
  Qv_Matrix matrix(Qv_FEATURE_COUNT, Qv_FEATURE_COUNT);
  // The only entry that weighs in the distance. A level stroke has an initial sine of 0, which
  // gives (0 - 2)^2 * 1 = 4.
  matrix[Qv_FEATURE_INITIAL_SIN][Qv_FEATURE_INITIAL_SIN] = 1;
  return Qv_Gesture_Classifier::Build(std::move(classes), std::move(matrix));
}

// A level stroke from (40, 50) to (160, 50) of the window in 12 steps.
const Points level_stroke = Straight(40, 50, 160, 50, 12);

// --- where the points go -------------------------------------------------

struct Owner_Case {
  const char* name;
  bool group_owns;  // else the window owns the interactor
  // The group lies at (20, 30) of the window, so window point (50, 60) is kept as (30, 30) when
  // the group owns the interactor.
  int dx, dy;       // window point minus owner point
};

class Gesture_Owner : public Gesture_Scene, public ::testing::WithParamInterface<Owner_Case> {};

TEST_P(Gesture_Owner, PointsAreKeptInTheOwnersCoordinates) {
  const Owner_Case& c = GetParam();
  // The scene starts with the group as owner, so only the window case has to move the interactor.
  if (!c.group_owns) Attach_To(window);
  const Points stroke{{50, 60}, {80, 60}, {80, 90}, {60, 95}};
  Stroke(stroke);
  Points expected;
  for (const auto& [x, y] : stroke) expected.emplace_back(x - c.dx, y - c.dy);
  expected.push_back(expected.back());  // the release adds its point too
  EXPECT_EQ(Points_Of(interactor.Get(POINT_LIST)), expected);
  // The measured slots use the owner's coordinates as well: for the group, the least x is 50 - 20
  // = 30 and the greatest y is 95 - 30 = 65.
  EXPECT_EQ(Whole(MIN_X), 50 - c.dx);
  EXPECT_EQ(Whole(MAX_Y), 95 - c.dy);
}

INSTANTIATE_TEST_SUITE_P(Owners, Gesture_Owner,
                         ::testing::Values(Owner_Case{"Window", false, 0, 0},
                                           Owner_Case{"Group", true, 20, 30}),
                         Row_Name());

// --- strokes that get no name ----------------------------------------------

struct Nameless_Case {
  const char* name;
  // A function and not a value, so that the classifier is built while the test runs and not when
  // the table is set up.
  Qv_Value (*classifier)();
};

class Gesture_Without_Name : public Gesture_Scene,
                             public ::testing::WithParamInterface<Nameless_Case> {};

TEST_P(Gesture_Without_Name, TheCommandIsDoneWithTheStrokesMeasurements) {
  interactor.Set(CLASSIFIER, GetParam().classifier());
  // Start values that differ from the 1 and 0 expected later, so the test shows that the stroke
  // writes both slots even when it gets no name.
  interactor.Set(NONAMBIGUITY_PROB, 0.25).Set(DIST_TO_MEAN, 7.0);
  // An L: right 60, then down 60, in steps of 10 (group coordinates).
  Points stroke = Straight(40, 50, 100, 50, 6);
  // Starts one step below the corner (100, 50), so that the corner is sent only once.
  for (const auto& point : Straight(100, 60, 100, 110, 5)) stroke.push_back(point);
  Stroke(stroke);

  EXPECT_FALSE(interactor.Get(VALUE).Has_Value());
  EXPECT_EQ(Number(NONAMBIGUITY_PROB), 1.0);
  EXPECT_EQ(Number(DIST_TO_MEAN), 0.0);
  EXPECT_EQ(Whole(START_X), 20);
  EXPECT_EQ(Whole(START_Y), 20);
  EXPECT_EQ(Number(INITIAL_COS), 1.0);
  EXPECT_EQ(Number(INITIAL_SIN), 0.0);
  EXPECT_EQ(Whole(DX2), 0);
  // The last step is (0, 10). The release adds its point to the list a second time, but that
  // repeat does not count as a step, or both differences would be 0.
  EXPECT_EQ(Whole(DY2), 10);
  EXPECT_EQ(Number(MAGSQ2), 100.0);
  EXPECT_EQ(Whole(END_X), 80);
  EXPECT_EQ(Whole(END_Y), 80);
  EXPECT_EQ(Whole(MIN_X), 20);
  EXPECT_EQ(Whole(MAX_X), 80);
  EXPECT_EQ(Whole(MIN_Y), 20);
  EXPECT_EQ(Whole(MAX_Y), 80);
  // Twelve steps of 10: six to the right and six down.
  EXPECT_DOUBLE_EQ(Number(TOTAL_LENGTH), 120.0);
  EXPECT_DOUBLE_EQ(Number(TOTAL_ANGLE), -std::numbers::pi / 2);  // clockwise on the screen
  EXPECT_DOUBLE_EQ(Number(ABS_ANGLE), std::numbers::pi / 2);
  // There is one turn of pi / 2, and sharpness adds up squared turns, so it is pi^2 / 4.
  EXPECT_DOUBLE_EQ(Number(SHARPNESS), std::numbers::pi * std::numbers::pi / 4);

  ASSERT_EQ(commands_done.size(), 1u);
  EXPECT_EQ(commands_done[0], Command());
  // The missing name is passed on to the command too, which is done all the same.
  EXPECT_FALSE(Command().Get(VALUE).Has_Value());
  ASSERT_EQ(History_Length(), 1);
  EXPECT_EQ(Text_Of(Newest_Entry().Get(LABEL)), "Gesture");
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
}

INSTANTIATE_TEST_SUITE_P(
    Classifiers, Gesture_Without_Name,
    ::testing::Values(
        Nameless_Case{"NoClassifier", [] { return Qv_Value(0); }},
        Nameless_Case{"Untrained",
                      [] {
                        // The class would win if the classifier were trained, so only its state
                        // keeps the name away.
                        return Qv_Value(Constant_Classifier({{"first", false, 0}},
                                                            Qv_Classifier_State::Untrained));
                      }},
        Nameless_Case{"OnlyDotClasses",
                      [] { return Qv_Value(Constant_Classifier({{"dot", true, 0}})); }}),
    Row_Name());

// --- acceptance of a name --------------------------------------------------

struct Acceptance_Case {
  const char* name;
  // The least probability that is accepted; 0 accepts any.
  double min_probability;
  // The greatest distance that is accepted; 0 or a negative number switches this limit off.
  double max_distance;
  bool accepted;
};

class Gesture_Acceptance : public Gesture_Scene,
                           public ::testing::WithParamInterface<Acceptance_Case> {};

TEST_P(Gesture_Acceptance, TheNameCountsOnlyWithinBothLimits) {
  const Acceptance_Case& c = GetParam();
  interactor.Set(CLASSIFIER, Qv_Value(Half_Sure_Classifier()));
  interactor.Set(MIN_NONAMBIGUITY_PROB, c.min_probability).Set(MAX_DIST_TO_MEAN, c.max_distance);
  Stroke(level_stroke);
  // Both measurements are stored whether or not the name is accepted, so they can be read after a
  // rejection.
  EXPECT_EQ(Number(NONAMBIGUITY_PROB), 0.5);
  EXPECT_EQ(Number(DIST_TO_MEAN), 4.0);
  if (c.accepted) {
    EXPECT_EQ(Text_Of(interactor.Get(VALUE)), "first");
    EXPECT_EQ(Text_Of(Command().Get(VALUE)), "first");
  } else {
    EXPECT_FALSE(interactor.Get(VALUE).Has_Value());
  }
  // A rejected name does not cancel the stroke; one command is still done.
  EXPECT_EQ(commands_done.size(), 1u);
}

// Both limits include their own value: a probability of 0.5 passes a least of 0.5 and fails 0.51,
// and a distance of 4 passes a greatest of 4 and fails 3.5. In the rows that test one limit, the
// other is set so that it cannot reject.
INSTANTIATE_TEST_SUITE_P(
    Limits, Gesture_Acceptance,
    ::testing::Values(Acceptance_Case{"ProbabilityBelowTheLeast", 0.51, 0, false},
                      Acceptance_Case{"ProbabilityAtTheLeast", 0.5, 0, true},
                      Acceptance_Case{"ProbabilityAboveTheLeast", 0.49, 0, true},
                      Acceptance_Case{"DistanceBeyondTheGreatest", 0, 3.5, false},
                      Acceptance_Case{"DistanceAtTheGreatest", 0, 4.0, true},
                      Acceptance_Case{"DistanceWithinTheGreatest", 0, 4.5, true},
                      Acceptance_Case{"ZeroGreatestNeverRejects", 0, 0, true},
                      Acceptance_Case{"NegativeGreatestNeverRejects", 0, -1, true},
                      Acceptance_Case{"BothLimitsMet", 0.5, 4.0, true}),
    Row_Name());

// --- a trained classifier --------------------------------------------------

class Gesture_Trained : public Gesture_Scene {
 protected:
  static Qv_Gesture_Classifier Trained() {
    Qv_Stroke_Templates templates(11);
    Qv_Gesture_Trainer trainer;
    // Twenty rounds over all templates give the trainer twenty examples under each name.
    for (int round = 0; round < 20; ++round) {
      for (size_t t = 0; t < Qv_Stroke_Templates::Names().size(); ++t) {
        const Qv_Template_Stroke stroke = templates.Stroke(t);
        trainer.Add_Example(stroke.name,
                            Qv_Feature_Vector(Qv_Stroke_Templates::Point_List_Of(stroke)));
      }
    }
    return trainer.Train().classifier;
  }
  // A new stroke of the template, moved so that its box starts at (40, 50)
  // of the window.
  static Points Template_Stroke(size_t template_index) {
    Qv_Stroke_Templates templates(23);
    const Qv_Template_Stroke stroke = templates.Stroke(template_index);
    // The search starts from the first point and not from 0, which would stay the minimum for a
    // stroke that lies wholly at positive coordinates. The stroke must therefore have at least one
    // point.
    int min_x = stroke.points[0].first, min_y = stroke.points[0].second;
    for (const auto& [x, y] : stroke.points) {
      min_x = std::min(min_x, x);
      min_y = std::min(min_y, y);
    }
    Points points;
    // Subtracting the minimum and adding the target puts the box's corner at (40, 50), which is
    // (20, 20) in the group, so no point lies to the left of the group or above it.
    for (const auto& [x, y] : stroke.points) points.emplace_back(x - min_x + 40, y - min_y + 50);
    return points;
  }
};

TEST_F(Gesture_Trained, EachTemplateIsNamedAndItsLimitsHoldExactly) {
  const Qv_Gesture_Classifier classifier = Trained();
  interactor.Set(CLASSIFIER, Qv_Value(classifier));
  const std::vector<std::string>& names = Qv_Stroke_Templates::Names();
  for (size_t t = 0; t < names.size(); ++t) {
    SCOPED_TRACE(names[t]);
    // Opens both limits again, since the round before left one of them just too tight.
    interactor.Set(MIN_NONAMBIGUITY_PROB, 0).Set(MAX_DIST_TO_MEAN, 0);
    const Points stroke = Template_Stroke(t);
    Stroke(stroke);
    EXPECT_EQ(Text_Of(interactor.Get(VALUE)), names[t]);
    double probability = -1, distance = -1;
    // The same classifier is asked directly about the points the interactor kept. The numbers must
    // match exactly, without a tolerance, because the next steps use them as limits.
    const Qv_Feature_Vector features{Qv_Point_List(interactor.Get(POINT_LIST))};
    EXPECT_STREQ(classifier.Classify(features, &probability, &distance).Text(), names[t].c_str());
    EXPECT_EQ(Number(NONAMBIGUITY_PROB), probability);
    EXPECT_EQ(Number(DIST_TO_MEAN), distance);

    // Sending the same stroke again gives the same two numbers, so each now equals its limit and
    // the name has to be accepted.
    interactor.Set(MIN_NONAMBIGUITY_PROB, probability).Set(MAX_DIST_TO_MEAN, distance);
    Stroke(stroke);
    EXPECT_EQ(Text_Of(interactor.Get(VALUE)), names[t]) << "at both limits";
    // The next double below the distance is the tightest limit that excludes it. The least
    // probability still equals the measured one, so it is the distance that rejects the name.
    interactor.Set(MAX_DIST_TO_MEAN, std::nextafter(distance, 0.0));
    Stroke(stroke);
    EXPECT_FALSE(interactor.Get(VALUE).Has_Value()) << "just beyond the distance";
    // The step goes towards 2 and not 1 because the probability can be exactly 1, and then a step
    // towards 1 would not move. The distance limit is switched off, so only the probability can
    // reject.
    interactor.Set(MAX_DIST_TO_MEAN, 0).Set(MIN_NONAMBIGUITY_PROB, std::nextafter(probability, 2.0));
    Stroke(stroke);
    EXPECT_FALSE(interactor.Get(VALUE).Has_Value()) << "just below the probability";
  }
}

// --- the command a name chooses --------------------------------------------

struct Item {
  // A value and not a string, so that a row can use a label of another type.
  Qv_Value label;
  bool active;
};

struct Choice_Case {
  const char* name;
  std::vector<Item> items;  // commands with these labels, in this order
  int chosen;               // index among them, or -1 for the interactor's COMMAND
};

class Gesture_Choice : public Gesture_Scene, public ::testing::WithParamInterface<Choice_Case> {};

TEST_P(Gesture_Choice, TheFirstActiveCommandLabelledWithTheNameIsDone) {
  const Choice_Case& c = GetParam();
  interactor.Set(CLASSIFIER, Qv_Value(Constant_Classifier({{"first", false, 0}})));
  std::vector<Qv_Object> commands;
  Qv_Value_List items;
  items.Add(17);  // an entry that is no object is passed over
  for (const Item& item : c.items) {
    Qv_Object command = Qv_Command.Create();
    // The recording method notes which command was done, which is how the test learns of the
    // choice.
    command.Set(LABEL, item.label).Set(ACTIVE, item.active).Set(DO_METHOD, &gesture_tests::record_command_wrapper);
    commands.push_back(command);
    items.Add(Qv_Value(command));
  }
  interactor.Set(ITEMS, items);
  Qv_Update_Display();
  for (const Qv_Object& command : commands) {
    // Each command learns which interactor holds it from a formula, with no code here setting the
    // slot.
    EXPECT_EQ(Qv_Object(command.Get(SAVED_OLD_OWNER)), interactor) << "told by the formula";
  }
  Stroke(level_stroke);
  // A chosen index counts only the commands of the row and not the 17 in front of them. The
  // negative case is handled first, as the cast would turn -1 into a huge index.
  const Qv_Object expected = c.chosen < 0 ? Command() : commands[static_cast<size_t>(c.chosen)];
  ASSERT_EQ(commands_done.size(), 1u);
  EXPECT_EQ(commands_done[0], expected);
  // The name is handed to the command that is done, also when that is the interactor's own command
  // for want of a match.
  EXPECT_EQ(Text_Of(expected.Get(VALUE)), "first");
  for (Qv_Object& command : commands) command.Destroy();
}

// Order decides between equal labels, and an inactive match does not end the search: a later
// active one is still found. When no item is left over, the interactor's COMMAND takes the stroke,
// as in the rows with -1.
INSTANTIATE_TEST_SUITE_P(
    Items, Gesture_Choice,
    ::testing::Values(
        Choice_Case{"FirstActiveMatch",
                    {{Qv_Value("other"), true}, {Qv_Value("first"), true}, {Qv_Value("first"), true}},
                    1},
        Choice_Case{"InactiveMatchPassedOver",
                    {{Qv_Value("first"), false}, {Qv_Value("first"), true}},
                    1},
        Choice_Case{"OnlyInactiveMatches", {{Qv_Value("first"), false}}, -1},
        Choice_Case{"NoMatch", {{Qv_Value("other"), true}}, -1},
        Choice_Case{"LabelThatIsNoString", {{Qv_Value(7), true}, {Qv_Value("first"), true}}, 1}),
    Row_Name());

TEST_F(Gesture_Scene, WithoutANameTheItemsAreNotLookedAt) {
  Qv_Object labelled_empty = Qv_Command.Create();
  labelled_empty.Set(LABEL, "").Set(DO_METHOD, &gesture_tests::record_command_wrapper);
  Qv_Value_List items;
  items.Add(Qv_Value(labelled_empty));
  // The item could be done as it stands, but a stroke without a name goes straight to the
  // interactor's own command.
  interactor.Set(ITEMS, items);
  Stroke(level_stroke);
  ASSERT_EQ(commands_done.size(), 1u);
  EXPECT_EQ(commands_done[0], Command());
  labelled_empty.Destroy();
}

// --- the feedback polyline --------------------------------------------------

TEST_F(Gesture_Scene, TheFeedbackFollowsTheStrokeAndHidesAtTheStop) {
  Pointer_To(50, 60);
  Button(true);
  // The press alone already shows the feedback, with the one point where it happened.
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Points_Of(feedback.Get(POINT_LIST)), (Points{{30, 30}}));
  Pointer_To(70, 65);
  Pointer_To(90, 80);
  EXPECT_EQ(Points_Of(feedback.Get(POINT_LIST)), (Points{{30, 30}, {50, 35}, {70, 50}}));
  // During the stroke the polyline and the interactor hold equal lists, so the drawing shows just
  // the points that will be measured.
  EXPECT_EQ(Qv_Point_List(feedback.Get(POINT_LIST)), Qv_Point_List(interactor.Get(POINT_LIST)));
  Button(false);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  // The release still adds its point, a repeat of the last, to the feedback that is being hidden.
  EXPECT_EQ(Points_Of(feedback.Get(POINT_LIST)).size(), 4u);
}

TEST_F(Gesture_Scene, AnAbortHidesTheFeedbackAndDoesNothing) {
  Pointer_To(50, 60);
  Button(true);
  Pointer_To(90, 80);
  // The abort comes while the button is still down, so the release that follows must neither end a
  // stroke nor add a point.
  Type_Abort();
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  Button(false);
  EXPECT_TRUE(commands_done.empty());
  EXPECT_EQ(History_Length(), 0);
  // The points collected up to the abort stay in the slot. They are dropped only when the next
  // stroke starts, which the count below shows: its own points and the one from the release.
  EXPECT_EQ(Points_Of(interactor.Get(POINT_LIST)), (Points{{30, 30}, {70, 50}}));

  Stroke(level_stroke);  // the next stroke starts afresh
  EXPECT_EQ(Points_Of(interactor.Get(POINT_LIST)).size(), level_stroke.size() + 1);
  EXPECT_EQ(commands_done.size(), 1u);
}

// --- leaving and coming back -----------------------------------------------

struct Leaving_Case {
  const char* name;
  bool inside_test;  // RUNNING_WHERE_TEST is Qv_Inter_In, else the inherited true
  Points points;     // kept, in the group's coordinates
  bool feedback_visible_back_inside;
};

class Gesture_Leaving : public Gesture_Scene, public ::testing::WithParamInterface<Leaving_Case> {
 protected:
  void SetUp() override {
    // The base class has to build the scene first, as the group does not exist before.
    Gesture_Scene::SetUp();
    // A smaller group, so that the pointer can leave it inside the window.
    group.Set(WIDTH, 200);
    Qv_Update_Display();
  }
};

TEST_P(Gesture_Leaving, OutsideHidesTheFeedbackAndBackInsideAddsPointsAgain) {
  const Leaving_Case& c = GetParam();
  // Without this the inherited test is always true, and the interactor never regards the pointer
  // as outside.
  if (c.inside_test) interactor.Set(RUNNING_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
  Pointer_To(50, 60);
  Button(true);
  Pointer_To(100, 60);
  Pointer_To(250, 60);  // beyond the group's right side at 220
  // Only with the inside test does crossing the side hide the feedback; otherwise the stroke runs
  // on as if nothing had happened.
  EXPECT_EQ(static_cast<bool>(feedback.Get(VISIBLE)), !c.inside_test);
  EXPECT_EQ(Qv_Get_Inter_State(interactor), c.inside_test ? Qv_INTER_RUNNING_OUTSIDE : Qv_INTER_RUNNING);
  Pointer_To(150, 60);
  // With the inside test the polyline stays hidden after the return, although points are being
  // added again.
  EXPECT_EQ(static_cast<bool>(feedback.Get(VISIBLE)), c.feedback_visible_back_inside);
  Button(false);
  // The excursion to x 250 would be 230 in the group. It is missing from the list when the inside
  // test is used and is kept otherwise. Either way the stroke ends normally and does its command.
  EXPECT_EQ(Points_Of(interactor.Get(POINT_LIST)), c.points);
  EXPECT_EQ(commands_done.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Where, Gesture_Leaving,
    ::testing::Values(
        // Coming back, the state machine runs the back-inside method and then
        // the running one, which adds the point again; the release adds its
        // point too.
        Leaving_Case{"InsideTest", true, {{30, 30}, {80, 30}, {130, 30}, {130, 30}, {130, 30}}, false},
        Leaving_Case{"InheritedTrueNeverLeaves",
                     false,
                     {{30, 30}, {80, 30}, {230, 30}, {130, 30}, {130, 30}},
                     true}),
    Row_Name());

// --- trace lines --------------------------------------------------------------

// The lines the gesture interactor writes itself: its state lines, the
// points it adds and the ends of strokes.
std::vector<std::string> Gesture_Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each turn takes one line up to its newline; text after the last newline is not looked at.
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    int x = 0, y = 0;
    char rest = 0;
    // The %c catches anything behind the second number. "30 30" converts two items and counts as a
    // point, while "30 30 x" converts three and does not.
    const bool point = std::sscanf(line.c_str(), "%d %d%c", &x, &y, &rest) == 2;
    if (line.rfind("Gesture ", 0) == 0 || line == "END" || point) lines.push_back(line);
  }
  return lines;
}

TEST_F(Gesture_Scene, AStrokeWritesItsLinesAroundThePrototypesOnes) {
  // Capture starts before tracing does, so no trace line can slip past it.
  interactor_tests::Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  Stroke({{50, 60}, {70, 62}});
  // The text is taken before tracing is switched off, so nothing written by the switch can get
  // into it.
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  // The move to (70, 62) is (50, 32) in the group. That point shows up twice because the release
  // adds it again before END.
  EXPECT_EQ(Gesture_Lines(traced),
            (std::vector<std::string>{"Gesture starting over <gesture_group>", "30 30",
                                      "Gesture running over <gesture_window>", "50 32",
                                      "Gesture stopping over <gesture_window>", "50 32", "END"}))
      << traced;
  // Each state line comes before the prototype's line of the same state, and
  // a point before the interim do-method it feeds.
  for (const char* pair :
       {"Gesture starting over <gesture_group>\nInteractor starting over <gesture_group>\n",
        "Gesture running over <gesture_window>\nInteractor running over <gesture_window>\n",
        "30 30\n%%Executing INTERIM_DO_METHOD of <gesture_inter>=Qv_Gesture_Interim_Do\n",
        "END\n%%Executing DO_METHOD of <gesture_inter>=Qv_Gesture_Do\n"}) {
    // Each pair contains the line break between its two lines, so it is found only if they follow
    // each other directly.
    EXPECT_NE(traced.find(pair), std::string::npos) << pair << "\nin\n" << traced;
  }
  EXPECT_LT(traced.find("%%Executing DO_METHOD"), traced.find("Interactor stop over"))
      << "the prototype's stop comes last";
}

TEST_F(Gesture_Scene, LeavingComingBackAndAbortingWriteTheirLines) {
  // Puts the group's right side at x 220, so that x 250 is outside the group but still in the
  // window.
  group.Set(WIDTH, 200);
  interactor.Set(RUNNING_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
  Qv_Update_Display();
  interactor_tests::Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  Pointer_To(50, 60);
  Button(true);
  Pointer_To(250, 60);
  Pointer_To(150, 60);
  // The button is never released, so the trace has to end with the abort and without a stop.
  Type_Abort();
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  // Leaving writes END but no point. The return to (150, 60) writes 130 30 twice, once from the
  // back-inside step and once from the running step after it, and the abort writes no point.
  EXPECT_EQ(Gesture_Lines(traced),
            (std::vector<std::string>{"Gesture starting over <gesture_group>", "30 30",
                                      "Gesture Outside", "END",
                                      "Gesture back inside over <gesture_group>", "130 30",
                                      "Gesture running over <gesture_group>", "130 30",
                                      "Gesture Aborting"}))
      << traced;
  // On leaving, the prototype's own line stands between the two lines of the gesture interactor,
  // so END comes only after the prototype's method has run.
  EXPECT_NE(traced.find("Gesture Outside\nInteractor outside\nEND\n"), std::string::npos) << traced;
  EXPECT_NE(traced.find("Gesture Aborting\nInteractor aborting\n"), std::string::npos) << traced;
}

}  // namespace
