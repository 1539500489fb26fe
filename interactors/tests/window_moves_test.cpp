/*
 * Checks that requests for move events on a window are counted, and that moves stay on until the
 * last request is released. Each row plays its requests and releases on a fresh window, then
 * compares both the count slot and the interest flag of the window's drawonable.
 */
#include "interactors/dispatch/window_moves.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/window/window_update.h"
#include "tests/support/row_names.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using quarvel_tests::PrintTo;

struct Requests_Case {
  const char* name;
  std::vector<bool> requests;  // true: a request, false: a release
  int count;
  bool moves_on;
};

class Window_Moves : public ::testing::TestWithParam<Requests_Case> {
 protected:
  void SetUp() override {
    window = Qv_Window.Create("moves_window");
    window.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 40).Set(HEIGHT, 30);
    Qv_Screen.Add_Part(window);
    Qv_Update_Display();
  }
  void TearDown() override {
    window.Destroy();
    Qv_Update_Display();
  }
  // Asks the drawonable and not the count slot, so a count that is right without having its effect
  // is still noticed.
  bool Moves_On() const {
    Qv_Drawonable* drawonable = Qv_Drawonable_In(window, INTERNAL_DRAWONABLE);
    bool enter_leave = false, moves = false, other_window = false;
    drawonable->Event_Interests(enter_leave, moves, other_window);
    return moves;
  }
  Qv_Object window;
};

TEST_P(Window_Moves, CountsRequestsAndSwitchesOffOnlyAtTheLast) {
  // Moves_On uses the drawonable without a null test, so the test has to end here if there is
  // none.
  ASSERT_NE(Qv_Drawonable_In(window, INTERNAL_DRAWONABLE), nullptr);
  for (bool request : GetParam().requests) Qv_Window_Want_Moves(window, request);
  EXPECT_EQ(static_cast<int>(window.Get(INTERNAL_WINDOW_WANT_MOVE_CNT)), GetParam().count);
  EXPECT_EQ(Moves_On(), GetParam().moves_on);
}

// A release at zero leaves the count at zero. {false, true} therefore goes 0, 1 and ends with
// moves on; a count that fell to -1 would end at 0.
INSTANTIATE_TEST_SUITE_P(
    Requests, Window_Moves,
    ::testing::Values(Requests_Case{"OneRequest", {true}, 1, true},
                      Requests_Case{"TwoRequestsOneRelease", {true, true, false}, 1, true},
                      Requests_Case{"TwoRequestsTwoReleases", {true, true, false, false}, 0, false},
                      Requests_Case{"ReleaseAtZeroStaysAtZeroAndSwitchesOff", {true, false, false}, 0, false},
                      Requests_Case{"RequestAfterTheCountWasClamped", {false, true}, 1, true}),
    quarvel_tests::Row_Name());

}  // namespace
