/*
 * Checks the vector and matrix arithmetic with small whole numbers, so that exact comparison of
 * doubles holds. Two helpers build the input vectors, and the tests go from long and small
 * products through empty operands and copies to sizes that do not match, which must end the
 * program with a set message.
 */
#include "gestures/numeric_vector.h"

#include <gtest/gtest.h>

#include <csignal>

#include "values_objects/support/fatal_error.h"

namespace {

// NewVector sets the length only, so each element is written here before use.
Qv_Vector Filled(int length, double value) {
  Qv_Vector vector = NewVector(length);
  for (double& element : vector) element = value;
  return vector;
}

Qv_Vector Of(std::initializer_list<double> elements) {
  Qv_Vector vector = NewVector(static_cast<int>(elements.size()));
  int i = 0;
  for (double element : elements) vector[i++] = element;
  return vector;
}

TEST(Numeric_Vector, LongVectorsKeepTheirWholeLengthInEveryProduct) {
  // With 300 ones the sums count the elements: 300 * 1 * 2 = 600, and the identity matrix leaves
  // 300. A length cut short would lower them.
  const Qv_Vector ones = Filled(300, 1.0);
  EXPECT_EQ(ones.Length(), 300);
  EXPECT_EQ(InnerProduct(ones, Filled(300, 2.0)), 600.0);
  EXPECT_EQ(QuadraticForm(ones, Qv_Matrix::Identity(300)), 300.0);
}

TEST(Numeric_Vector, ProductsOfSmallVectors) {
  // 1*4 + 2*(-5) + 3*6 = 12.
  EXPECT_EQ(InnerProduct(Of({1, 2, 3}), Of({4, -5, 6})), 12.0);
  Qv_Matrix m(2, 2);
  m[0][0] = 2;
  m[0][1] = 1;
  m[1][0] = 0;
  m[1][1] = 3;
  // 1*2*1 + 1*1*2 + 2*0*1 + 2*3*2
  EXPECT_EQ(QuadraticForm(Of({1, 2}), m), 16.0);
  // Empty operands give an empty sum, 0, and do not count as a size mismatch.
  EXPECT_EQ(InnerProduct(NewVector(0), Qv_Vector()), 0.0);
  EXPECT_EQ(QuadraticForm(Qv_Vector(), Qv_Matrix(0, 0)), 0.0);
}

TEST(Numeric_Vector, CopiesAreIndependent) {
  Qv_Vector original = Of({1, 2});
  Qv_Vector copy = original.Copied();
  // Writing to the copy must not reach the original, which shared storage would let happen.
  copy[0] = 9;
  EXPECT_EQ(original[0], 1.0);
  EXPECT_EQ(copy.Length(), 2);

  Qv_Matrix identity = Qv_Matrix::Identity(2);
  Qv_Matrix changed = identity.Copied();
  changed[1][0] = 5;
  EXPECT_EQ(identity[1][0], 0.0);
  EXPECT_EQ(changed[1][1], 1.0);
  EXPECT_EQ(Qv_Zero_Vector(3)[2], 0.0);
}

TEST(Numeric_Vector_Death, MismatchedSizesStopTheProgram) {
  // Without a hook, the fatal error is expected to print its message and abort.
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(InnerProduct(Filled(11, 1.0), Filled(10, 1.0)), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: bad InnerProduct\n");
  // The matrix is wrong in its columns here and in its rows next, so both dimensions are compared
  // with the vector's 11.
  EXPECT_EXIT(QuadraticForm(Filled(11, 1.0), Qv_Matrix(11, 10)), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: QuadraticForm\n");
  EXPECT_EXIT(QuadraticForm(Filled(11, 1.0), Qv_Matrix(10, 11)), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: QuadraticForm\n");
  EXPECT_EXIT(NewVector(-1), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: NewVector: negative length -1\n");
  EXPECT_EXIT(Qv_Matrix(2, -3), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: Qv_Matrix: negative size 2 by -3\n");
}

}  // namespace
