// Names for the rows of table-driven tests, taken from each row's `name`
// field: the case names that INSTANTIATE_TEST_SUITE_P gives the rows, and the
// text GoogleTest prints for a row (in the test list, in CTest's test names
// and after a failure) instead of the row's bytes.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace quarvel_tests {

// A row whose `name` (a C string or a std::string) is a valid case name:
// letters, digits and underscores.
template <typename Row>
concept Named_Row = requires(const Row& row) { std::string(row.name); };

// The fourth argument of INSTANTIATE_TEST_SUITE_P: each case is named
// after its row.
struct Row_Name {
  template <Named_Row Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

// Prints a row as its name. A test file brings it into the namespace of its
// row types (`using quarvel_tests::PrintTo;`), where GoogleTest looks for it.
template <Named_Row Row>
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

}  // namespace quarvel_tests
