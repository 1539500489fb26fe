// The main of every test program: standard input is taken from /dev/null so
// that a fatal error's "(press return to exit)" read sees end of file, and
// death tests run in a fresh child process ("threadsafe" style). Test
// programs never show windows on a display, whatever DISPLAY says: a host
// made without the testing interface's Reset is headless too.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (std::freopen("/dev/null", "r", stdin) == nullptr) return 2;
  if (setenv("QUARVEL_HEADLESS", "1", 1) != 0) return 2;
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  return RUN_ALL_TESTS();
}
