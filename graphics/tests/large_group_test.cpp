// A group of many parts keeps part states with a grid over their extents:
// its hit tests and its redraws look only at the parts near the point or the
// damaged area, and answer and draw as a walk of every part would.
#include <gtest/gtest.h>

#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/redraw/part_states.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

constexpr int side = 20;  // boxes per row and per column: 400 parts
constexpr int pitch = 9;  // boxes of 6 by 6, 3 pixels apart
constexpr int group_left = 10, group_top = 10;
static_assert(side * side >= static_cast<int>(Qv_Part_States::Smallest_Gridded_Count));

// The window coordinates of a point inside the box at the row and column.
int X_Of(int column) { return group_left + column * pitch + 2; }
int Y_Of(int row) { return group_top + row * pitch + 2; }

Qv_Object hit_anywhere(Qv_Object object, int, int, Qv_Object) {
  return static_cast<bool>(object.Get(VISIBLE)) ? object : Qv_Object();
}
Qv_Registered_Method<Qv_Point_In_Method_Type> hit_anywhere_wrapper(hit_anywhere, "hit_anywhere");

class Large_Group : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = scene::Window("large_group_window", 0, 0, 220, 220);
    group_ = Qv_Group.Create("large_group");
    group_.Set(LEFT, group_left).Set(TOP, group_top).Set(WIDTH, side * pitch).Set(HEIGHT, side * pitch);
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        const std::string name = "box_" + std::to_string(row) + "_" + std::to_string(column);
        group_.Add_Part(scene::Box(name.c_str(), column * pitch, row * pitch, 6, 6));
      }
    }
    window_.Add_Part(group_);
    scene::Settle();
  }
  void TearDown() override {
    window_.Destroy();
    Qv_Update_Display();
  }

 public:
  Qv_Object Box_At(int row, int column) const {
    return Qv_Value_List(group_.Get(GRAPHICAL_PARTS)).Get_Nth(row * side + column);
  }
  const Qv_Object& Group() const { return group_; }
  // A box added on top of every other part.
  Qv_Object Add_Box(const char* name, int left, int top, int width, int height) const {
    Qv_Object box = scene::Box(name, left, top, width, height);
    group_.Add_Part(box);
    return box;
  }

 protected:
  Qv_Object window_, group_;
};

// Each row changes the scene, then tests one point of the window.
struct Hit_Case {
  const char* name;
  void (*arrange)(const Large_Group& scene);
  int x, y;
  Qv_Part_Hit_Test test;
  const char* expected;  // the name of the object hit, or null for none
};

class Large_Group_Hits : public Large_Group, public ::testing::WithParamInterface<Hit_Case> {};

void Nothing(const Large_Group&) {}

// A group of 30 by 30 over box_3_4, holding one box over the point of box_3_4
// when `with_box` is set.
void Add_Nested_Group(const Large_Group& scene, bool with_box) {
  Qv_Object nested = Qv_Group.Create("nested");
  nested.Set(LEFT, 4 * pitch).Set(TOP, 3 * pitch).Set(WIDTH, 30).Set(HEIGHT, 30);
  if (with_box) nested.Add_Part(scene::Box("nested_box", 1, 1, 10, 10));
  scene.Group().Add_Part(nested);
  scene::Settle();
}

// The gap right of column 4: no box there.
constexpr int gap_x = group_left + 4 * pitch + 7;

const Hit_Case hit_cases[] = {
    {"a_box_of_the_grid", Nothing, X_Of(4), Y_Of(3), Qv_Part_Hit_Test::Object, "box_3_4"},
    {"the_gap_between_boxes", Nothing, gap_x, Y_Of(3), Qv_Part_Hit_Test::Object, nullptr},
    {"the_upper_of_two_overlapping_parts",
     [](const Large_Group& scene) {
       scene.Add_Box("cover", 4 * pitch, 3 * pitch, 20, 20);
       scene::Settle();
     },
     X_Of(4), Y_Of(3), Qv_Part_Hit_Test::Object, "cover"},
    {"a_lower_part_under_a_hidden_one",
     [](const Large_Group& scene) {
       scene.Add_Box("hidden", 4 * pitch, 3 * pitch, 20, 20).Set(VISIBLE, false);
       scene::Settle();
     },
     X_Of(4), Y_Of(3), Qv_Part_Hit_Test::Object, "box_3_4"},
    {"a_line_whose_threshold_reaches_past_its_extent",
     [](const Large_Group& scene) {
       Qv_Object line = Qv_Line.Create("near_line");
       line.Set(X1, 6 * pitch + 7).Set(Y1, 0).Set(X2, 6 * pitch + 7).Set(Y2, 100).Set(HIT_THRESHOLD, 8);
       scene.Group().Add_Part(line);
       scene::Settle();
     },
     // Inside box_3_7, 4 pixels right of the line and in the next cell of the grid.
     X_Of(7), Y_Of(3), Qv_Part_Hit_Test::Object, "near_line"},
    {"the_lowest_part_whose_own_method_answers_anywhere",
     [](const Large_Group& scene) {
       scene.Box_At(0, 0).Set(INTERNAL_POINT_IN_OBJ_METHOD, &hit_anywhere_wrapper);
     },
     gap_x, Y_Of(3), Qv_Part_Hit_Test::Object, "box_0_0"},
    {"a_box_moved_before_the_update_at_its_new_place",
     [](const Large_Group& scene) { scene.Box_At(0, 0).Set(LEFT, 4 * pitch + 6); },
     gap_x, Y_Of(0), Qv_Part_Hit_Test::Object, "box_0_0"},
    {"a_box_moved_and_drawn_at_its_new_place",
     [](const Large_Group& scene) {
       scene.Box_At(0, 0).Set(LEFT, 4 * pitch + 6);
       scene::Settle();
     },
     gap_x, Y_Of(0), Qv_Part_Hit_Test::Object, "box_0_0"},
    {"a_box_moved_and_drawn_not_at_its_old_place",
     [](const Large_Group& scene) {
       scene.Box_At(0, 0).Set(LEFT, 4 * pitch + 6);
       scene::Settle();
     },
     X_Of(0), Y_Of(0), Qv_Part_Hit_Test::Object, nullptr},
    {"a_leaf_inside_a_nested_group", [](const Large_Group& scene) { Add_Nested_Group(scene, true); }, X_Of(4),
     Y_Of(3), Qv_Part_Hit_Test::Leaf, "nested_box"},
    {"a_nested_group_passed_over_by_the_part_test", [](const Large_Group& scene) { Add_Nested_Group(scene, false); },
     X_Of(4), Y_Of(3), Qv_Part_Hit_Test::Object, "box_3_4"},
};

TEST_P(Large_Group_Hits, AnswerAsAWalkOfEveryPartWould) {
  const Hit_Case& c = GetParam();
  c.arrange(*this);
  // Asked twice: the first answer may come before the grid is built.
  for (int round = 0; round < 2; ++round) {
    const Qv_Object hit = c.test == Qv_Part_Hit_Test::Object ? Qv_Hit_Test_Part(group_, c.x, c.y, window_, false, false)
                                                             : Qv_Hit_Test_Leaf(group_, c.x, c.y, window_, false, false);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit.Valid()) << hit;
    } else {
      ASSERT_TRUE(hit.Valid());
      EXPECT_STREQ(hit.Get_Name(), c.expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Large_Group_Hits, ::testing::ValuesIn(hit_cases));

TEST_F(Large_Group, AChangeRepaintsOnlyThePartsNearIt) {
  scene::Draw_Log().clear();
  Box_At(5, 6).Set(FILL_STYLE, Qv_Blue);
  Qv_Update_Display();
  EXPECT_EQ(scene::Draw_Log(), std::vector<std::string>{"box_5_6"});
  EXPECT_EQ(scene::Pixel(window_, X_Of(6), Y_Of(5)), scene::Blue);
  EXPECT_EQ(scene::Pixel(window_, X_Of(7), Y_Of(5)), scene::Red);
}

TEST_F(Large_Group, PartsRemovedAddedAndDestroyedAreDrawnAsTheListSays) {
  Qv_Object removed = Box_At(2, 2);
  Qv_Object destroyed = Box_At(7, 7);
  group_.Remove_Part(removed);
  destroyed.Destroy();
  Add_Box("added", 2 * pitch + 1, 2 * pitch + 1, 4, 4).Set(FILL_STYLE, Qv_Green);
  Qv_Update_Display();
  EXPECT_EQ(scene::Pixel(window_, group_left + 2 * pitch, group_top + 2 * pitch), scene::White);
  EXPECT_EQ(scene::Pixel(window_, X_Of(2), Y_Of(2)), scene::Green);
  EXPECT_EQ(scene::Pixel(window_, X_Of(7), Y_Of(7)), scene::White);
  EXPECT_FALSE(Qv_Hit_Test_Part(group_, X_Of(7), Y_Of(7), window_, false, false).Valid());
  removed.Destroy();
}

}  // namespace
