/*
 * Drives the program entry with a recording function in place of the application. The entry splits
 * a command line into words, puts the program name in front and returns the application's result;
 * Record_Run copies what it received into last_run for the test to inspect. The remaining tests
 * cover the word limit, the version decision, the copying of the module file name and the pause.
 */
#include "windows_layer/entry/program_entry.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/system/clock.h"
#include "host/system/system.h"
#include "host/testing/host_test.h"

namespace {

struct Run {
  std::vector<std::string> arguments;
  bool terminated = false;
};
Run last_run;

// Clears the record first so that nothing remains from an earlier run, and copies the words into
// strings so that they outlive the call. The slot after the last argument must be null, as in a
// standard argument array.
int Record_Run(int count, char** arguments) {
  last_run = Run{};
  for (int i = 0; i < count; ++i) last_run.arguments.emplace_back(arguments[i]);
  last_run.terminated = arguments[count] == nullptr;
  return 42;
}

std::string Program_Name() {
  char name[Qv_Module_File_Name_Size];
  Qv_Copy_Module_File_Name(Qv_Host_Program_Path(), name);
  return name;
}

std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "word ";
  return text;
}

// Blanks and tabs both separate words, but not inside quotes, and the quotes stay part of the
// argument. An empty line still passes the program name.
TEST(Program_Entry, RunsTheApplicationWithTheSplitCommandLine) {
  EXPECT_EQ(Qv_Program_Entry("one \"two three\"\tfour", Record_Run), 42);
  const std::vector<std::string> expected = {Program_Name(), "one", "\"two three\"", "four"};
  EXPECT_EQ(last_run.arguments, expected);
  EXPECT_TRUE(last_run.terminated);
  EXPECT_FALSE(expected[0].empty());

  EXPECT_EQ(Qv_Program_Entry("", Record_Run), 42);
  EXPECT_EQ(last_run.arguments, std::vector<std::string>{Program_Name()});
}

// The arguments are searched for the text instead of compared with it, which allows for added
// characters such as quotes around a word with a blank or tab.
TEST(Program_Entry, ProcessArgumentsComeBackOneWordEach) {
  const char* given[] = {"/bin/app", "plain", "with blank", "tab\there", nullptr};
  Qv_Process_Entry(4, const_cast<char**>(given), Record_Run);
  ASSERT_EQ(last_run.arguments.size(), 4u);
  EXPECT_EQ(last_run.arguments[1], "plain");
  EXPECT_NE(last_run.arguments[2].find("with blank"), std::string::npos);
  EXPECT_NE(last_run.arguments[3].find("tab\there"), std::string::npos);
}

// The program name takes one of the 64 places: 63 words fill them exactly, and a 64th word would
// be the 65th argument.
TEST(Program_Entry, SixtyThreeWordsRunTheApplication) {
  EXPECT_EQ(Qv_Program_Entry(Words(63).c_str(), Record_Run), 42);
  EXPECT_EQ(last_run.arguments.size(), 64u);
  EXPECT_TRUE(last_run.terminated);
}

TEST(Program_EntryDeathTest, SixtyFourWordsStopTheProgram) {
  EXPECT_DEATH(Qv_Program_Entry(Words(64).c_str(), Record_Run),
               "^\\*\\* Quarvel_Error: Too many command line arguments: limit is 64\n"
               "\\*\\*  Program aborted\\.\n");
}

// The lowest byte is the major version and the next one the minor. The library is needed only when
// the top bit is set and the major version is below 4, so 0x00000003 fails on the top bit alone.
TEST(Program_Entry, VersionDecision) {
  struct Case {
    std::uint32_t word;
    bool load;
  };
  const Case cases[] = {
      {0x80000003u, true},   // outside the NT line, major 3
      {0x80000A00u, true},   // major 0, minor 10
      {0x80000004u, false},  // major 4
      {0x800000FFu, false},
      {0x00000003u, false},  // NT line, major 3
      {0x0A280105u, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Qv_Needs_Companion_Library(c.word), c.load) << std::hex << c.word;
  EXPECT_FALSE(Qv_Needs_Companion_Library(Qv_Host_Version_Word()));
}

TEST(Program_Entry, ModuleFileNameIsCutAndTerminated) {
  char name[Qv_Module_File_Name_Size];
  // Filling the buffer with 'x' makes a missing terminator show up as extra characters. Of the 300
  // characters given, 255 are kept.
  std::memset(name, 'x', sizeof name);
  Qv_Copy_Module_File_Name(std::string(300, 'p'), name);
  EXPECT_EQ(std::string(name), std::string(255, 'p'));
  Qv_Copy_Module_File_Name("/usr/bin/app", name);
  EXPECT_STREQ(name, "/usr/bin/app");
}

TEST(Program_Entry, PauseWaitsOnTheHostClock) {
  Qv_Host_Test::Reset();
  const std::uint32_t start = Qv_Host_Clock();
  Qv_Pause_Milliseconds(250);
  EXPECT_EQ(Qv_Host_Clock() - start, 250u);
}

}  // namespace
