// An application's main file, as the toolkit's entry header sees it: the
// header renames the application's main, and the process entry runs it with
// the process's arguments. (The test program keeps a main of its own, so it
// calls the process entry itself instead of linking Quarvel::main.)
#include "windows_layer/entry/application_main.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows_layer/entry/program_entry.h"

namespace {
std::vector<std::string> application_arguments;
}  // namespace

// The application's own main, as an application writes it.
int main(int argc, char** argv) {
  application_arguments.assign(argv, argv + argc);
  return 7;
}

namespace {

TEST(Application_Main, TheProcessEntryRunsTheApplicationsMain) {
  const char* given[] = {"/bin/app", "first", "second", nullptr};
  EXPECT_EQ(Qv_Process_Entry(3, const_cast<char**>(given), Qv_Application_Main), 7);
  ASSERT_EQ(application_arguments.size(), 3u);
  EXPECT_EQ(application_arguments[1], "first");
  EXPECT_EQ(application_arguments[2], "second");
}

}  // namespace
