/*
 * Checks how parts and windows are reordered within their owner, and that misuse stops the program
 * with a telling message. The fixture stacks three boxes in a window, and the tests move them with
 * Qv_To_Top, Qv_To_Bottom and Qv_Move_Object. The result is read back as the order and ranks in
 * GRAPHICAL_PARTS, as the names in the scene's draw log, or, for windows, as the host's stacking
 * ranks.
 */
#include "graphics/redraw/stacking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"

namespace {

using quarvel_tests::PrintTo;

using ::testing::ElementsAre;

// The three boxes share one place and size, so each overlaps the others and a change of order has
// to be repainted. parts_ keeps the order of creation, a, b, c from bottom to top, whatever the
// tests do to the window's own list.
class Stacking : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = scene::Window("stack", 0, 0, 100, 100);
    for (const char* name : {"a", "b", "c"}) {
      parts_.push_back(scene::Box(name, 0, 0, 10, 10));
      window_.Add_Part(parts_.back());
    }
    scene::Settle();
  }
  void TearDown() override {
    window_.Destroy();
    // The update deals with what the destroyed window leaves behind before the next test starts.
    Qv_Update_Display();
  }

  // The names in drawing order, each with its rank.
  std::vector<std::string> Order() {
    std::vector<std::string> order;
    const Qv_Value_List parts(window_.Get(GRAPHICAL_PARTS));
    for (int index = 0; index < parts.Length(); ++index) {
      const Qv_Object part(parts.Get_Nth(index));
      order.push_back(std::string(part.Get_Name()) + std::to_string(static_cast<int>(part.Get(INTERNAL_RANK))));
    }
    return order;
  }

  Qv_Object window_;
  std::vector<Qv_Object> parts_;
};

TEST_F(Stacking, ToTopAndToBottomReorderRenumberAndRepaint) {
  // SetUp has already drawn the boxes, so the log is emptied to hold just the repaint under test.
  scene::Draw_Log().clear();
  Qv_To_Top(parts_[0]);
  Qv_Update_Display();
  EXPECT_THAT(scene::Draw_Log(), ElementsAre("b", "c", "a"));
  EXPECT_THAT(Order(), ElementsAre("b0", "c1", "a2"));
  // Lowering c turns b, c, a into c, b, a, and the ranks are numbered from 0 again.
  Qv_To_Bottom(parts_[2]);
  EXPECT_THAT(Order(), ElementsAre("c0", "b1", "a2"));
}

TEST_F(Stacking, RaisingTheTopPartChangesAndRepaintsNothing) {
  scene::Draw_Log().clear();
  Qv_To_Top(parts_[2]);
  Qv_Update_Display();
  EXPECT_THAT(Order(), ElementsAre("a0", "b1", "c2"));
  EXPECT_TRUE(scene::Draw_Log().empty());
}

TEST_F(Stacking, MoveObjectPutsThePartRightAboveOrBelowTheReference) {
  // Raising a above c gives b, c, a; putting it below b then restores a, b, c.
  Qv_Move_Object(parts_[0], parts_[2], true);
  EXPECT_THAT(Order(), ElementsAre("b0", "c1", "a2"));
  Qv_Move_Object(parts_[0], parts_[1], false);
  EXPECT_THAT(Order(), ElementsAre("a0", "b1", "c2"));
}

TEST_F(Stacking, RestackingWindowsGoesToTheirDrawonables) {
  Qv_Object back = scene::Window("back", 10, 10, 50, 50);
  Qv_Object front = scene::Window("front", 20, 20, 50, 50);
  scene::Settle();
  Qv_Move_Object(back, front, true);
  // The host's smaller rank is nearer the top: back is now above front, so its rank is the lower
  // one.
  EXPECT_LT(Qv_Windows_Test::Info(scene::Host_Window_Of(back)).stacking_rank,
            Qv_Windows_Test::Info(scene::Host_Window_Of(front)).stacking_rank);
  Qv_To_Bottom(back);
  EXPECT_GT(Qv_Windows_Test::Info(scene::Host_Window_Of(back)).stacking_rank,
            Qv_Windows_Test::Info(scene::Host_Window_Of(front)).stacking_rank);
  back.Destroy();
  front.Destroy();
}

// One row of the death test: the call to make and a regular expression to be found in the error
// output, which is why the literal asterisks are escaped.
struct Misuse {
  const char* name;
  void (*misuse)(const std::vector<Qv_Object>& parts, const Qv_Object& window);
  const char* message;
};

class Stacking_Death : public Stacking, public ::testing::WithParamInterface<Misuse> {};

TEST_P(Stacking_Death, MisusesStopWithTheirMessage) {
  // The misuse runs in a child process, so the objects it creates need no clean-up and don't reach
  // the other tests.
  EXPECT_DEATH(GetParam().misuse(parts_, window_), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, Stacking_Death,
    ::testing::Values(
        Misuse{"NullObject", [](const auto&, const auto&) { Qv_Move_Object(Qv_Object(), Qv_Object(), true); },
               "\\*\\* Qv_Move_Object called with NULL object or ref_object"},
        Misuse{"SameObject", [](const auto& parts, const auto&) { Qv_Move_Object(parts[0], parts[0], true); },
               "\\*\\* Qv_Move_Object called same object, .*a.*, as both moved object and reference object."},
        Misuse{"OtherOwner",
               [](const auto& parts, const auto&) {
                 // Both objects are boxes, so the owners are the only thing that differs.
                 Qv_Object stranger = Qv_Window.Create("stranger");
                 Qv_Object other = scene::Box("other", 0, 0, 1, 1);
                 stranger.Add_Part(other);
                 Qv_Move_Object(parts[0], other, true);
               },
               "\\*\\* Qv_Move_Object:  the object .* has owner .*and the ref_object .* they must be the same."},
        Misuse{"WindowUnderAPart", [](const auto& parts, const auto& window) {
                 // The sub-window gets the same owner as the box, so the call gets past the owner
                 // check and stops at the mix of kinds.
                 Qv_Object sub = scene::Window("sub", 0, 0, 5, 5, window);
                 Qv_Move_Object(parts[0], sub, true);
               },
               "that is a graphical object and a ref_object .* that is not."},
        Misuse{"NullToTop", [](const auto&, const auto&) { Qv_To_Top(Qv_Object()); },
               "\\*\\* Qv_To_Top called with NULL object"},
        Misuse{"PlainToBottom",
               [](const auto&, const auto&) {
                 // The plain object is given an owner, so it is refused for its kind and not for
                 // lacking one.
                 Qv_Object plain = Qv_Root_Object.Create("plain");
                 Qv_Screen.Add_Part(plain);
                 Qv_To_Bottom(plain);
               },
               "\\*\\* Qv_To_Bottom: Attempt to lower .* which is not a graphical object or window"}),
    quarvel_tests::Row_Name());

}  // namespace
