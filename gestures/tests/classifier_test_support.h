// Classifier data for tests, built in memory: classes whose weights are all
// zero evaluate to their constant alone, and the identity matrix makes the
// distance the squared distance to the mean.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"
#include "gestures/numeric_vector.h"

struct Constant_Class {
  const char* name;
  bool dot;
  double constant;
};

inline Qv_Gesture_Class Class_Of(const char* name, bool dot, Qv_Vector mean, Qv_Vector weights, double constant) {
  Qv_Gesture_Class c;
  c.name = name;
  c.dot = dot;
  c.mean = std::move(mean);
  c.weights = std::move(weights);
  c.constant = constant;
  return c;
}

inline Qv_Gesture_Classifier Constant_Classifier(const std::vector<Constant_Class>& rows,
                                                 Qv_Classifier_State state = Qv_Classifier_State::Trained) {
  std::vector<Qv_Gesture_Class> classes;
  for (const Constant_Class& row : rows) {
    classes.push_back(Class_Of(row.name, row.dot, Qv_Zero_Vector(Qv_FEATURE_COUNT), Qv_Zero_Vector(Qv_FEATURE_COUNT),
                               row.constant));
  }
  return Qv_Gesture_Classifier::Build(std::move(classes), Qv_Matrix::Identity(Qv_FEATURE_COUNT), state);
}

inline Qv_Feature_Vector Stroke_Through(std::initializer_list<std::pair<int, int>> points) {
  Qv_Feature_Vector stroke;
  for (const auto& [x, y] : points) stroke.Add_Point(x, y);
  return stroke;
}

inline Qv_Vector Vector_Of(std::initializer_list<double> elements) {
  Qv_Vector vector = NewVector(static_cast<int>(elements.size()));
  int i = 0;
  for (double element : elements) vector[i++] = element;
  return vector;
}
