// The four rules by which a choice turns its interim choice into VALUE, and
// the selection marks they leave.
#include "interactors/choice/choice_value.h"

#include <string>

#include <gtest/gtest.h>

#include "interactors/choice/choice_interactors.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/tests/choice_test_support.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"

namespace {

using quarvel_tests::PrintTo;

using choice_tests::Describe;
using choice_tests::Describe_Slot;
using choice_tests::Mark;

// HOW_SET must hold a value that carries the enum's type. A bare int stops the program, as
// BadSettingsStopTheProgram shows, so the tests wrap the rule here.
Qv_Value How(Qv_Choice_How_Set how) { return Qv_Enum_Holder<Qv_Choice_How_Set_Type>(how); }

// A and B start without a SELECTED slot, so Mark reads "-" until something writes it. That keeps
// an object whose mark was turned off apart from one that was not touched.
class Choice_Value_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    a = Qv_Root_Object.Create("A");
    b = Qv_Root_Object.Create("B");
    chooser = Qv_Choice_Interactor.Create("chooser");
  }
  void TearDown() override {
    // The chooser goes first, while the objects its slots refer to still exist.
    chooser.Destroy();
    a.Destroy();
    b.Destroy();
  }
  // Characters other than 'A' and 'B' give the null object, which is how the '-' of a table row
  // becomes a choice of nothing.
  Qv_Object Named(char name) const {
    if (name == 'A') return a;
    if (name == 'B') return b;
    return Qv_Object();
  }
  // "0" zero, "-" the null object, "A" an object, "[AB]" a list.
  Qv_Value Value_From(const std::string& text) const {
    if (text == "0") return 0;
    if (text == "-") return Qv_Object();
    // Outside brackets the first character alone counts. The text must not be empty, since front()
    // needs a character.
    if (text.front() != '[') return Named(text.front());
    Qv_Value_List list;
    // The substr drops the brackets: "[AB]" has four characters, so two are taken from position 1,
    // giving "AB". "[]" takes none and yields an empty list.
    for (char name : text.substr(1, text.size() - 2)) list.Add(static_cast<Qv_Value>(Named(name)));
    return list;
  }
  // Marks the objects of the old value selected, as a choice would have.
  void Select_All(const std::string& text) const {
    // The scan skips brackets, '0' and '-', so it reads the same text as Value_From: "[AB]" marks
    // both objects and "0" marks none.
    for (char name : text) {
      if (name == 'A' || name == 'B') Named(name).Set(SELECTED, true, Qv_Set_May_Create | Qv_Set_May_Exist);
    }
  }

  Qv_Object a, b, chooser;
};

// The fields how, old_value and chosen are the input, and the rest is the expected result. A mark
// of "-" demands that the slot was not written at all, which is stricter than "off".
struct Rule_Case {
  const char* name;
  Qv_Choice_How_Set how;
  const char* old_value;  // as for Value_From
  char chosen;            // 'A', 'B' or '-'
  const char* value;      // VALUE afterwards, as Describe writes it
  const char* old_saved;  // OLD_VALUE afterwards
  const char* a_mark;     // SELECTED of A afterwards
  const char* b_mark;
};

class Choice_Rules : public Choice_Value_Test, public ::testing::WithParamInterface<Rule_Case> {};

TEST_P(Choice_Rules, GiveTheValueAndMarks) {
  const Rule_Case& c = GetParam();
  // The rule works from these three slots: HOW_SET picks it, VALUE is the choice to replace and
  // INTERIM_VALUE the object just chosen.
  chooser.Set(HOW_SET, How(c.how))
      .Set(VALUE, Value_From(c.old_value))
      .Set(INTERIM_VALUE, static_cast<Qv_Value>(Named(c.chosen)));
  // The marks must match the old value before the step, or an "off" afterwards would not prove
  // that the step cleared anything.
  Select_All(c.old_value);
  Qv_Choice_Set_Value(chooser, true);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), c.value);
  EXPECT_EQ(Describe_Slot(chooser, OLD_VALUE), c.old_saved);
  EXPECT_EQ(Mark(a, SELECTED), c.a_mark);
  EXPECT_EQ(Mark(b, SELECTED), c.b_mark);
}

// Toggle clears when VALUE is the chosen object itself; over [A B] a choice of B is not that, so
// VALUE becomes B and A goes off. List toggle works on membership: [A B] with A gives [B], while a
// single A with B is first treated as a list and gives [A B]. An old zero is saved as an empty
// list. Clear ignores which object was chosen, so over A a choice of B turns A off and leaves B at
// "-".
INSTANTIATE_TEST_SUITE_P(
    HowSet, Choice_Rules,
    ::testing::Values(
        Rule_Case{"SetMovesTheSelection", Qv_CHOICE_SET, "A", 'B', "B", "A", "off", "on"},
        Rule_Case{"SetOverZeroSavesAnEmptyList", Qv_CHOICE_SET, "0", 'A', "A", "[]", "on", "-"},
        Rule_Case{"SetTheSameObjectKeepsIt", Qv_CHOICE_SET, "A", 'A', "A", "A", "on", "-"},
        Rule_Case{"ClearDeselectsTheOldChoice", Qv_CHOICE_CLEAR, "A", 'B', "null", "A", "off", "-"},
        Rule_Case{"ToggleAgainClears", Qv_CHOICE_TOGGLE, "A", 'A', "null", "A", "off", "-"},
        Rule_Case{"ToggleAnotherMoves", Qv_CHOICE_TOGGLE, "A", 'B', "B", "A", "off", "on"},
        Rule_Case{"ToggleOverAListKeepsOnlyTheNew", Qv_CHOICE_TOGGLE, "[AB]", 'B', "B", "[A B]",
                  "off", "on"},
        Rule_Case{"ClearOverAListDeselectsAll", Qv_CHOICE_CLEAR, "[AB]", 'A', "null", "[A B]",
                  "off", "off"},
        Rule_Case{"ListToggleOverZeroStartsAList", Qv_CHOICE_LIST_TOGGLE, "0", 'A', "[A]", "[]",
                  "on", "-"},
        Rule_Case{"ListToggleOverAnObjectJoinsIt", Qv_CHOICE_LIST_TOGGLE, "A", 'B', "[A B]", "A",
                  "on", "on"},
        Rule_Case{"ListToggleOverTheSameObjectEmpties", Qv_CHOICE_LIST_TOGGLE, "A", 'A', "[]", "A",
                  "off", "-"},
        Rule_Case{"ListToggleRemovesAListedObject", Qv_CHOICE_LIST_TOGGLE, "[AB]", 'A', "[B]",
                  "[A B]", "off", "on"},
        Rule_Case{"ListToggleAppends", Qv_CHOICE_LIST_TOGGLE, "[A]", 'B', "[A B]", "[A]", "on",
                  "on"},
        Rule_Case{"ListToggleOfNothingChangesNothing", Qv_CHOICE_LIST_TOGGLE, "[A]", '-', "[A]",
                  "[A]", "on", "-"}),
    quarvel_tests::Row_Name());

TEST_F(Choice_Value_Test, AnEmptiedListBecomesTheNoListConstant) {
  chooser.Set(HOW_SET, How(Qv_CHOICE_LIST_TOGGLE)).Set(VALUE, Value_From("[A]")).Set(INTERIM_VALUE, a);
  Qv_Choice_Set_Value(chooser, true);
  // Describe writes "[]" for an empty list with data as well as for one without, so the payload is
  // what shows that the emptied list is the constant.
  EXPECT_EQ(chooser.Get(VALUE).Payload(), 0u);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "[]");
}

// A list toggle never changes a list in place: the list the interactor held
// before stays as it was for OLD_VALUE and for whoever shares it (a recorded
// command), whether the step appends or removes.
TEST_F(Choice_Value_Test, ListToggleLeavesSharedListsAlone) {
  chooser.Set(HOW_SET, How(Qv_CHOICE_LIST_TOGGLE)).Set(VALUE, Value_From("[A]"));
  // This is a copy of the value and not a reference to the slot, so it keeps naming the first list
  // after the slot is overwritten.
  const Qv_Value recorded = chooser.Get(VALUE);
  chooser.Set(INTERIM_VALUE, b);
  Qv_Choice_Set_Value(chooser, true);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "[A B]");
  EXPECT_EQ(Describe(recorded), "[A]");
  EXPECT_EQ(Describe_Slot(chooser, OLD_VALUE), "[A]");
  // The second step covers removal: taking A out of [A B] must leave both this value and the one
  // recorded before it as they were.
  const Qv_Value second = chooser.Get(VALUE);
  chooser.Set(INTERIM_VALUE, a);
  Qv_Choice_Set_Value(chooser, true);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "[B]");
  EXPECT_EQ(Describe(second), "[A B]");
  EXPECT_EQ(Describe(recorded), "[A]");
}

// With false as the second argument VALUE still moves from A to B, but neither the old nor the new
// choice gets a SELECTED slot.
TEST_F(Choice_Value_Test, WithoutSettingSelectedNoMarkIsWritten) {
  chooser.Set(HOW_SET, How(Qv_CHOICE_TOGGLE)).Set(VALUE, a).Set(INTERIM_VALUE, b);
  Qv_Choice_Set_Value(chooser, false);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "B");
  EXPECT_EQ(Mark(a, SELECTED), "-");
  EXPECT_EQ(Mark(b, SELECTED), "-");
}

// Choosing B when B is already the value separates the rules: clear and toggle would leave null
// and list toggle an empty list, so a result of B can come from set alone.
TEST_F(Choice_Value_Test, TheZeroHowSetActsAsSet) {
  chooser.Set(HOW_SET, Qv_Zero_Value).Set(VALUE, b).Set(INTERIM_VALUE, b);
  Qv_Choice_Set_Value(chooser, true);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "B");
  EXPECT_EQ(Mark(b, SELECTED), "on");
}

TEST_F(Choice_Value_Test, TheMarksAreTracedUnderCodeThree) {
  chooser.Set(HOW_SET, How(Qv_CHOICE_SET)).Set(VALUE, a).Set(INTERIM_VALUE, b);
  interactor_tests::Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  Qv_Choice_Set_Value(chooser, true);
  Qv_Stop_Tracing_Interactors();
  // The old choice is unmarked before the new one is marked. The test searches for the two lines
  // instead of comparing the whole text, because other slot settings are traced as well.
  EXPECT_NE(output.Text().find("++ Object <chooser> setting Qv_SELECTED of <A> to false\n"
                               "++ Object <chooser> setting Qv_SELECTED of <B> to true\n"),
            std::string::npos)
      << output.Text();
}

TEST_F(Choice_Value_Test, BadSettingsStopTheProgram) {
  // The type is right here but 5 is outside the four rules, so the type check passes and the
  // choice of rule fails. The int 2 below fails earlier, at the type check.
  chooser.Set(HOW_SET, Qv_Value::Of_Enum(Qv_Choice_How_Set_Type::ID, 5)).Set(INTERIM_VALUE, a);
  EXPECT_DEATH(Qv_Choice_Set_Value(chooser, true), "Illegal how_set");
  chooser.Set(HOW_SET, 2);
  EXPECT_DEATH(Qv_Choice_Set_Value(chooser, true),
               "Tried to set a Qv_Choice_How_Set enum with a non Qv_Choice_How_Set wrapper: ");
  // HOW_SET is made valid again so that the string in VALUE is the one thing left to stop the
  // program. INTERIM_VALUE still holds A from the first step.
  chooser.Set(HOW_SET, How(Qv_CHOICE_SET)).Set(VALUE, "A");
  EXPECT_DEATH(Qv_Choice_Set_Value(chooser, true), "Bad type .* in VALUE of inter <chooser> = ");
}

}  // namespace
