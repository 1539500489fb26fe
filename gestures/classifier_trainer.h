// Trains a gesture classifier from example strokes of each class: a linear
// discriminant with one covariance shared by the classes. The class means,
// the pooled covariance of the examples about their class means and its
// inverse M (with a small ridge when the covariance is singular) give each
// class the weights w = M mean and the constant -w.mean/2, so that the
// classifier's distance is the squared Mahalanobis distance from the mean.
// A class whose examples are all dots becomes a dot class, whose evaluation
// lies so far below every other that it never counts in the probability.
#pragma once

#include <string>
#include <vector>

#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"

struct Qv_Gesture_Training {
  Qv_Gesture_Classifier classifier;   // the empty classifier when training failed
  std::string message;                // empty on success, else why
  std::vector<std::string> warnings;  // examples set aside, e.g. dots in a class of strokes
  double ridge = 0;                   // added to the covariance's diagonal to invert it; 0 when not needed
};

class Qv_Gesture_Trainer {
 public:
  // Adds an example of the named class; classes keep the order of their
  // first example. The stroke's features are taken now.
  void Add_Example(const std::string& class_name, const Qv_Feature_Vector& stroke);

  // A trained classifier from every example added so far. A class of both
  // dots and strokes is trained on its strokes alone, with a warning (dots
  // need a class of their own); strokes without points are left out with a
  // warning, and so is a class left without examples. Without any class the
  // message is "Gesture trainer: no examples".
  Qv_Gesture_Training Train() const;

 private:
  struct Examples {
    std::string name;
    std::vector<std::vector<double>> strokes;  // the features of each stroke that is no dot
    int dots = 0;
    int empty = 0;  // strokes without points
  };

  std::vector<Examples> classes_;
};
