/*
 * Names a stroke by scoring it against every class with a linear function and taking the highest
 * score. Build checks names and sizes up front, so that Classify can combine features, weights,
 * means and matrix without checking lengths again. Classify settles dots first, then scores the
 * classes, picks the best and derives the optional probability and distance from it. The scores
 * are written into the classifier data itself, which handles may share.
 */
#include "gestures/gesture_classifier.h"

#include <cmath>
#include <string>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

namespace {

// Classes whose evaluation lies this far or farther below the best add
// nothing to the probability.
constexpr double Least_Counted_Difference = -7.0;

// The features minus the mean, into a vector that lasts from one
// classification to the next and is replaced when the length changes.
const Qv_Vector& Difference_From_Mean(const Qv_Vector& features, const Qv_Vector& mean) {
  // The returned reference is to this one vector, so a result must be used before the next call
  // overwrites it.
  static Qv_Vector scratch;
  if (scratch.Length() != features.Length()) scratch = NewVector(features.Length());
  for (int i = 0; i < features.Length(); ++i) scratch[i] = features[i] - mean[i];
  return scratch;
}

[[noreturn]] void Refuse(const std::string& what) { Qv_Fatal_Error("Qv_Gesture_Classifier::Build: " + what); }

void Check_Class_Vector(const Qv_Vector& vector, const char* what, size_t index, const Qv_String& name) {
  if (vector.Length() == Qv_FEATURE_COUNT) return;
  Refuse(std::string("the ") + what + " of class " + std::to_string(index) + " (\"" + name.Text() + "\") has " +
         std::to_string(vector.Length()) + " elements, not " + std::to_string(Qv_FEATURE_COUNT));
}

}  // namespace

Qv_Gesture_Classifier Qv_Gesture_Classifier::Build(std::vector<Qv_Gesture_Class> classes, Qv_Matrix matrix,
                                                   Qv_Classifier_State state) {
  for (size_t i = 0; i < classes.size(); ++i) {
    const Qv_Gesture_Class& c = classes[i];
    // The name is checked before the vectors because Check_Class_Vector puts its text into the
    // message, and a null text cannot be appended to a string.
    if (c.name.Text() == nullptr) Refuse("class " + std::to_string(i) + " has no name");
    Check_Class_Vector(c.mean, "mean vector", i, c.name);
    Check_Class_Vector(c.weights, "weights vector", i, c.name);
  }
  if (matrix.Rows() != Qv_FEATURE_COUNT || matrix.Columns() != Qv_FEATURE_COUNT) {
    Refuse("the matrix has " + std::to_string(matrix.Rows()) + " rows and " + std::to_string(matrix.Columns()) +
           " columns, not " + std::to_string(Qv_FEATURE_COUNT) + " and " + std::to_string(Qv_FEATURE_COUNT));
  }
  return Qv_Gesture_Classifier(new Qv_Gesture_Classifier_Data(std::move(classes), std::move(matrix), state));
}

Qv_ID_Tag Qv_Gesture_Classifier_Traits::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Gesture_Classifier", Qv_COUNTED_WRAPPER);
  return id;
}

Qv_ID_Tag Qv_Gesture_Classifier_Data::Type_ID() const { return Qv_Gesture_Classifier_Traits::Type_ID(); }

Qv_Wrapper* Qv_Gesture_Classifier_Data::Copy() const {
  std::vector<Qv_Gesture_Class> classes;
  classes.reserve(classes_.size());
  for (const Qv_Gesture_Class& c : classes_) {
    classes.push_back({c.name, c.dot, c.mean.Copied(), c.weights.Copied(), c.constant, c.evaluation});
  }
  return new Qv_Gesture_Classifier_Data(std::move(classes), matrix_.Copied(), state_);
}

Qv_Gesture_Classifier::Qv_Gesture_Classifier(const Qv_Value& value) { *this = value; }

Qv_Gesture_Classifier& Qv_Gesture_Classifier::operator=(const Qv_Value& value) {
  if (!Qv_Is_Counted_ID(value.Type())) {
    Qv_Handle_Adopt(*this, nullptr);
  } else {
    Qv_Handle_Set_From_Value(*this, value, Type_ID(), Qv_Gesture_Classifier_Traits::Class_Name);
  }
  return *this;
}

Qv_String Qv_Gesture_Classifier::Classify(const Qv_Feature_Vector& stroke, double* probability,
                                          double* distance) const {
  Qv_Gesture_Classifier_Data* data = Get_Data();
  if (data == nullptr || data->classes_.empty() || !data->Trained()) return Qv_No_String;
  std::vector<Qv_Gesture_Class>& classes = data->classes_;

  // A stroke without any kept points is not a dot: it goes on with all features 0, so each class
  // scores just its constant term.
  if (stroke.Is_Dot()) {
    for (const Qv_Gesture_Class& c : classes) {
      if (!c.dot) continue;
      if (probability != nullptr) *probability = 1.0;
      if (distance != nullptr) *distance = 0.0;
      return c.name;
    }
    return Qv_No_String;
  }

  const Qv_Vector& features = stroke.Features();
  // Dot classes are scored too, although they cannot win here, because the probability sum below
  // reads every evaluation.
  for (Qv_Gesture_Class& c : classes) c.evaluation = InnerProduct(c.weights, features) + c.constant;

  const Qv_Gesture_Class* best = nullptr;
  for (const Qv_Gesture_Class& c : classes) {
    // The strict comparison leaves a tie with the earlier class.
    if (!c.dot && (best == nullptr || c.evaluation > best->evaluation)) best = &c;
  }
  if (best == nullptr) return Qv_No_String;

  if (probability != nullptr) {
    double sum = 0.0;
    for (const Qv_Gesture_Class& c : classes) {
      const double difference = c.evaluation - best->evaluation;
      // The best class adds exp(0) = 1, so the sum is at least 1 and the probability at most 1.
      // Evaluations 5, 4 and -3 differ by 0, -1 and -8; the last is left out, the sum is about
      // 1.368 and the probability about 0.731.
      if (difference > Least_Counted_Difference) sum += std::exp(difference);
    }
    *probability = 1.0 / sum;
  }
  // No root is taken, so this behaves like a squared distance: with an identity matrix,
  // differences of 3 and 4 in two features and 0 elsewhere give 25.
  if (distance != nullptr) *distance = QuadraticForm(Difference_From_Mean(features, best->mean), data->matrix_);
  return best->name;
}
