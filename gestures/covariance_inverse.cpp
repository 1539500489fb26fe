/*
 * Inverts a symmetric matrix through its Cholesky factor. Qv_Invert_Covariance first tries the
 * matrix as it is; each time Cholesky_Factor refuses a pivot, it starts over with a larger ridge
 * on the diagonal. The first factor that succeeds goes to Inverse_From_Factor. The pivot limit and
 * the ridges are multiples of the mean diagonal, so they follow the scale of the features.
 */
#include "gestures/covariance_inverse.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double Least_Relative_Pivot = 1e-12;
constexpr double First_Relative_Ridge = 1e-6;
constexpr double Ridge_Growth = 10;
// Counts the tries after the one without a ridge; the last adds about 1e33 times the scale.
constexpr int Most_Ridges = 40;

// The lower Cholesky factor of m + ridge * I, or nothing when a pivot is not
// above the least pivot.
std::optional<Qv_Matrix> Cholesky_Factor(const Qv_Matrix& m, double ridge, double least_pivot) {
  // Only the diagonal and the part below it are read from m.
  const int n = m.Rows();
  Qv_Matrix lower(n, n);
  for (int j = 0; j < n; ++j) {
    double pivot = m[j][j] + ridge;
    for (int k = 0; k < j; ++k) pivot -= lower[j][k] * lower[j][k];
    // Written as a negated "greater than" so that a NaN pivot is refused too.
    if (!(pivot > least_pivot)) return std::nullopt;
    lower[j][j] = std::sqrt(pivot);
    for (int i = j + 1; i < n; ++i) {
      double sum = m[i][j];
      for (int k = 0; k < j; ++k) sum -= lower[i][k] * lower[j][k];
      lower[i][j] = sum / lower[j][j];
    }
  }
  return lower;
}

// (L L^T)^-1, column by column: L y = e, then L^T x = y.
Qv_Matrix Inverse_From_Factor(const Qv_Matrix& lower) {
  const int n = lower.Rows();
  Qv_Matrix inverse(n, n);
  Qv_Vector column = NewVector(n);
  for (int c = 0; c < n; ++c) {
    // Solved in place: the entries of column before i already hold y.
    for (int i = 0; i < n; ++i) {
      double sum = i == c ? 1.0 : 0.0;
      for (int k = 0; k < i; ++k) sum -= lower[i][k] * column[k];
      column[i] = sum / lower[i][i];
    }
    // Runs from the last row up, as L^T is upper triangular; lower[k][i] is its element (i, k),
    // and x replaces y entry by entry.
    for (int i = n - 1; i >= 0; --i) {
      double sum = column[i];
      for (int k = i + 1; k < n; ++k) sum -= lower[k][i] * column[k];
      column[i] = sum / lower[i][i];
    }
    for (int i = 0; i < n; ++i) inverse[i][c] = column[i];
  }
  // Rounding leaves the two halves a little apart; the inverse of a
  // symmetric matrix is symmetric.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) inverse[i][j] = inverse[j][i] = 0.5 * (inverse[i][j] + inverse[j][i]);
  }
  return inverse;
}

}  // namespace

Qv_Covariance_Inverse Qv_Invert_Covariance(const Qv_Matrix& covariance) {
  const int n = covariance.Rows();
  double mean_diagonal = 0;
  for (int i = 0; i < n; ++i) mean_diagonal += covariance[i][i];
  mean_diagonal = n > 0 ? mean_diagonal / n : 0;
  // An all-zero covariance gets the scale 1: its pivot 0 fails, then the ridge 1e-6 succeeds and
  // the inverse is 1e6 times the identity.
  const double scale = mean_diagonal > 0 ? mean_diagonal : 1.0;
  const double least_pivot = Least_Relative_Pivot * scale;

  Qv_Covariance_Inverse result;
  double ridge = 0;
  for (int attempt = 0; attempt <= Most_Ridges; ++attempt) {
    if (std::optional<Qv_Matrix> lower = Cholesky_Factor(covariance, ridge, least_pivot)) {
      result.inverse = Inverse_From_Factor(*lower);
      result.ridge = ridge;
      return result;
    }
    // With a mean diagonal of 4 the ridges are 4e-6, 4e-5, 4e-4 and so on.
    ridge = ridge == 0 ? First_Relative_Ridge * scale : ridge * Ridge_Growth;
  }
  result.inverse = Qv_Matrix::Identity(n);
  result.ridge = std::numeric_limits<double>::infinity();
  return result;
}
