// The through-list animator: the listed values it shows from VALUE_1 to
// VALUE_2, forward and backward, and what it shows without a usable list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/kinds/tests/kind_stage.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

namespace kind_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAreArray;

Qv_Value Letters() {
  Qv_Value_List list;
  for (const char* letter : {"a", "b", "c", "d", "e"}) list.Add(letter);
  return list;
}

struct Through_List_Row {
  const char* name;
  Qv_Value list;
  const char* from;
  const char* to;
  std::vector<std::string> seen;  // after each tick, 100 ms apart
  std::string value_1;            // VALUE_1 once the run started
};

class Through_List_Run : public Kind_Stage, public ::testing::WithParamInterface<Through_List_Row> {};

TEST_P(Through_List_Run, ShowsTheListedValuesOnTheWay) {
  const Through_List_Row& row = GetParam();
  Make_Animator(Qv_Through_List_Animator, static_cast<int>(number_1));
  animator.Set(LIST_OF_VALUES, row.list);
  Qv_Start_Animator(animator, row.from, row.to);
  // Working out the path writes the items it chose back into VALUE_1 and VALUE_2, so a start of
  // "z", which is not listed, reads as "a" here.
  EXPECT_EQ(Printed(animator.Get(VALUE_1)), row.value_1);
  Run_To_End();
  EXPECT_THAT(seen, ElementsAreArray(row.seen));
  std::vector<std::uint32_t> every_100_ms;
  // Only ticks have an elapsed time, "end" has none: 0, then 101, 201, 301. This list takes its
  // length from elapsed, so the number of ticks is fixed by the check of seen above.
  for (std::size_t tick = 0; tick < elapsed.size(); ++tick) {
    every_100_ms.push_back(tick == 0 ? 0 : static_cast<std::uint32_t>(tick * 100 + 1));
  }
  EXPECT_THAT(elapsed, ElementsAreArray(every_100_ms));
  EXPECT_EQ(Printed(box.Get(number_1)), row.seen.back());
}

// Each item on the way gets a tick, and one tick more ends the leg and shows the last item again.
// Without a usable list the path is empty, and the path function gives back the end value from the
// first tick on, while VALUE_1 stays as given.
INSTANTIATE_TEST_SUITE_P(
    Runs, Through_List_Run,
    ::testing::Values(
        Through_List_Row{"Forward", Letters(), "b", "e", {"b", "c", "d", "e", "end", "e"}, "b"},
        Through_List_Row{"Backward", Letters(), "e", "b", {"e", "d", "c", "b", "end", "b"}, "e"},
        Through_List_Row{"AStartNotInTheListStartsAtTheFirst", Letters(), "z", "c",
                         {"a", "b", "c", "end", "c"}, "a"},
        Through_List_Row{"AnEndNotInTheListEndsAtTheLast", Letters(), "c", "z",
                         {"c", "d", "e", "end", "e"}, "c"},
        Through_List_Row{"OneItemWhenBothEndsAreEqual", Letters(), "d", "d", {"d", "end", "d"}, "d"},
        Through_List_Row{"AnEmptyListShowsTheEndValue", Qv_Value_List(), "b", "e", {"e", "end", "e"},
                         "b"},
        Through_List_Row{"NoListShowsTheEndValue", 0, "b", "e", {"e", "end", "e"}, "b"},
        Through_List_Row{"ANumberForAListShowsTheEndValue", 7, "b", "e", {"e", "end", "e"}, "b"}),
    quarvel_tests::Row_Name());

TEST_F(Kind_Stage, EachListedValueShowsForAnEqualShareButTheEnds) {
  Make_Animator(Qv_Through_List_Animator, static_cast<int>(number_1));
  animator.Set(LIST_OF_VALUES, Letters());
  Qv_Start_Animator(animator, "a", "e");
  const Qv_Path_Function path(animator.Get(PATH_FUNCTION));
  std::string shown;
  // Five items: a share is 0.2 of the run, and the first ends at 0.1.
  for (float fraction : {0.0f, 0.09f, 0.11f, 0.29f, 0.31f, 0.49f, 0.51f, 0.69f, 0.71f, 1.0f, 1.5f}) {
    // The index is 5 * fraction + 0.5 cut to an integer, so 0.09 gives 0, 0.11 gives 1 and 0.71
    // gives 4, while 1.0 and 1.5 are held at 4. The first and last items thus get half a share
    // each. The "end" handed in would show only for an empty path.
    shown += Printed(path(animator, Qv_No_Value, "end", fraction));
  }
  EXPECT_EQ(shown, "aabbccddeee");
  // A fraction of -1 is no place on the way but asks for the number of items.
  EXPECT_EQ(static_cast<int>(path(animator, Qv_No_Value, Qv_No_Value, -1.0f)), 5);
  EXPECT_EQ(static_cast<int>(animator.Get(PATH_LENGTH)), 5);
}

}  // namespace
}  // namespace kind_tests
