/*
 * Checks which class a classifier names for a stroke, with what probability and distance, and when
 * it names none and leaves the outputs alone. The table uses classes whose evaluation is a fixed
 * constant, so that the choice and the probability depend on the row and not on the stroke's
 * shape. Further tests build classes with real means and weights to pin down the distance and the
 * evaluation formula. The rest cover sharing and copying of the classifier's data and the messages
 * with which wrong sizes, a missing name or a foreign wrapper stop the program.
 */
#include "gestures/gesture_classifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <csignal>
#include <vector>

#include "gestures/tests/classifier_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/value.h"

namespace {

using quarvel_tests::PrintTo;

enum class Stroke_Kind { Line, Dot };

struct Classify_Case {
  const char* name;
  std::vector<Constant_Class> classes;
  Stroke_Kind stroke;
  const char* chosen;  // null: no class is chosen and the outputs stay as they were
  // One divided by the sum of exp(v - best) over the classes, where v is a class's evaluation and
  // best that of the chosen class.
  double probability;
  Qv_Classifier_State state = Qv_Classifier_State::Trained;
};

// In the second row b is chosen at 2, a adds exp(-1) and the tied c adds 1, so the result is 1 /
// 2.368 = 0.422. A class 7 or more below the chosen one is left out: at -7 the result is exactly
// 1, at -6.9 it is about 0.999. Dot classes count in the sum but are not chosen for a line, so d
// at 10 against a at 0 leaves a with only 1 / (1 + exp(10)). For a dot the evaluations play no
// part: d at 0 is taken before e at 9 because it comes first.
const Classify_Case Classify_Cases[] = {
    {"TiesKeepTheEarlierClass", {{"a", false, 2}, {"b", false, 2}}, Stroke_Kind::Line, "a", 0.5},
    {"ALaterClassWinsOnlyWhenStrictlyHigher", {{"a", false, 1}, {"b", false, 2}, {"c", false, 2}}, Stroke_Kind::Line,
     "b", 1 / (1 + std::exp(-1.0) + 1)},
    {"AClassExactlySevenBelowAddsNothing", {{"a", false, 0}, {"b", false, -7}}, Stroke_Kind::Line, "a", 1.0},
    {"AClassJustInsideSevenAdds", {{"a", false, 0}, {"b", false, -6.9}}, Stroke_Kind::Line, "a",
     1 / (1 + std::exp(-6.9))},
    {"DotClassesJoinTheProbabilitySum", {{"d", true, 0}, {"a", false, 0}}, Stroke_Kind::Line, "a", 0.5},
    {"AStrokeNeverGetsADotClass", {{"d", true, 10}, {"a", false, 0}}, Stroke_Kind::Line, "a",
     1 / (1 + std::exp(10.0))},
    {"AStrokeWhenEveryClassIsADotGetsNoName", {{"d", true, 0}, {"e", true, 1}}, Stroke_Kind::Line, nullptr, 0},
    {"ADotGetsTheFirstDotClass", {{"a", false, 5}, {"d", true, 0}, {"e", true, 9}}, Stroke_Kind::Dot, "d", 1.0},
    {"ADotWithoutADotClassGetsNoName", {{"a", false, 5}, {"b", false, 0}}, Stroke_Kind::Dot, nullptr, 0},
    {"AClasslessClassifierGivesNoName", {}, Stroke_Kind::Line, nullptr, 0},
    {"AnUntrainedClassifierGivesNoName", {{"a", false, 0}}, Stroke_Kind::Line, nullptr, 0,
     Qv_Classifier_State::Untrained},
    {"AnUntrainedClassifierNamesNoDot", {{"d", true, 0}}, Stroke_Kind::Dot, nullptr, 0,
     Qv_Classifier_State::Untrained},
};

void PrintTo(const Classify_Case& row, std::ostream* stream) { *stream << row.name; }

class Classify_Table : public testing::TestWithParam<Classify_Case> {};

TEST_P(Classify_Table, ChoosesTheClassAndItsProbability) {
  const Classify_Case& row = GetParam();
  const Qv_Gesture_Classifier classifier = Constant_Classifier(row.classes, row.state);
  const Qv_Feature_Vector stroke =
      row.stroke == Stroke_Kind::Dot ? Stroke_Through({{4, 4}}) : Stroke_Through({{0, 0}, {10, 0}, {20, 5}});
  // Neither start value is a possible result, so finding them again proves that nothing was
  // written.
  double probability = -1;
  double distance = -2;
  const Qv_String name = classifier.Classify(stroke, &probability, &distance);
  // The outputs are optional, and leaving them out must not change the name.
  EXPECT_EQ(classifier.Classify(stroke), name);
  if (row.chosen == nullptr) {
    // No name means a null text, which is not the same as an empty string.
    EXPECT_EQ(name.Text(), nullptr);
    EXPECT_EQ(probability, -1);
    EXPECT_EQ(distance, -2);
    return;
  }
  EXPECT_EQ(name, row.chosen);
  EXPECT_DOUBLE_EQ(probability, row.probability);
  // The distance of a line depends on its features, so only the fixed 0 of a dot is checked here.
  if (row.stroke == Stroke_Kind::Dot) {
    EXPECT_EQ(distance, 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, Classify_Table, testing::ValuesIn(Classify_Cases),
                         quarvel_tests::Row_Name());

TEST(Gesture_Classifier, TheEmptyClassifierGivesNoNameAndWritesNothing) {
  const Qv_Gesture_Classifier empty;
  double probability = -1;
  double distance = -2;
  EXPECT_EQ(empty.Classify(Stroke_Through({{0, 0}, {10, 0}}), &probability, &distance).Text(), nullptr);
  // A single point takes the path for dots, which must cope with missing data as well.
  EXPECT_EQ(empty.Classify(Stroke_Through({{0, 0}})).Text(), nullptr);
  EXPECT_EQ(probability, -1);
  EXPECT_EQ(distance, -2);
}

TEST(Gesture_Classifier, WithTheIdentityTheDistanceIsTheSquaredDistanceToTheMean) {
  const Qv_Feature_Vector stroke = Stroke_Through({{0, 0}, {10, 0}, {10, 10}});
  const Qv_Vector& x = stroke.Features();
  // A copy of its own, so that the shifts below move the mean and leave the stroke's features
  // where they are.
  Qv_Vector mean = x.Copied();
  mean[Qv_FEATURE_TOTAL_LENGTH] += 3;
  mean[Qv_FEATURE_INITIAL_COS] -= 0.5;
  mean[Qv_FEATURE_SHARPNESS] += 1;
  std::vector<Qv_Gesture_Class> classes;
  classes.push_back(Class_Of("bend", false, std::move(mean), Qv_Zero_Vector(Qv_FEATURE_COUNT), 0));
  const Qv_Gesture_Classifier classifier =
      Qv_Gesture_Classifier::Build(std::move(classes), Qv_Matrix::Identity(Qv_FEATURE_COUNT));
  double distance = -1;
  // The probability is passed as null while the distance is asked for, so each output can be left
  // out by itself.
  EXPECT_EQ(classifier.Classify(stroke, nullptr, &distance), "bend");
  // With the identity as matrix, the distance is the sum of the squared shifts, 3^2 + 0.5^2 + 1^2
  // = 10.25. It is not the square root of that sum.
  EXPECT_DOUBLE_EQ(distance, 9 + 0.25 + 1);
}

TEST(Gesture_Classifier, EvaluationsWeighTheFeaturesAndAreKeptPerClass) {
  Qv_Vector east = Qv_Zero_Vector(Qv_FEATURE_COUNT);
  // A stroke straight to the east has a scaled end dx of 1, so this weight adds 2 to the class for
  // it and nothing for a stroke straight south.
  east[Qv_FEATURE_SCALED_END_DX] = 2;
  Qv_Vector south = Qv_Zero_Vector(Qv_FEATURE_COUNT);
  south[Qv_FEATURE_SCALED_END_DY] = 2;
  std::vector<Qv_Gesture_Class> classes;
  classes.push_back(Class_Of("east", false, Qv_Zero_Vector(Qv_FEATURE_COUNT), std::move(east), 0.5));
  classes.push_back(Class_Of("south", false, Qv_Zero_Vector(Qv_FEATURE_COUNT), std::move(south), 0.25));
  const Qv_Gesture_Classifier classifier =
      Qv_Gesture_Classifier::Build(std::move(classes), Qv_Matrix::Identity(Qv_FEATURE_COUNT));

  EXPECT_EQ(classifier.Classify(Stroke_Through({{0, 0}, {0, 40}})), "south");
  EXPECT_EQ(classifier.Get_Data()->Classes()[0].evaluation, 0.5);
  // The constant plus the weighted features: 0.25 + 2 * 1 = 2.25, while east keeps its bare 0.5.
  EXPECT_EQ(classifier.Get_Data()->Classes()[1].evaluation, 2.25);
  EXPECT_EQ(classifier.Classify(Stroke_Through({{0, 0}, {40, 0}})), "east");
  // Classify writes the evaluations into the classifier's own data, even through a const handle.
  // They describe the latest stroke only: east has gone from 0.5 to 0.5 + 2 * 1.
  EXPECT_EQ(classifier.Get_Data()->Classes()[0].evaluation, 2.5);
}

TEST(Gesture_Classifier, ValuesShareTheDataAndCopiesOwnTheirClasses) {
  Qv_Gesture_Classifier classifier = Constant_Classifier({{"a", false, 1}, {"d", true, 0}});
  const Qv_Value value = classifier;
  const Qv_Gesture_Classifier shared(value);
  EXPECT_EQ(shared.Get_Data(), classifier.Get_Data());
  // A value that holds no wrapper gives the empty classifier.
  EXPECT_EQ(Qv_Gesture_Classifier(Qv_Value(5)).Get_Data(), nullptr);
  // These two values give an empty handle without an error, unlike a value that holds some other
  // wrapper, which stops the program in the last test.
  EXPECT_EQ(Qv_Gesture_Classifier(Qv_Value::Empty(Qv_ZERO_ID)).Get_Data(), nullptr);

  // The data has three holders by now, so Make_Unique must return a new record.
  Qv_Wrapper* copy = classifier.Get_Data()->Make_Unique();
  ASSERT_NE(copy, shared.Get_Data());
  Qv_Handle_Init_Null(classifier);  // its reference moved to the copy
  const Qv_Gesture_Classifier owned(static_cast<Qv_Gesture_Classifier_Data*>(copy));
  ASSERT_EQ(owned.Get_Data()->Class_Count(), 2);
  EXPECT_EQ(owned.Get_Data()->Classes()[1].name, "d");
  EXPECT_TRUE(owned.Get_Data()->Classes()[1].dot);
  EXPECT_EQ(owned.Get_Data()->Classes()[0].constant, 1.0);
  // Different element addresses show that the copy has mean vectors of its own and does not share
  // those of the original.
  EXPECT_NE(owned.Get_Data()->Classes()[0].mean.begin(), shared.Get_Data()->Classes()[0].mean.begin());
  EXPECT_EQ(owned.Get_Data()->Matrix()[3][3], 1.0);
  EXPECT_TRUE(owned.Get_Data()->Trained());
}

TEST(Gesture_Classifier_Death, BuildRefusesWrongSizes) {
  Qv_Error_Hook = nullptr;
  // Class 0 is always well formed, so each message has to find and name class 1. Every call below
  // spoils one argument and leaves the others right, which ties each message to one check.
  const auto build_with = [](int mean_length, int weights_length, int rows, int columns, const char* name) {
    std::vector<Qv_Gesture_Class> classes;
    classes.push_back(Class_Of("line", false, Qv_Zero_Vector(Qv_FEATURE_COUNT), Qv_Zero_Vector(Qv_FEATURE_COUNT), 0));
    classes.push_back(Class_Of(name, false, Qv_Zero_Vector(mean_length), Qv_Zero_Vector(weights_length), 0));
    Qv_Gesture_Classifier::Build(std::move(classes), Qv_Matrix(rows, columns));
  };
  EXPECT_EXIT(build_with(10, 11, 11, 11, "circle"), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: Qv_Gesture_Classifier::Build: the mean vector of class 1 \\(\"circle\"\\) has 10 "
              "elements, not 11\n");
  EXPECT_EXIT(build_with(11, 12, 11, 11, "circle"), testing::KilledBySignal(SIGABRT),
              "Build: the weights vector of class 1 \\(\"circle\"\\) has 12 elements, not 11\n");
  // The row count is right and only the columns are short, so both dimensions have to be checked.
  EXPECT_EXIT(build_with(11, 11, 11, 10, "circle"), testing::KilledBySignal(SIGABRT),
              "Build: the matrix has 11 rows and 10 columns, not 11 and 11\n");
  EXPECT_EXIT(build_with(11, 11, 11, 11, nullptr), testing::KilledBySignal(SIGABRT),
              "Build: class 1 has no name\n");
}

TEST(Gesture_Classifier_Death, AnotherWrapperStopsWithItsMessage) {
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(Qv_Gesture_Classifier(Qv_Value("text")), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Qv_Gesture_Classifier with a non Qv_Gesture_Classifier wrapper: text\n");
}

}  // namespace
