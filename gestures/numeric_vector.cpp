/*
 * Creates, copies and multiplies the numeric vectors and matrices. Elements are allocated in only
 * two places, NewVector and the Qv_Matrix constructor, and both stop on a negative size. Indexing
 * has no bounds check, so the two products compare sizes before they read.
 */
#include "gestures/numeric_vector.h"

#include <algorithm>
#include <string>

#include "values_objects/support/fatal_error.h"

Qv_Vector NewVector(int length) {
  if (length < 0) Qv_Fatal_Error("NewVector: negative length " + std::to_string(length));
  Qv_Vector vector;
  if (length > 0) vector.elements_ = std::make_unique_for_overwrite<double[]>(static_cast<size_t>(length));
  vector.length_ = length;
  return vector;
}

Qv_Vector Qv_Zero_Vector(int length) {
  Qv_Vector vector = NewVector(length);
  std::fill(vector.begin(), vector.end(), 0.0);
  return vector;
}

Qv_Vector Qv_Vector::Copied() const {
  Qv_Vector copy = NewVector(length_);
  std::copy(begin(), end(), copy.begin());
  return copy;
}

Qv_Matrix::Qv_Matrix(int rows, int columns) : rows_(rows), columns_(columns) {
  if (rows < 0 || columns < 0) {
    Qv_Fatal_Error("Qv_Matrix: negative size " + std::to_string(rows) + " by " + std::to_string(columns));
  }
  // Both counts are widened before multiplying, so a large matrix does not overflow int;
  // make_unique<double[]> value-initialises, which supplies the zeros.
  elements_ = std::make_unique<double[]>(static_cast<size_t>(rows) * static_cast<size_t>(columns));
}

Qv_Matrix Qv_Matrix::Identity(int size) {
  Qv_Matrix identity(size, size);
  for (int i = 0; i < size; ++i) identity[i][i] = 1.0;
  return identity;
}

Qv_Matrix Qv_Matrix::Copied() const {
  Qv_Matrix copy(rows_, columns_);
  // Offset(rows_) is rows times columns, one past the last element, so a single copy takes all
  // rows.
  std::copy(elements_.get(), elements_.get() + Offset(rows_), copy.elements_.get());
  return copy;
}

double InnerProduct(const Qv_Vector& a, const Qv_Vector& b) {
  if (a.Length() != b.Length()) Qv_Fatal_Error("bad InnerProduct");
  double sum = 0.0;
  for (int i = 0; i < a.Length(); ++i) sum += a[i] * b[i];
  return sum;
}

double QuadraticForm(const Qv_Vector& v, const Qv_Matrix& m) {
  const int n = v.Length();
  if (m.Rows() != n || m.Columns() != n) Qv_Fatal_Error("QuadraticForm");
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double* row = m[i];
    double row_sum = 0.0;
    for (int j = 0; j < n; ++j) row_sum += row[j] * v[j];
    // With v = {1, 2} and m = {{2, 0}, {0, 3}} the row sums are 2 and 6, giving 1 * 2 + 2 * 6 =
    // 14.
    sum += v[i] * row_sum;
  }
  return sum;
}
