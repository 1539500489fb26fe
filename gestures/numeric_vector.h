// Numeric vectors and square matrices of doubles for the gesture features and
// the gesture classifier, with the two products they compute with. A vector
// keeps its whole length; it owns its elements and is copied only on request.
#pragma once

#include <cstddef>
#include <memory>

class Qv_Vector {
 public:
  // A vector of length 0.
  Qv_Vector() = default;
  Qv_Vector(Qv_Vector&&) noexcept = default;
  Qv_Vector& operator=(Qv_Vector&&) noexcept = default;

  int Length() const { return length_; }
  double& operator[](int index) { return elements_[static_cast<size_t>(index)]; }
  double operator[](int index) const { return elements_[static_cast<size_t>(index)]; }
  double* begin() { return elements_.get(); }
  double* end() { return elements_.get() + length_; }
  const double* begin() const { return elements_.get(); }
  const double* end() const { return elements_.get() + length_; }

  // A new vector with the same length and elements.
  Qv_Vector Copied() const;

 private:
  friend Qv_Vector NewVector(int length);

  std::unique_ptr<double[]> elements_;  // length_ doubles; null for length 0
  int length_ = 0;
};

// A vector of the length whose elements are not initialised; the caller fills
// them. Length 0 gives an empty vector; a negative length stops the program
// with "NewVector: negative length <n>".
Qv_Vector NewVector(int length);

// A vector of the length with every element 0.0.
Qv_Vector Qv_Zero_Vector(int length);

// Rows of equal length, stored one after the other.
class Qv_Matrix {
 public:
  Qv_Matrix() = default;
  // Every element 0.0; a negative size stops the program with
  // "Qv_Matrix: negative size <rows> by <columns>".
  Qv_Matrix(int rows, int columns);
  Qv_Matrix(Qv_Matrix&&) noexcept = default;
  Qv_Matrix& operator=(Qv_Matrix&&) noexcept = default;

  // The identity of the size.
  static Qv_Matrix Identity(int size);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  double* operator[](int row) { return elements_.get() + Offset(row); }
  const double* operator[](int row) const { return elements_.get() + Offset(row); }

  Qv_Matrix Copied() const;

 private:
  size_t Offset(int row) const { return static_cast<size_t>(row) * static_cast<size_t>(columns_); }

  std::unique_ptr<double[]> elements_;  // rows_ * columns_ doubles, row by row
  int rows_ = 0;
  int columns_ = 0;
};

// The sum of a[i] * b[i]. Vectors of different lengths stop the program with
// "bad InnerProduct".
double InnerProduct(const Qv_Vector& a, const Qv_Vector& b);

// The sum over rows i and columns j of v[i] * m[i][j] * v[j]. A matrix whose
// row or column count differs from the vector's length stops the program with
// "QuadraticForm".
double QuadraticForm(const Qv_Vector& v, const Qv_Matrix& m);
