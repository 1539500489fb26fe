// An application's main file, as the toolkit's entry header sees it. The
// test program has a main of its own, so the process entry the header
// defines is renamed here to a function the test calls.
#define main Process_Entry_Under_Test
#include "windows_layer/application_main.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
std::vector<std::string> application_arguments;
}  // namespace

// The application's own main, as an application writes it.
int main(int argc, char** argv) {
  application_arguments.assign(argv, argv + argc);
  return 7;
}

#undef main
int Process_Entry_Under_Test(int argument_count, char** arguments);

namespace {

TEST(Application_Main, TheProcessEntryRunsTheApplicationsMain) {
  const char* given[] = {"/bin/app", "first", "second", nullptr};
  EXPECT_EQ(Process_Entry_Under_Test(3, const_cast<char**>(given)), 7);
  ASSERT_EQ(application_arguments.size(), 3u);
  EXPECT_EQ(application_arguments[1], "first");
  EXPECT_EQ(application_arguments[2], "second");
}

}  // namespace
