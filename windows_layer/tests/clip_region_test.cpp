/*
 * Checks the rectangle arithmetic under the clip region, then the region itself, and last that
 * drawing obeys it. Rectangles are written as left, top, right, bottom, with the right and bottom
 * edges outside, while the region's own calls take a position and a size. The region holds one
 * current rectangle and a stack of saved ones: a push saves and narrows, and a pop goes back one
 * step. Most tests therefore depend on the order of their calls, each expectation building on the
 * state left by the one before.
 */
#include "windows_layer/drawing/clip_region.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "host/raster/context.h"
#include "host/types.h"

namespace {

TEST(Rect, IntersectionAndUnionFollowTheEmptyRules) {
  const Qv_Rect a = Qv_Rect::From_Size(0, 0, 10, 10);
  const Qv_Rect b = Qv_Rect::From_Size(5, 5, 10, 10);
  const Qv_Rect far_away = Qv_Rect::From_Size(50, 50, 5, 5);
  // Left equals right, so it has no width and is empty in spite of its height.
  const Qv_Rect empty{7, 7, 7, 20};

  EXPECT_EQ(a.Intersected(b), (Qv_Rect{5, 5, 10, 10}));
  EXPECT_EQ(a.Intersected(far_away), Qv_Rect{});
  EXPECT_EQ(a.Intersected(Qv_Rect::From_Size(10, 0, 5, 5)), Qv_Rect{});  // touching edges
  EXPECT_EQ(a.United(b), (Qv_Rect{0, 0, 15, 15}));
  // An empty rectangle adds nothing, wherever it lies; otherwise the point 7, 7 could stretch the
  // result.
  EXPECT_EQ(a.United(empty), a);
  EXPECT_EQ(empty.United(a), a);
  // Edges in reverse order count as empty too, and two empty ones give the all-zero rectangle.
  EXPECT_EQ(empty.United(Qv_Rect{3, 3, 1, 1}), Qv_Rect{});
}

TEST(Rect, HugeSizesStopAtTheIntRange) {
  // Left plus 100 and top minus 100 would both leave the int range, so each stops at its limit
  // instead of wrapping to the other side.
  EXPECT_EQ(Qv_Rect::From_Size(INT_MAX - 5, INT_MIN + 5, 100, -100),
            (Qv_Rect{INT_MAX - 5, INT_MIN + 5, INT_MAX, INT_MIN}));
}

TEST(Clip_Region, HasPointLeavesRightAndBottomEdgesOutside) {
  const Qv_Clip_Region clip(10, 20, 5, 5);
  struct Case {
    int x, y;
    bool inside;
  };
  // Starting at 10 with a width of 5, the last column inside is 14; 15 is already out.
  const Case cases[] = {{10, 20, true},  {14, 24, true},  {15, 22, false},
                        {12, 25, false}, {9, 22, false},  {12, 19, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(clip.Has_Point(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
}

TEST(Clip_Region, PushNarrowsAndPopRestoresInOrder) {
  Qv_Clip_Region clip(0, 0, 0, 0);
  clip.Push_Rect(10, 10, 100, 100);  // onto an empty clip: taken as it is
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{10, 10, 110, 110}));
  clip.Push_Rect(0, 50, 60, 100);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{10, 50, 60, 110}));
  const Qv_Clip_Region outside(200, 200, 5, 5);
  clip.Push_Region(&outside);
  EXPECT_EQ(clip.Rectangle(), Qv_Rect{});
  clip.Push_Rect(10, 10, 5, 5);  // an empty clip with saved rectangles stays empty
  EXPECT_EQ(clip.Rectangle(), Qv_Rect{});
  // Pushes that leave the clip empty are saved like the others, so every push can be matched by
  // one pop.
  EXPECT_EQ(clip.Saved_Count(), 4);

  // These two pops undo the last push and the region that lay outside, which brings back the
  // result of the second push.
  clip.Pop();
  clip.Pop();
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{10, 50, 60, 110}));
  clip.Pop();
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{10, 10, 110, 110}));
  clip.Pop();
  EXPECT_EQ(clip.Rectangle(), Qv_Rect{});
  clip.Set(1, 2, 3, 4);
  clip.Pop();  // nothing saved: unchanged
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{1, 2, 4, 6}));
}

TEST(Clip_Region, PushOntoANonEmptyClipIntersectsFromTheFirstPush) {
  Qv_Clip_Region clip(0, 0, 20, 20);
  clip.Push_Rect(10, 10, 20, 20);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{10, 10, 20, 20}));
}

TEST(Clip_Region, ClearKeepsTheSavedStackAndClearAllDropsIt) {
  Qv_Clip_Region clip(0, 0, 20, 20);
  clip.Push_Rect(5, 5, 5, 5);
  clip.Clear();
  EXPECT_EQ(clip.Rectangle(), Qv_Rect{});
  clip.Pop();
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{0, 0, 20, 20}));

  clip.Push_Rect(5, 5, 5, 5);
  clip.Clear_All();
  EXPECT_EQ(clip.Saved_Count(), 0);
  // Nothing is saved any more, so this pop must not bring back the old 20 by 20 rectangle.
  clip.Pop();
  EXPECT_EQ(clip.Rectangle(), Qv_Rect{});
}

TEST(Clip_Region, CopyTakesTheRectangleButNotTheSavedStack) {
  Qv_Clip_Region clip(0, 0, 20, 20);
  clip.Push_Rect(5, 5, 5, 5);
  Qv_Clip_Region copy(clip);
  EXPECT_EQ(copy.Rectangle(), clip.Rectangle());
  // With nothing saved the copy stays as it is; had it taken the stack too, this pop would give 0,
  // 0, 20, 20.
  copy.Pop();
  EXPECT_EQ(copy.Rectangle(), (Qv_Rect{5, 5, 10, 10}));
}

TEST(Clip_Region, UnionAndIntersectionReplaceTheRectangle) {
  Qv_Clip_Region clip(0, 0, 10, 10);
  // The union is the smallest rectangle around both, so it also covers the gap between 10 and 20
  // that neither contained.
  clip.Union_Rect(20, 20, 5, 5);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{0, 0, 25, 25}));
  clip.Intersect_Rect(5, 5, 100, 100);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{5, 5, 25, 25}));

  const Qv_Clip_Region other(30, 0, 10, 10);
  clip.Union_Region(&other);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{5, 0, 40, 25}));
  // A null region leaves the rectangle alone in both calls; it does not count as an empty one,
  // which would clear it on intersection.
  clip.Union_Region(nullptr);
  clip.Intersect_Region(nullptr);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{5, 0, 40, 25}));
  clip.Intersect_Region(&other);
  EXPECT_EQ(clip.Rectangle(), (Qv_Rect{30, 0, 40, 10}));

  Qv_Clip_Region empty(0, 0, 0, 0);
  empty.Union_Rect(3, 4, 5, 6);  // a union with an empty clip is the other rectangle
  EXPECT_EQ(empty.Rectangle(), (Qv_Rect{3, 4, 8, 10}));
}

TEST(Clip_Region, MeetsReportsWhetherTheOtherLiesWhollyInside) {
  const Qv_Clip_Region clip(0, 0, 100, 100);
  struct Case {
    const char* what;
    int left, top, width, height;
    bool meets, inside;
  };
  const Case cases[] = {
      {"inside", 10, 10, 20, 20, true, true},
      {"the whole clip", 0, 0, 100, 100, true, true},
      {"overlapping", 90, 90, 20, 20, true, false},
      {"covering", -10, -10, 200, 200, true, false},
      {"beyond the right edge", 100, 0, 10, 10, false, false},
      {"empty", 10, 10, 0, 5, false, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so the check passes only if the call really
    // sets it, even when the two do not meet.
    bool inside = !c.inside;
    EXPECT_EQ(clip.Meets_Rect(c.left, c.top, c.width, c.height, &inside), c.meets) << c.what;
    EXPECT_EQ(inside, c.inside) << c.what;
    const Qv_Clip_Region other(c.left, c.top, c.width, c.height);
    inside = !c.inside;
    EXPECT_EQ(clip.Meets_Region(other, &inside), c.meets) << c.what;
    EXPECT_EQ(inside, c.inside) << c.what;
  }
}

// The pixels a filled rectangle over the whole 8 by 8 bitmap lights when the
// context clips to the region's rectangle, as rows of '#' and '.'.
std::string Drawn_Through(const Qv_Clip_Region& clip) {
  auto bitmap = Qv_Host_Bitmap::Make({8, 8}, Qv_Host_Bitmap_Kind::Colour);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  // A named copy, because Set_Clip takes its address.
  const Qv_Host_Rect region = clip.Region_Handle();
  context.Set_Clip(&region);
  // Reaches past the bitmap on all sides, so that only the clip limits which pixels are lit.
  context.Rectangle(-1, -1, 9, 9);
  std::string rows;
  for (int y = 0; y < 8; ++y) {
    // Any colour but black counts as lit, so this relies on a new bitmap starting out black.
    for (int x = 0; x < 8; ++x) rows += context.Pixel(x, y) == Qv_Host_Black ? '.' : '#';
    rows += '\n';
  }
  return rows;
}

TEST(Clip_Region, DrawingFollowsTheCurrentRectangle) {
  Qv_Clip_Region clip(1, 1, 6, 3);
  EXPECT_EQ(Drawn_Through(clip),
            "........\n"
            ".######.\n"
            ".######.\n"
            ".######.\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
  // The clip 1, 1, 7, 4 meets 4, 2, 14, 12 in 4, 2, 7, 4, which is columns 4 to 6 of rows 2 and 3.
  clip.Push_Rect(4, 2, 10, 10);
  EXPECT_EQ(Drawn_Through(clip),
            "........\n"
            "........\n"
            "....###.\n"
            "....###.\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

}  // namespace
