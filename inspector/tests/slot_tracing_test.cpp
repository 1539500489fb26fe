// Slot tracing: which changes a record matches, the report lines, collected
// old values, clearing, breaking without a debugger, and records removed by
// a report while the hook walks them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "inspector/slot_tracing.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/text/text_objects.h"

namespace {

using interactor_tests::Error_Capture;
using quarvel_tests::PrintTo;

// The tests put trace records on one of two similar objects, set a slot, and read the text the
// slot change hook writes on the error stream. Records are then looked up, with the last argument
// telling a collecting record (true) from a plain trace or break (false). The records are shared
// by the whole program, so TearDown clears them; a pattern for any object would otherwise go on
// matching in later tests. The last test also replaces the hook itself for a single set. The two
// slot keys are registered on first use.
Qv_Slot_Key Key_X() {
  static const Qv_Slot_Key key = Qv_Register_Slot_Name("TRACE_X");
  return key;
}
Qv_Slot_Key Key_Y() {
  static const Qv_Slot_Key key = Qv_Register_Slot_Name("TRACE_Y");
  return key;
}

class Slot_Tracing : public ::testing::Test {
 protected:
  void SetUp() override {
    watched = Qv_Root_Object.Create("traced");
    other = Qv_Root_Object.Create("untraced");
    // Both objects get both slots, so setting the other object or the other key is a real change
    // that differs from the watched one in just that respect.
    for (const Qv_Object& object : {watched, other}) object.Add(Key_X(), 0).Add(Key_Y(), 0);
  }
  void TearDown() override {
    Qv_Clear_Slot_Traces();
    watched.Destroy();
    other.Destroy();
  }
  Qv_Object watched;
  Qv_Object other;
};

// One pattern and one change. The first three settings make the record, the next three choose
// which slot is set and to what, and the last says whether a report is expected. A default
// Qv_Value as the pattern matches any value.
struct Match_Row {
  const char* name;
  bool any_object;
  bool any_key;
  Qv_Value value;  // the record's value pattern
  bool change_other_object;
  bool change_other_key;
  int new_value;
  bool reported;
};

class Slot_Trace_Matching : public Slot_Tracing, public ::testing::WithParamInterface<Match_Row> {};

TEST_P(Slot_Trace_Matching, ReportsExactlyTheMatchingChanges) {
  const Match_Row& row = GetParam();
  // A null object and key 0 are the wildcards of a pattern, matching any object and any key.
  Qv_Add_Slot_Trace(row.any_object ? Qv_Object() : watched, row.any_key ? 0 : Key_X(), row.value);
  Error_Capture errors;
  (row.change_other_object ? other : watched).Set(row.change_other_key ? Key_Y() : Key_X(), row.new_value);
  // Looks just for the start of a report, as its full text is compared in another test. The
  // captured text is printed if the check fails.
  EXPECT_EQ(errors.Text().find("%% Slot") != std::string::npos, row.reported) << errors.Text();
}

// Each row that expects no report fails in a single respect: the key, the object or the value. In
// "any_object_any_key" the slot Key_Y of the other object is set to 5, and the value 5 alone makes
// the record match.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Slot_Trace_Matching,
    ::testing::Values(Match_Row{"slot_any_value", false, false, Qv_Value(), false, false, 7, true},
                      Match_Row{"slot_other_key", false, false, Qv_Value(), false, true, 7, false},
                      Match_Row{"slot_other_object", false, false, Qv_Value(), true, false, 7, false},
                      Match_Row{"value_five_set_to_five", false, false, Qv_Value(5), false, false, 5, true},
                      Match_Row{"value_five_set_to_six", false, false, Qv_Value(5), false, false, 6, false},
                      Match_Row{"any_object_any_key", true, true, Qv_Value(5), true, true, 5, true},
                      Match_Row{"any_object_its_key", true, false, Qv_Value(), true, false, 3, true},
                      Match_Row{"any_object_other_key", true, false, Qv_Value(), true, true, 3, false},
                      Match_Row{"any_key_of_object", false, true, Qv_Value(), false, true, 3, true}),
    quarvel_tests::Row_Name());

TEST_F(Slot_Tracing, ReportLinesNameTheKeyObjectValueAndReason) {
  Qv_Add_Slot_Trace(watched, Key_X(), Qv_Value());
  // This second record matches by the value 42 alone. Its report names NO_SLOT and NULL Object, so
  // the text comes from the record's pattern and not from the slot that changed. The reports
  // follow the order in which the records were added.
  Qv_Add_Slot_Trace(Qv_Object(), 0, Qv_Value(42));
  Error_Capture errors;
  watched.Set(Key_X(), 42);
  EXPECT_EQ(errors.Text(),
            "%% Slot TRACE_X in object <traced> has been set to 42\n   Reason: the slot was set.\n"
            "%% Slot NO_SLOT in object NULL Object has been set to 42\n   Reason: the slot was set.\n");
}

// The codes are compared whole and not as combined bits: 129 is 128 + 1, both of which have texts,
// yet it is an invalid reason.
TEST_F(Slot_Tracing, ReasonTexts) {
  const std::vector<std::pair<int, const char*>> rows = {
      {0, "no reason specified."},    {1, "the slot was set."},          {2, "invalid reason."},
      {3, "a constraint was evaluated."}, {4, "the slot was destroyed."}, {5, "invalid reason."},
      {127, "invalid reason."},       {128, "the slot inherited a value."}, {129, "invalid reason."}};
  for (const auto& [reason, text] : rows) EXPECT_STREQ(Qv_Slot_Change_Reason_Name(reason), text) << reason;
}

TEST_F(Slot_Tracing, CollectsOldValuesNewestFirstAndKeepsThemWhenStopped) {
  Qv_Start_Slot_Value_Tracing(watched, Key_X());
  Error_Capture errors;
  // The slot starts at 0, so the three sets replace 0, 1 and 2. With the newest first, index 0
  // holds 2 and index 2 holds 0. Collecting writes no report, which the error text checks below.
  for (int value : {1, 2, 3}) watched.Set(Key_X(), value);
  Qv_Value_List collected = collected_slot_values(watched, Key_X(), Qv_Object());
  ASSERT_EQ(collected.Length(), 3);
  EXPECT_EQ(static_cast<int>(collected.Get_Nth(0)), 2);
  EXPECT_EQ(static_cast<int>(collected.Get_Nth(2)), 0);
  EXPECT_EQ(errors.Text(), "");
  EXPECT_EQ(slot_trace_flags(watched, Key_X()), Qv_Trace_Active | Qv_Trace_Collecting);

  // Stopping clears the active flag but keeps the record and its values, so the set to 4 adds
  // nothing and the length stays 3.
  Qv_Stop_Slot_Value_Tracing(watched, Key_X());
  watched.Set(Key_X(), 4);
  EXPECT_EQ(collected_slot_values(watched, Key_X(), Qv_Object()).Length(), 3);
  EXPECT_EQ(slot_trace_flags(watched, Key_X()), Qv_Trace_Collecting);

  // Starting again goes on with the same record. The set to 5 adds 3, the last value the record
  // saw, and not 4, which was set while it was stopped; the length becomes 4.
  Qv_Start_Slot_Value_Tracing(watched, Key_X());
  watched.Set(Key_X(), 5);
  collected = collected_slot_values(watched, Key_X(), Qv_Object());
  ASSERT_EQ(collected.Length(), 4);
  EXPECT_EQ(static_cast<int>(collected.Get_Nth(0)), 3);  // the value at the last report
}

TEST_F(Slot_Tracing, StartingWithoutObjectOrKeyIsRefused) {
  Error_Capture errors;
  Qv_Start_Slot_Value_Tracing(Qv_Object(), Key_X());
  Qv_Start_Slot_Value_Tracing(watched, 0);
  const std::string message =
      "** Qv_Start_Slot_Value_Tracing:\n   You must specify both an object and a slot key to trace values.\n";
  // Each call lacks one of the two parts and is refused with the same message, so the text appears
  // twice.
  EXPECT_EQ(errors.Text(), message + message);
  EXPECT_EQ(find_slot_trace_record(watched, 0, true), nullptr);
}

TEST_F(Slot_Tracing, TheEmptyPatternClearsEveryRecordAndRemoveLeavesCollecting) {
  Qv_Add_Slot_Trace(watched, Key_X(), Qv_Value());
  Qv_Add_Slot_Break(watched, Key_Y(), Qv_Value());
  Qv_Start_Slot_Value_Tracing(watched, Key_X());
  // The pattern is the same as that of the plain trace, so that record goes, while the collecting
  // record on the same slot stays.
  Qv_Remove_Slot_Trace(watched, Key_X(), Qv_Value());
  EXPECT_EQ(find_slot_trace_record(watched, Key_X(), false), nullptr);
  EXPECT_NE(find_slot_trace_record(watched, Key_X(), true), nullptr);

  // A null object, key 0 and value 0 together do not add a record matching everything. They clear
  // all records instead, the break on Key_Y and the collecting record on Key_X included.
  Qv_Add_Slot_Trace(Qv_Object(), 0, Qv_Value(0));
  EXPECT_EQ(find_slot_trace_record(watched, Key_Y(), false), nullptr);
  EXPECT_EQ(find_slot_trace_record(watched, Key_X(), true), nullptr);
  Error_Capture errors;
  watched.Set(Key_Y(), 9);
  EXPECT_EQ(errors.Text(), "");
}

// A break leaves its record in place: the second set gives the report and the break line once
// more.
TEST_F(Slot_Tracing, ABreakWithoutADebuggerWritesOneLineAndGoesOn) {
  Qv_Add_Slot_Break(watched, Key_X(), Qv_Value());
  Error_Capture errors;
  watched.Set(Key_X(), 1);
  watched.Set(Key_X(), 2);
  EXPECT_EQ(errors.Text(),
            "%% Slot TRACE_X in object <traced> has been set to 1\n   Reason: the slot was set.\n"
            "%% Break on slot set: no debugger is attached, going on.\n"
            "%% Slot TRACE_X in object <traced> has been set to 2\n   Reason: the slot was set.\n"
            "%% Break on slot set: no debugger is attached, going on.\n");
}

TEST_F(Slot_Tracing, TheDisplayItemShowsEachNewValue) {
  Qv_Object item = Qv_Text.Create();
  Qv_Add_Slot_Trace(watched, Key_X(), Qv_Value());
  // The trace has to exist before the display item is attached to it; the result is the flags of
  // that record.
  EXPECT_EQ(attach_trace_display(watched, Key_X(), item), Qv_Trace_Active);
  Error_Capture errors;
  watched.Set(Key_X(), 77);
  EXPECT_STREQ(Qv_String(item.Get(TEXT)).Text(), "77");
  item.Destroy();
}

// A report whose display change clears every record: the walk goes on with
// the records it holds, none of them freed under it.
Qv_Object clearing_item;
// Clears the records when the text of clearing_item changes, then passes each change on to the
// usual hook, so that tracing works as before. The item is a global because the hook gets nothing
// but the slot and the reason.
void Clearing_Hook(Qv_Slot slot, int reason) {
  if (slot.Owning_Object() == clearing_item && slot.Key() == TEXT) Qv_Clear_Slot_Traces();
  Qv_Slot_Trace_Hook(slot, reason);
}

TEST_F(Slot_Tracing, RecordsRemovedByAReportStayAliveUntilTheWalkEnds) {
  clearing_item = Qv_Text.Create();
  Qv_Add_Slot_Trace(watched, Key_X(), Qv_Value());
  attach_trace_display(watched, Key_X(), clearing_item);
  Qv_Add_Slot_Break(watched, Key_X(), Qv_Value());
  const auto saved = Qv_Slot_Change_Hook;
  Qv_Slot_Change_Hook = Clearing_Hook;
  Error_Capture errors;
  // The first record reports and writes "5" into clearing_item, which calls the hook again and
  // clears both records. The outer walk still reaches the second one, hence two reports and then
  // the break line.
  watched.Set(Key_X(), 5);
  // The hook is put back before any check or destruction, so that no later slot change goes
  // through Clearing_Hook.
  Qv_Slot_Change_Hook = saved;
  const std::string report = "%% Slot TRACE_X in object <traced> has been set to 5\n   Reason: the slot was set.\n";
  EXPECT_EQ(errors.Text(), report + report + "%% Break on slot set: no debugger is attached, going on.\n");
  EXPECT_EQ(find_slot_trace_record(watched, Key_X(), false), nullptr);
  clearing_item.Destroy();
}

}  // namespace
