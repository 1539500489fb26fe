/*
 * Drives the interactor trace settings and checks them in three ways: the contents of the trace
 * list, the answers of the query functions and the exact text printed to standard output. The
 * list, the on switch and the flag for tracing the next interactor are global, so the fixture
 * resets them before a test starts. A code is either appended to the list, replaces it, empties it
 * or just arms the flag. The queries need the switch on and then look in the list, where a leading
 * 1 matches everything.
 */
#include "interactors/core/inter_trace.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Output_Capture;

class Inter_Trace_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    // The flag is reset by hand because code 5 arms it without leaving a list entry, and a test
    // that ends armed would make the next one trace its first object.
    Qv_Trace_Next_Pending = false;
    first = Qv_Root_Object.Create("traced_first");
    second = Qv_Root_Object.Create("traced_second");
  }
  void TearDown() override {
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    first.Destroy();
    second.Destroy();
  }

  // The list as text: integers as numbers, objects by name.
  static std::string List_Text() {
    // Whatever is not an integer is read as an object, so this suits lists of codes and objects
    // only. A space follows each item, the last one too: codes 2 and 4 give "2 4 ".
    std::ostringstream text;
    for (int i = 0; i < Qv_Inter_Trace_List.Length(); ++i) {
      const Qv_Value& item = Qv_Inter_Trace_List.Get_Nth(i);
      if (item.Type() == Qv_INT_ID) {
        text << static_cast<int>(item) << " ";
      } else {
        text << Qv_Object(item).Get_Name() << " ";
      }
    }
    return text.str();
  }

  Qv_Object first;
  Qv_Object second;
};

struct Code_Sequence_Case {
  const char* name;
  std::vector<int> codes;
  const char* list;      // the list afterwards
  const char* printed;   // the settings printed by the last call
  bool on;
};

class Trace_Code_Sequence : public Inter_Trace_Test,
                            public ::testing::WithParamInterface<Code_Sequence_Case> {};

TEST_P(Trace_Code_Sequence, LeavesListAndPrintsSettings) {
  const Code_Sequence_Case& c = GetParam();
  Output_Capture output;
  for (int code : c.codes) {
    // Clearing before each call leaves only the last call's output to compare.
    output.Clear();
    Qv_Trace_Interactors(code);
  }
  EXPECT_EQ(List_Text(), c.list);
  EXPECT_EQ(output.Text(), c.printed);
  EXPECT_EQ(Qv_Inter_Tracing_On, c.on);
}

// In {6, 1, 2, 9} the 6 is stored, 1 replaces it, and 2 and 9 are appended, giving "1 2 9 "; since
// 1 comes first, the printout says EVERYTHING and the unknown 9 is not reported. In {4, 5} the 5
// leaves both the list and the switch as 4 set them.
INSTANTIATE_TEST_SUITE_P(
    Codes, Trace_Code_Sequence,
    ::testing::Values(
        Code_Sequence_Case{"AppendsEventsAndPriorities", {2, 4}, "2 4 ",
                           ">>Now Tracing Interactors Events Priorities \n", true},
        Code_Sequence_Case{"EverythingReplaces", {3, 1}, "1 ",
                           ">>Now Tracing Interactors EVERYTHING\n", true},
        Code_Sequence_Case{"ShortReplaces", {2, 3, 6}, "6 ", ">>Now Tracing Interactors Short \n",
                           true},
        Code_Sequence_Case{"DuplicatesAccumulate", {3, 3}, "3 3 ",
                           ">>Now Tracing Interactors Setting Slots Setting Slots \n", true},
        Code_Sequence_Case{"EverythingNotFirstAndUnknownCodesAreIllegal", {6, 1, 2, 9}, "1 2 9 ",
                           ">>Now Tracing Interactors EVERYTHING\n", true},
        Code_Sequence_Case{"ZeroClears", {2, 4, 0}, "", ">>Tracing NO interactors\n", false},
        Code_Sequence_Case{"NextInteractorIsNotStored", {4, 5}, "4 ",
                           "\n>> Will trace the next Interactor to run\n\n", true}),
    quarvel_tests::Row_Name());

TEST_F(Inter_Trace_Test, IllegalCodesAfterTheFirstItemAreReported) {
  Output_Capture output;
  Qv_Trace_Interactors(2);
  Qv_Trace_Interactors(9);
  // Added straight to the list, because passing 1 to Qv_Trace_Interactors would replace the
  // contents. Behind another item 1 no longer means everything and is reported as illegal.
  Qv_Inter_Trace_List.Add(1);
  Qv_Inter_Trace_List.Add("text");
  output.Clear();
  Qv_Print_Trace_Settings();
  EXPECT_EQ(output.Text(),
            ">>Now Tracing Interactors Events ** Illegal trace code=9\n"
            "** Illegal trace code=1\n"
            "** entry in interactor trace list has wrong type = Qv_String\n\n");
}

TEST_F(Inter_Trace_Test, TestsFollowTheListOnlyWhileTracingIsOn) {
  Output_Capture output;
  EXPECT_FALSE(Qv_Trace_Code_Is_On(4));
  Qv_Trace_Interactors(4);
  EXPECT_TRUE(Qv_Trace_Code_Is_On(4));
  EXPECT_FALSE(Qv_Trace_Code_Is_On(3));
  EXPECT_FALSE(Qv_Trace_Is_On_For(first));
  Qv_Inter_Tracing_On = false;  // the list still holds 4
  EXPECT_FALSE(Qv_Trace_Code_Is_On(4));

  // This call turns tracing back on and replaces the 4, so the leading 1 now answers for codes 2
  // to 6 and for objects that were never listed.
  Qv_Trace_Interactors(1);
  for (int code = 2; code <= 6; ++code) EXPECT_TRUE(Qv_Trace_Code_Is_On(code)) << code;
  EXPECT_TRUE(Qv_Trace_Is_On_For(first));
  EXPECT_TRUE(Qv_Trace_Is_On_For(second));
}

TEST_F(Inter_Trace_Test, TracingOneInteractorAddsEventAndSlotCodesOnce) {
  Output_Capture output;
  Qv_Trace_One_Interactor(first);
  Qv_Trace_One_Interactor(second);
  // The first call adds the object with codes 2 and 3; the second finds both codes present and
  // adds just its object.
  EXPECT_EQ(List_Text(), "traced_first 2 3 traced_second ");
  EXPECT_TRUE(Qv_Trace_Is_On_For(first));
  EXPECT_TRUE(Qv_Trace_Is_On_For(second));
  EXPECT_TRUE(Qv_Trace_Code_Is_On(3));
  EXPECT_FALSE(Qv_Trace_Code_Is_On(4));
  // Both calls print settings, so the search from the end picks the last printout.
  EXPECT_EQ(output.Text().substr(output.Text().rfind(">>")),
            ">>Now Tracing Interactors <traced_first> Events Setting Slots <traced_second> \n");
}

TEST_F(Inter_Trace_Test, NextInteractorIsTracedOnceWhenArmed) {
  Output_Capture output;
  Qv_Trace_If_Next_Interactor(first);
  EXPECT_EQ(Qv_Inter_Trace_List.Length(), 0);

  Qv_Trace_Interactors(5);
  output.Clear();
  Qv_Trace_If_Next_Interactor(first);
  // The first object used up the flag, so this call adds nothing.
  Qv_Trace_If_Next_Interactor(second);
  EXPECT_EQ(List_Text(), "traced_first 2 3 ");
  EXPECT_FALSE(Qv_Trace_Next_Pending);
  // Searching backwards from position 0 can match only at the start, so this checks a prefix and
  // leaves room for the settings that follow.
  EXPECT_EQ(output.Text().rfind("\n>> ** Interactor <traced_first> started.  Starting tracing\n", 0),
            0u);
}

}  // namespace
