// Flashing: the explanation for each object that cannot flash, the notices
// and warnings, and the exclusive-or outlines read from the window's pixels
// between the drawings on the virtual clock.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/core/standard_styles.h"
#include "inspector/flashing.h"
#include "interactors/core/interactor_prototype.h"
#include "widgets/test_support/widget_scene.h"
#include "windows_layer/time/time_value.h"

namespace {

using widget_scene::Pixel;
using widget_scene::Settle;
using widget_scene::Shown_Window;

// The tests call Qv_Flash_Graphical_Object through Flash_Text and compare the exact text it writes
// to the stream. Box makes rectangles without an owner, and a test adds them to a window or group
// where its case needs one. Keep records what TearDown has to destroy. The tests that look at
// drawings schedule their pixel reads with At before they call Flash_Text, because the reads have
// to happen while the flash is going on and the results are checked as soon as it returns.
Qv_Object Box(const char* name, int left, int top, int width, int height) {
  Qv_Object box = Qv_Rectangle.Create(name);
  box.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
  return box;
}

// The flash has run its full course when this returns, so callers can check the pixels sampled by
// their scheduled callbacks right away.
std::string Flash_Text(const Qv_Object& object) {
  std::ostringstream text;
  Qv_Flash_Graphical_Object(object, text);
  return text.str();
}

// TearDown runs after a failed assertion too, so the objects given to Keep do not stay on the
// screen for the next test.
class Flashing : public ::testing::Test {
 protected:
  void TearDown() override {
    for (Qv_Object& object : made_) object.Destroy();
  }
  // Hands the object back so that a creation can be wrapped in place. Boxes added to a window or
  // group are not recorded here; just the outermost object of each tree is.
  Qv_Object Keep(Qv_Object object) {
    made_.push_back(object);
    return object;
  }
  std::vector<Qv_Object> made_;
};

TEST_F(Flashing, ExplainsEveryObjectThatCannotFlash) {
  // The object comes from a function, so it is made when its row is reached and not while the
  // table is being built.
  struct Row {
    const char* name;
    std::function<Qv_Object()> make;
    std::string expected;
  };
  // Objects of earlier rows live on until TearDown, so each row gives its objects names of their
  // own; the names are part of the expected text.
  const std::vector<Row> rows = {
      {"not_valid", [] { return Qv_Object(); }, "The object cannot flash because it is not valid.\n"},
      {"interactor", [&] { return Keep(Qv_Interactor.Create("flash_inter")); },
       "Object <flash_inter> cannot flash because\n  it is not a graphical object\n"
       "  Interactor, command, and undo objects cannot be flashed.\n"},
      {"window", [&] { return Keep(Qv_Window.Create("flash_window")); },
       "Object <flash_window> cannot flash because\n  it is not a graphical object\n"
       "  Windows and screens cannot be flashed.\n"},
      {"screen", [] { return Qv_Screen; },
       "Object <Qv_Screen> cannot flash because\n  it is not a graphical object\n"
       "  Windows and screens cannot be flashed.\n"},
      {"plain_object", [&] { return Keep(Qv_Root_Object.Create("flash_plain")); },
       "Object <flash_plain> cannot flash because\n  it is not a graphical object\n"
       "  The object may not have been initialized properly.\n"},
      {"invisible",
       [&] {
         // This box has no owner either, yet the expected text speaks of visibility alone: the
         // slot is checked before the owner.
         Qv_Object box = Keep(Box("flash_hidden", 0, 0, 20, 20));
         box.Set(VISIBLE, false);
         return box;
       },
       "Object <flash_hidden> cannot flash because its Qv_VISIBLE slot is false.\n"},
      {"outside_parent",
       [&] {
         // The window is 100 pixels wide and the box starts at 150, so no part of it falls inside
         // its parent.
         Qv_Object window = Keep(Shown_Window("flash_win_a", 10, 10, 100, 100));
         Qv_Object box = Box("flash_far", 150, 10, 20, 20);
         window.Add_Part(box);
         return box;
       },
       "Object <flash_far> can't flash because\n  it is completely outside the bounding box of its parent.\n"},
      {"outside_groups",
       [&] {
         Qv_Object window = Keep(Shown_Window("flash_win_b", 10, 10, 100, 100));
         Qv_Object group = Qv_Group.Create("flash_group_b");
         group.Set(LEFT, 90).Set(TOP, 0).Set(WIDTH, 200).Set(HEIGHT, 100);
         window.Add_Part(group);
         // The box spans 50 to 70 in a group 200 wide, so it passes the check against its parent.
         // The group starts at 90, which puts the box at 140 in a window 100 wide: just the groups
         // taken together hide it.
         Qv_Object box = Box("flash_beyond", 50, 10, 20, 20);
         group.Add_Part(box);
         return box;
       },
       "Object <flash_beyond> can't flash because\n"
       "  it is completely outside the bounding box of the groups containing it.\n"},
      {"no_owner", [&] { return Keep(Box("flash_alone", 0, 0, 20, 20)); },
       "Object <flash_alone> can't flash because it has no owner.\n"
       "  All graphical objects and groups should be added to a window in Qv_Screen.\n"},
      {"ownerless_ancestor",
       [&] {
         // The group is large enough to hold the box, so the bounds give no reason to refuse; the
         // search up the owners ends at a group without one.
         Qv_Object group = Keep(Qv_Group.Create("flash_loose_group"));
         group.Set(WIDTH, 100).Set(HEIGHT, 100);
         Qv_Object box = Box("flash_in_loose", 0, 0, 20, 20);
         group.Add_Part(box);
         return box;
       },
       "Object <flash_in_loose> can't flash because\n  it is a part-descendant of object <flash_loose_group>"
       " which has no owner.\n  All graphical objects and groups should be added to a window in Qv_Screen.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Flash_Text(row.make()), row.expected);
  }
}

// Exclusive-or undoes itself when repeated, so an even number of drawings gives back the pixels
// that were there before.
TEST_F(Flashing, DrawsSixteenExclusiveOrOutlinesAndLeavesTheWindowAsItWas) {
  Qv_Object window = Keep(Shown_Window("flash_canvas", 30, 30, 120, 120));
  window.Set(FILL_STYLE, Qv_White);
  Qv_Object box = Box("flash_target", 20, 30, 40, 25);
  window.Add_Part(box);
  Settle();
  const Qv_Windows_Test::Image before = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(window));

  std::vector<Qv_Host_Colour> seen;
  const std::uint32_t start = Qv_Time::Current().Millisecond_Count();
  for (int drawing = 0; drawing < 16; ++drawing) {
    // The samples fall 100, 300 and so on up to 3100 ms after the start, one in each 200 ms
    // interval, so every sample sees the effect of one more drawing.
    Qv_Windows_Test::At(start + 100 + 200 * drawing, [&seen, &window] {
      // The box covers 20 to 59 across and 30 to 54 down. The first point is one pixel in from its
      // top left corner, on the outline; the second is well inside.
      seen.push_back(Pixel(window, 21, 31));
      seen.push_back(Pixel(window, 45, 42));
    });
  }
  EXPECT_EQ(Flash_Text(box), "Object <flash_target> is flashing.\n");

  // Two samples for each of sixteen drawings. The test stops here on a mismatch, since the loop
  // below indexes up to 31.
  ASSERT_EQ(seen.size(), 32u);
  for (int drawing = 0; drawing < 16; ++drawing) {
    SCOPED_TRACE(drawing);
    const Qv_Host_Colour outline = seen[2 * drawing];
    const Qv_Host_Colour inside = seen[2 * drawing + 1];
    // After the first drawing the outline is inverted, after the second it is back: a white pixel
    // reads 0x000000 for drawing 0 and 0xFFFFFF for drawing 1.
    EXPECT_EQ(outline, drawing % 2 == 0 ? before.At(21, 31) ^ 0xFFFFFFu : before.At(21, 31));
    // The inside keeps its colour throughout, which tells an outline from a filled rectangle.
    EXPECT_EQ(inside, before.At(45, 42));
  }
  const Qv_Windows_Test::Image after = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(window));
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(Flashing, ASmallObjectFlashesATenPixelSquare) {
  Qv_Object window = Keep(Shown_Window("flash_small_canvas", 30, 30, 100, 100));
  window.Set(FILL_STYLE, Qv_White);
  Qv_Object box = Box("flash_thin", 20, 20, 3, 30);
  window.Add_Part(box);
  Settle();
  // The box covers columns 20 to 22, so column 28 is bare window, and a change there comes from
  // the enlarged area.
  const Qv_Host_Colour white = Pixel(window, 28, 21);
  // Starts as the unflashed colour, so the last check fails if the callback does not run.
  Qv_Host_Colour during = white;
  Qv_Windows_Test::At(Qv_Time::Current().Millisecond_Count() + 100,
                      [&] { during = Pixel(window, 28, 21); });
  EXPECT_EQ(Flash_Text(box),
            "Object <flash_thin> is very small.\nA larger area near the object will flash.\n"
            "Object <flash_thin> is flashing.\n");
  EXPECT_EQ(during, white ^ 0xFFFFFFu);
}

// The child window spans 40 to 89 both ways and overlaps the first box, which ends at 69, but not
// the second, which starts at 100. The warning does not stop the flash, and a child window
// elsewhere in the parent brings none.
TEST_F(Flashing, WarnsWhenAChildWindowMayCoverTheObject) {
  Qv_Object window = Keep(Shown_Window("flash_covered_canvas", 30, 30, 150, 150));
  Qv_Object box = Box("flash_under", 10, 10, 60, 60);
  window.Add_Part(box);
  Qv_Object cover = Qv_Window.Create("flash_cover");
  cover.Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 50).Set(HEIGHT, 50);
  window.Add_Part(cover);
  Qv_Object aside = Box("flash_aside", 100, 100, 20, 20);
  window.Add_Part(aside);
  Settle();
  EXPECT_EQ(Flash_Text(box),
            "Object <flash_under> may not flash: \n  it might be obscured by a subwindow. \n"
            "Object <flash_under> is flashing.\n");
  EXPECT_EQ(Flash_Text(aside), "Object <flash_aside> is flashing.\n");
}

}  // namespace
