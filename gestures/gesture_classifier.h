// Qv_Gesture_Classifier: names a stroke. For every gesture class it holds a
// linear evaluation over the stroke's features; classifying picks the class
// that evaluates highest and reports how unambiguous the choice is and how
// far the stroke lies from the class's mean. Classifier data is built in
// memory (Build), read from a file (classifier_file.h) or trained from
// example strokes (classifier_trainer.h).
#pragma once

#include <utility>
#include <vector>

#include "gestures/feature_vector.h"
#include "gestures/numeric_vector.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/wrapper.h"

struct Qv_Gesture_Class {
  Qv_String name;       // what the class is called; never without data
  bool dot = false;     // stands for a stroke of one kept point
  Qv_Vector mean;       // the class's mean features
  Qv_Vector weights;    // weights of the evaluation, one per feature
  double constant = 0;  // constant term of the evaluation
  double evaluation = 0;  // the evaluation of the last classified stroke; written by Classify
};

// Whether the evaluation functions are ready to use.
enum class Qv_Classifier_State { Untrained, Trained };

// Classifier data. Every mean and weights vector has Qv_FEATURE_COUNT
// elements and the matrix as many rows and columns: Build checks it.
class Qv_Gesture_Classifier_Data : public Qv_Wrapper {
 public:
  const std::vector<Qv_Gesture_Class>& Classes() const { return classes_; }
  int Class_Count() const { return static_cast<int>(classes_.size()); }
  bool Trained() const { return state_ == Qv_Classifier_State::Trained; }
  // The matrix of the distance measure, shared by every class.
  const Qv_Matrix& Matrix() const { return matrix_; }

  Qv_ID_Tag Type_ID() const override;

 protected:
  // A copy of every class, evaluation included, and of the matrix.
  Qv_Wrapper* Copy() const override;

 private:
  friend class Qv_Gesture_Classifier;

  Qv_Gesture_Classifier_Data(std::vector<Qv_Gesture_Class> classes, Qv_Matrix matrix, Qv_Classifier_State state)
      : classes_(std::move(classes)), matrix_(std::move(matrix)), state_(state) {}

  std::vector<Qv_Gesture_Class> classes_;  // in their trained order
  Qv_Matrix matrix_;
  Qv_Classifier_State state_;
};

struct Qv_Gesture_Classifier_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Qv_Gesture_Classifier";
};

// A handle on shared classifier data, or the empty classifier. Releasing data
// whose count is already 0 stops with "** Tried to delete a
// Qv_Gesture_Classifier twice.".
class Qv_Gesture_Classifier : public Qv_Typed_Handle<Qv_Gesture_Classifier_Data, Qv_Gesture_Classifier_Traits> {
 public:
  using Qv_Typed_Handle::Qv_Typed_Handle;

  // The empty classifier.
  Qv_Gesture_Classifier() = default;
  // A value that holds no wrapper gives the empty classifier, a classifier
  // value shares its data, and any other wrapper writes "** Tried to set a
  // Qv_Gesture_Classifier with a non Qv_Gesture_Classifier wrapper: " and the
  // value, then stops.
  Qv_Gesture_Classifier(const Qv_Value& value);
  Qv_Gesture_Classifier& operator=(const Qv_Value& value);
  Qv_Gesture_Classifier(const Qv_Gesture_Classifier&) = default;
  Qv_Gesture_Classifier& operator=(const Qv_Gesture_Classifier&) = default;

  static Qv_ID_Tag Type_ID() { return Qv_Gesture_Classifier_Traits::Type_ID(); }

  // New classifier data from the classes, in order, and the matrix. A class
  // without a name, a mean or weights vector of other than Qv_FEATURE_COUNT
  // elements, or a matrix of other than Qv_FEATURE_COUNT rows and columns is
  // a programming error: the program stops with a message that names it,
  // e.g. "Qv_Gesture_Classifier::Build: the mean vector of class 2 (\"circle\") has
  // 10 elements, not 11".
  static Qv_Gesture_Classifier Build(std::vector<Qv_Gesture_Class> classes, Qv_Matrix matrix,
                                     Qv_Classifier_State state = Qv_Classifier_State::Trained);

  // The name of the class the stroke belongs to, or Qv_No_String when none
  // is chosen: for the empty, an untrained or a class-less classifier, for a
  // dot when no class is a dot class, and when every class is one. A dot is
  // named by the first dot class, with probability 1 and distance 0, without
  // computing its features. Any other stroke goes to the first class without
  // the dot flag that evaluates strictly highest. The probability is 1 over
  // the sum of exp(e - best) over every class, dot classes included, whose
  // evaluation e lies more than 7 below the best's; the distance is the
  // quadratic form of (features - best class's mean) with the matrix. The
  // two are written only through the pointers given, and only when a class is
  // chosen.
  Qv_String Classify(const Qv_Feature_Vector& stroke, double* probability = nullptr,
                     double* distance = nullptr) const;
};
