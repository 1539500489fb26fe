// The inverse of a covariance matrix, made well conditioned first when it is
// not: a feature that never varies (a gesture set in which no stroke turns
// has constant angle features) makes the covariance singular.
#pragma once

#include "gestures/numeric_vector.h"

struct Qv_Covariance_Inverse {
  Qv_Matrix inverse;  // the inverse of (covariance + ridge * identity)
  double ridge = 0;   // 0 when the covariance was well conditioned as it was
};

// The covariance must be square and symmetric. It counts as well conditioned
// when its Cholesky factor has every pivot above 1e-12 times the mean of its
// diagonal; otherwise the ridge, starting at 1e-6 times that mean (or 1e-6
// when the diagonal is all 0) and growing tenfold, is added until it is. A
// covariance that no ridge helps (one holding numbers that are not finite)
// gives the identity and an infinite ridge.
Qv_Covariance_Inverse Qv_Invert_Covariance(const Qv_Matrix& covariance);
