/*
 * Trains gesture classifiers from example strokes and checks what comes out. One test measures how
 * well generated strokes are named, and another recomputes the means, covariance and weights by
 * hand from the same features. The rest cover classes made of dots, examples that are left out
 * with a warning, and a trainer without examples. Each test adds examples to its own trainer,
 * calls Train once and requires an empty message before it uses the classifier, except where
 * failure is expected.
 */
#include "gestures/classifier_trainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gestures/classifier_file.h"
#include "gestures/testing/stroke_templates.h"
#include "gestures/tests/classifier_test_support.h"

namespace {

Qv_Feature_Vector Features_Of(const Qv_Template_Stroke& stroke) {
  return Qv_Feature_Vector(Qv_Stroke_Templates::Point_List_Of(stroke));
}

TEST(Gesture_Trainer, NamesAtLeast97PercentOfHeldOutStrokes) {
  // The fixed seed makes the result repeatable. Training and held-out strokes come from the same
  // generator one after the other, so the held-out strokes are new draws, not the training strokes
  // again.
  Qv_Stroke_Templates templates(20261227);
  const size_t template_count = Qv_Stroke_Templates::Names().size();
  constexpr int Training_Strokes = 30;
  constexpr int Held_Out_Strokes = 50;
  Qv_Gesture_Trainer trainer;
  for (int round = 0; round < Training_Strokes; ++round) {
    for (size_t t = 0; t < template_count; ++t) {
      const Qv_Template_Stroke stroke = templates.Stroke(t);
      trainer.Add_Example(stroke.name, Features_Of(stroke));
    }
  }
  const Qv_Gesture_Training training = trainer.Train();
  ASSERT_EQ(training.message, "");
  EXPECT_TRUE(training.warnings.empty());
  ASSERT_EQ(training.classifier.Get_Data()->Class_Count(), static_cast<int>(template_count));

  int correct = 0;
  int total = 0;
  std::string misnamed;
  for (int round = 0; round < Held_Out_Strokes; ++round) {
    for (size_t t = 0; t < template_count; ++t) {
      const Qv_Template_Stroke stroke = templates.Stroke(t);
      // Starting at -1, outside the valid ranges, makes the checks below fail if Classify leaves a
      // value unset.
      double probability = -1;
      double distance = -1;
      const Qv_String name = training.classifier.Classify(Features_Of(stroke), &probability, &distance);
      ++total;
      if (name == stroke.name.c_str()) {
        ++correct;
      } else {
        // The name has a null Text() when no class was chosen, which must not be appended to a
        // string.
        misnamed += " " + stroke.name + "->" + (name.Text() != nullptr ? name.Text() : "(none)");
      }
      EXPECT_GT(probability, 0);
      EXPECT_LE(probability, 1);
      EXPECT_GE(distance, 0);
    }
  }
  const double rate = static_cast<double>(correct) / total;
  // Ten templates with 50 strokes each make 500, so at most 15 may be misnamed; the failure text
  // lists each wrong pair.
  EXPECT_GE(rate, 0.97) << "named " << correct << " of " << total << " held-out strokes (" << 100 * rate
                        << "%):" << misnamed;
}

TEST(Gesture_Trainer, TheDiscriminantComesFromTheMeansAndThePooledCovariance) {
  // Two classes of three strokes; the pooled covariance divides the scatter
  // about the class means by 6 - 2.
  const std::vector<std::vector<std::pair<int, int>>> east = {
      {{0, 0}, {20, 1}, {40, 0}}, {{0, 0}, {22, -2}, {45, 3}}, {{5, 5}, {25, 4}, {50, 9}}};
  const std::vector<std::vector<std::pair<int, int>>> south = {
      {{0, 0}, {1, 20}, {0, 38}}, {{0, 0}, {-3, 24}, {2, 47}}, {{7, 1}, {6, 23}, {9, 40}}};
  Qv_Gesture_Trainer trainer;
  // Keeps a copy of each stroke's features per class, so the expected values below are computed
  // independently of the trainer.
  std::vector<std::vector<double>> features[2];
  for (int c = 0; c < 2; ++c) {
    for (const auto& points : c == 0 ? east : south) {
      Qv_Feature_Vector stroke;
      for (const auto& [x, y] : points) stroke.Add_Point(x, y);
      trainer.Add_Example(c == 0 ? "east" : "south", stroke);
      features[c].emplace_back(stroke.Features().begin(), stroke.Features().end());
    }
  }
  const Qv_Gesture_Training training = trainer.Train();
  ASSERT_EQ(training.message, "");
  const Qv_Gesture_Classifier_Data& data = *training.classifier.Get_Data();
  const Qv_Matrix& m = data.Matrix();
  // Three strokes per class cannot fill eleven dimensions: the ridge is needed.
  EXPECT_GT(training.ridge, 0);

  std::vector<std::vector<double>> covariance(Qv_FEATURE_COUNT, std::vector<double>(Qv_FEATURE_COUNT, 0.0));
  for (int c = 0; c < 2; ++c) {
    const Qv_Gesture_Class& k = data.Classes()[static_cast<size_t>(c)];
    for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
      double mean = 0;
      for (const auto& x : features[c]) mean += x[static_cast<size_t>(i)] / 3;
      EXPECT_NEAR(k.mean[i], mean, 1e-12);
    }
    for (const auto& x : features[c]) {
      for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
        for (int j = 0; j < Qv_FEATURE_COUNT; ++j) {
          // Both classes add to one matrix; 4 is the six strokes less the two means.
          covariance[i][j] += (x[i] - k.mean[i]) * (x[j] - k.mean[j]) / 4;
        }
      }
    }
  }
  // M is the inverse of (covariance + ridge I), and (covariance + ridge I) w = mean.
  for (int c = 0; c < 2; ++c) {
    const Qv_Gesture_Class& k = data.Classes()[static_cast<size_t>(c)];
    // The tolerance follows the largest mean of the class, because solving the system mixes
    // features of very different size and a fixed bound would be too strict or too loose.
    double scale = 0;
    for (int i = 0; i < Qv_FEATURE_COUNT; ++i) scale = std::max(scale, std::fabs(k.mean[i]));
    for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
      // Builds element i of (covariance + ridge I) w: the ridge touches only the diagonal and so
      // adds ridge * w[i], and the loop adds the covariance row times w.
      double back = training.ridge * k.weights[i];
      for (int j = 0; j < Qv_FEATURE_COUNT; ++j) back += covariance[i][j] * k.weights[j];
      EXPECT_NEAR(back, k.mean[i], 1e-6 * scale) << "class " << c << " feature " << i;
    }
    EXPECT_NEAR(k.constant, -0.5 * InnerProduct(k.weights, k.mean), 1e-9 * std::fabs(k.constant));
    EXPECT_FALSE(k.dot);
  }
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
    for (int j = 0; j < Qv_FEATURE_COUNT; ++j) EXPECT_DOUBLE_EQ(m[i][j], m[j][i]);
  }
  // Neither stroke was among the examples; each only runs in the direction of its class.
  EXPECT_EQ(training.classifier.Classify(Stroke_Through({{0, 0}, {25, 0}, {48, 2}})), "east");
  EXPECT_EQ(training.classifier.Classify(Stroke_Through({{0, 0}, {0, 25}, {2, 48}})), "south");
}

TEST(Gesture_Trainer, AClassOfDotsBecomesADotClassThatNeverCompetes) {
  Qv_Gesture_Trainer trainer;
  trainer.Add_Example("tap", Stroke_Through({{10, 10}}));
  // Two points this close together still count as a dot, so the class holds nothing but dots and
  // no warning is expected.
  trainer.Add_Example("tap", Stroke_Through({{50, 50}, {51, 52}}));
  // The offsets depend on i so that the strokes of a class differ and their features vary: for i =
  // 4 the second point of "east" is (24, 3).
  for (int i = 0; i < 12; ++i) {
    trainer.Add_Example("east", Stroke_Through({{0, i}, {20 + i, 2 * i % 5}, {40 + i, i % 3}}));
    trainer.Add_Example("south", Stroke_Through({{i, 0}, {i % 4, 20 + i}, {i % 3, 40 + 2 * i}}));
  }
  const Qv_Gesture_Training training = trainer.Train();
  ASSERT_EQ(training.message, "");
  EXPECT_TRUE(training.warnings.empty());
  const Qv_Gesture_Classifier_Data& data = *training.classifier.Get_Data();
  ASSERT_EQ(data.Class_Count(), 3);
  // Classes keep the order in which their names were first added, so "tap" is class 0.
  EXPECT_TRUE(data.Classes()[0].dot);
  EXPECT_FALSE(data.Classes()[1].dot);

  double probability = -1;
  double distance = -1;
  EXPECT_EQ(training.classifier.Classify(Stroke_Through({{3, 3}}), &probability, &distance), "tap");
  EXPECT_EQ(probability, 1.0);
  EXPECT_EQ(distance, 0.0);
  // Far from every mean, a stroke still gets no share of its probability
  // taken by the dot class.
  const Qv_String far = training.classifier.Classify(Stroke_Through({{0, 0}, {900, 0}, {900, 900}}), &probability);
  ASSERT_NE(far.Text(), nullptr);
  EXPECT_NE(far, "tap");
  // The evaluations belong to the stroke classified last, so this must stay after the far stroke
  // and before another Classify call. The dot class has to lie at least 7 below the better of the
  // other two.
  const double dot_difference = data.Classes()[0].evaluation - std::max(data.Classes()[1].evaluation,
                                                                        data.Classes()[2].evaluation);
  EXPECT_LE(dot_difference, -7.0);

  // The dot class's constant survives a save and a load.
  std::string message;
  const Qv_Gesture_Classifier_Read read = Qv_Read_Gesture_Classifier(*Qv_Gesture_Classifier_Text(training.classifier, message));
  ASSERT_EQ(read.message, "");
  EXPECT_EQ(read.classifier.Get_Data()->Classes()[0].constant, data.Classes()[0].constant);
}

TEST(Gesture_Trainer, MixedAndEmptyExamplesAreLeftOutWithWarnings) {
  Qv_Gesture_Trainer trainer;
  trainer.Add_Example("nothing", Qv_Feature_Vector());
  for (int i = 0; i < 6; ++i) {
    trainer.Add_Example("east", Stroke_Through({{0, i}, {20 + i, i % 3}, {40, 2 * i % 7}}));
    trainer.Add_Example("south", Stroke_Through({{i, 0}, {i % 2, 20 + i}, {3 * i % 5, 40}}));
  }
  trainer.Add_Example("east", Stroke_Through({{5, 5}}));
  trainer.Add_Example("south", Qv_Feature_Vector());
  const Qv_Gesture_Training training = trainer.Train();
  ASSERT_EQ(training.message, "");
  // Warnings are grouped by class in the order the names first appeared, not in the order the bad
  // examples were added. "nothing" loses its only example and then the class itself, which gives
  // it two lines and makes "east" class 0.
  const std::vector<std::string> expected = {
      "class \"nothing\": 1 example(s) without points left out",
      "class \"nothing\": left out: no example to train on",
      "class \"east\": 1 dot example(s) left out; dots need a class of their own",
      "class \"south\": 1 example(s) without points left out",
  };
  EXPECT_EQ(training.warnings, expected);
  const Qv_Gesture_Classifier_Data& data = *training.classifier.Get_Data();
  ASSERT_EQ(data.Class_Count(), 2);
  EXPECT_EQ(data.Classes()[0].name, "east");
  EXPECT_FALSE(data.Classes()[0].dot);
  // The dot added to "east" was not learnt and no dot class exists, so a single point gets no
  // name.
  EXPECT_EQ(training.classifier.Classify(Stroke_Through({{5, 5}})).Text(), nullptr);
}

TEST(Gesture_Trainer, WithoutExamplesThereIsNoClassifier) {
  const Qv_Gesture_Training training = Qv_Gesture_Trainer().Train();
  EXPECT_EQ(training.message, "Gesture trainer: no examples");
  EXPECT_EQ(training.classifier.Get_Data(), nullptr);
}

}  // namespace
