/*
 * Checks that the toolkit's directory follows QUARVEL_DIR when it is set and otherwise falls back
 * to a place that holds the real source files.
 */
#include "windows_layer/entry/toolkit_directory.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// Restores QUARVEL_DIR after each test.
class Toolkit_Directory : public testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because the pointer from getenv may not outlive the unsetenv below.
    if (const char* value = std::getenv("QUARVEL_DIR")) saved_ = value;
    unsetenv("QUARVEL_DIR");
  }
  void TearDown() override {
    if (saved_.empty()) {
      unsetenv("QUARVEL_DIR");
    } else {
      setenv("QUARVEL_DIR", saved_.c_str(), 1);
    }
  }

 private:
  std::string saved_;
};

TEST_F(Toolkit_Directory, DefaultsToTheToolkitsOwnFiles) {
  EXPECT_TRUE(std::filesystem::is_regular_file(Qv_Toolkit_Path("windows_layer/entry/toolkit_directory.h")))
      << Qv_Toolkit_Directory();
}

TEST_F(Toolkit_Directory, TheVariableNamesTheDirectory) {
  // The directory need not exist, since the lookup only joins strings.
  setenv("QUARVEL_DIR", "/opt/quarvel", 1);
  EXPECT_STREQ(Qv_Toolkit_Directory(), "/opt/quarvel");
  EXPECT_EQ(Qv_Toolkit_Path("lib/images/aboutquarvel.gif"), "/opt/quarvel/lib/images/aboutquarvel.gif");
}

}  // namespace
