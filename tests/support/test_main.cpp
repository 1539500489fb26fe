// The main of every test program: standard input is taken from /dev/null so
// that a fatal error's "(press return to exit)" read sees end of file, and
// death tests run in a fresh child process ("threadsafe" style).
#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (std::freopen("/dev/null", "r", stdin) == nullptr) return 2;
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  return RUN_ALL_TESTS();
}
