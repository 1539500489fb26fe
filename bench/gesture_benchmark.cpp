// Benchmarks of gesture recognition: feature extraction per added point, a
// 64-point stroke from its point list to a class name among the ten
// templates' classes, and the classification of ready features alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "gestures/classifier_trainer.h"
#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"
#include "gestures/testing/stroke_templates.h"
#include "values_objects/lists/point_list.h"

namespace {

// A wandering stroke of the given length whose every step is kept.
Qv_Point_List Long_Stroke(int points) {
  Qv_Point_List list;
  for (int i = 0; i < points; ++i) list.Add(static_cast<float>(5 * i), static_cast<float>((i * 7) % 23));
  return list;
}

void Features_From_Point_List(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  const Qv_Point_List list = Long_Stroke(points);
  for (auto _ : state) {
    const Qv_Feature_Vector stroke(list);
    benchmark::DoNotOptimize(stroke.Features()[Qv_FEATURE_SHARPNESS]);
  }
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(Features_From_Point_List)->Arg(64)->Arg(1024);

const Qv_Gesture_Classifier& Template_Classifier() {
  static const Qv_Gesture_Classifier classifier = [] {
    Qv_Stroke_Templates templates(5);
    Qv_Gesture_Trainer trainer;
    for (int round = 0; round < 20; ++round) {
      for (size_t t = 0; t < Qv_Stroke_Templates::Names().size(); ++t) {
        const Qv_Template_Stroke stroke = templates.Stroke(t);
        trainer.Add_Example(stroke.name, Qv_Feature_Vector(Qv_Stroke_Templates::Point_List_Of(stroke)));
      }
    }
    return trainer.Train().classifier;
  }();
  return classifier;
}

// A circle stroke cut or padded to 64 points.
Qv_Point_List Sixty_Four_Point_Stroke() {
  Qv_Stroke_Templates templates(9);
  Qv_Template_Stroke stroke = templates.Stroke(8);
  stroke.points.resize(64, stroke.points.back());
  return Qv_Stroke_Templates::Point_List_Of(stroke);
}

void Stroke_To_Class_Name(benchmark::State& state) {
  const Qv_Gesture_Classifier& classifier = Template_Classifier();
  const Qv_Point_List list = Sixty_Four_Point_Stroke();
  double probability = 0;
  double distance = 0;
  for (auto _ : state) {
    const Qv_String name = classifier.Classify(Qv_Feature_Vector(list), &probability, &distance);
    benchmark::DoNotOptimize(name.Text());
  }
}
BENCHMARK(Stroke_To_Class_Name);

void Classification_Alone(benchmark::State& state) {
  const Qv_Gesture_Classifier& classifier = Template_Classifier();
  const Qv_Feature_Vector stroke(Sixty_Four_Point_Stroke());
  stroke.Features();
  double probability = 0;
  double distance = 0;
  for (auto _ : state) {
    const Qv_String name = classifier.Classify(stroke, &probability, &distance);
    benchmark::DoNotOptimize(name.Text());
  }
}
BENCHMARK(Classification_Alone);

}  // namespace
