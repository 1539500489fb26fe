/*
 * Collects the feature vectors of example strokes by class and turns them into a linear
 * classifier. Add_Example only sorts and counts; all arithmetic waits for Train. Train goes over
 * the classes twice: the first pass takes the means and adds every stroke class's scatter into one
 * matrix, and the second derives weights and constants, which need the inverse of that complete
 * matrix. Train leaves the collected examples unchanged, so more can be added and training
 * repeated.
 */
#include "gestures/classifier_trainer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "gestures/covariance_inverse.h"

namespace {

constexpr int F = Qv_FEATURE_COUNT;

// A dot class's evaluation: below any other class's by more than the
// probability's cut, however far a stroke lies from the means.
constexpr double Dot_Class_Constant = std::numeric_limits<double>::lowest();

// strokes must not be empty, since the sum is divided by their number; Train calls this only for
// classes that have strokes.
Qv_Vector Mean_Of(const std::vector<std::vector<double>>& strokes) {
  Qv_Vector mean = Qv_Zero_Vector(F);
  for (const std::vector<double>& x : strokes) {
    for (int i = 0; i < F; ++i) mean[i] += x[static_cast<size_t>(i)];
  }
  for (double& element : mean) element /= static_cast<double>(strokes.size());
  return mean;
}

// Adds (x - mean)(x - mean)^T of every stroke.
void Add_Scatter(const std::vector<std::vector<double>>& strokes, const Qv_Vector& mean, Qv_Matrix& scatter) {
  // Adds to what scatter already holds, which is how Train pools the classes. Each class must come
  // with its own mean, or the distance between classes would count as spread.
  double d[F];
  for (const std::vector<double>& x : strokes) {
    for (int i = 0; i < F; ++i) d[i] = x[static_cast<size_t>(i)] - mean[i];
    for (int i = 0; i < F; ++i) {
      for (int j = 0; j < F; ++j) scatter[i][j] += d[i] * d[j];
    }
  }
}

Qv_Vector Times(const Qv_Matrix& m, const Qv_Vector& v) {
  Qv_Vector product = Qv_Zero_Vector(F);
  for (int i = 0; i < F; ++i) {
    for (int j = 0; j < F; ++j) product[i] += m[i][j] * v[j];
  }
  return product;
}

}  // namespace

void Qv_Gesture_Trainer::Add_Example(const std::string& class_name, const Qv_Feature_Vector& stroke) {
  auto found = std::find_if(classes_.begin(), classes_.end(), [&](const Examples& c) { return c.name == class_name; });
  if (found == classes_.end()) {
    // The class is entered even when its first stroke is empty or a dot; Train decides later
    // whether it can be used.
    classes_.push_back({class_name, {}, 0, 0});
    // push_back may move the elements and always invalidates the old end iterator, so found is set
    // anew.
    found = classes_.end() - 1;
  }
  // Tested before Is_Dot, so a stroke without points is counted as empty and not as a dot.
  if (stroke.Kept_Points() == 0) {
    ++found->empty;
  } else if (stroke.Is_Dot()) {
    ++found->dots;
  } else {
    const Qv_Vector& features = stroke.Features();
    found->strokes.emplace_back(features.begin(), features.end());
  }
}

Qv_Gesture_Training Qv_Gesture_Trainer::Train() const {
  Qv_Gesture_Training training;
  if (classes_.empty()) {
    training.message = "Gesture trainer: no examples";
    return training;
  }
  std::vector<Qv_Gesture_Class> classes;
  Qv_Matrix scatter(F, F);
  size_t stroke_count = 0;
  size_t stroke_classes = 0;
  for (const Examples& examples : classes_) {
    const std::string quoted = "class \"" + examples.name + "\": ";
    if (examples.empty > 0) {
      training.warnings.push_back(quoted + std::to_string(examples.empty) + " example(s) without points left out");
    }
    if (!examples.strokes.empty() && examples.dots > 0) {
      training.warnings.push_back(quoted + std::to_string(examples.dots) +
                                  " dot example(s) left out; dots need a class of their own");
    }
    if (examples.strokes.empty() && examples.dots == 0) {
      training.warnings.push_back(quoted + "left out: no example to train on");
      continue;
    }
    Qv_Gesture_Class c;
    c.name = examples.name.c_str();
    // A dot class keeps these zero weights, since the last loop passes over it.
    c.weights = Qv_Zero_Vector(F);
    if (examples.strokes.empty()) {
      c.dot = true;
      c.mean = Qv_Zero_Vector(F);
      c.constant = Dot_Class_Constant;
    } else {
      c.mean = Mean_Of(examples.strokes);
      Add_Scatter(examples.strokes, c.mean, scatter);
      stroke_count += examples.strokes.size();
      ++stroke_classes;
    }
    classes.push_back(std::move(c));
  }

  // Stays in use when there are only dot classes and so no covariance to invert.
  Qv_Matrix matrix = Qv_Matrix::Identity(F);
  if (stroke_classes > 0) {
    // Each class mean uses up one degree of freedom: 200 strokes in 10 classes divide by 190. One
    // stroke in each of 3 classes gives 0, raised to 1 to avoid dividing zero by zero. The
    // subtraction cannot wrap, as each counted class has at least one stroke.
    const double degrees = static_cast<double>(std::max<size_t>(1, stroke_count - stroke_classes));
    for (int i = 0; i < F; ++i) {
      for (int j = 0; j < F; ++j) scatter[i][j] /= degrees;
    }
    Qv_Covariance_Inverse inverted = Qv_Invert_Covariance(scatter);
    matrix = std::move(inverted.inverse);
    training.ridge = inverted.ridge;
  }
  for (Qv_Gesture_Class& c : classes) {
    if (c.dot) continue;
    c.weights = Times(matrix, c.mean);
    // With the identity as matrix and a mean of 3, 4 and zeros, the weights equal the mean and the
    // constant is -12.5.
    c.constant = -0.5 * InnerProduct(c.weights, c.mean);
  }
  training.classifier = Qv_Gesture_Classifier::Build(std::move(classes), std::move(matrix));
  return training;
}
