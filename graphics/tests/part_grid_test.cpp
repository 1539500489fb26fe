// The grid over part extents: a clear forgets every filing, also when the
// cells keep their storage for the next filings.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/redraw/part_grid.h"

namespace {

using Positions = std::vector<std::uint32_t>;

constexpr int cell = 1 << Qv_Part_Grid::Cell_Shift;

Positions Found(const Qv_Part_Grid& grid, int left, int top, int width, int height) {
  Positions positions;
  grid.Find(Qv_Rect::From_Size(left, top, width, height), positions);
  return positions;
}

TEST(Part_Grid, AClearForgetsEveryFilingAndLaterFilingsAreFoundWhereTheyNowLie) {
  Qv_Part_Grid grid;
  grid.Add(0, 0, 0, 10, 10);               // the first cell
  grid.Add(1, 3 * cell, 0, 10, 10);        // the fourth cell of the row
  grid.Add(2, 0, 0, 100 * cell, 10);       // too many cells: filed everywhere
  EXPECT_EQ(Found(grid, 0, 0, 5, 5), (Positions{0, 2}));
  EXPECT_EQ(grid.Filed_Count(), 3u);

  grid.Clear();
  EXPECT_EQ(grid.Filed_Count(), 0u);
  EXPECT_TRUE(Found(grid, 0, 0, 4 * cell, cell).empty());

  // Filed again, one part where another was, the other cell left empty.
  grid.Add(1, 0, 0, 10, 10);
  EXPECT_EQ(Found(grid, 0, 0, 5, 5), (Positions{1}));
  EXPECT_TRUE(Found(grid, 3 * cell, 0, 5, 5).empty());

  // A second clear with nothing filed since the first, and one after the
  // empty cell went: nothing is found either way.
  grid.Clear();
  grid.Clear();
  EXPECT_TRUE(Found(grid, 0, 0, 4 * cell, cell).empty());
  grid.Add(4, 3 * cell, 0, 10, 10);
  EXPECT_EQ(Found(grid, 0, 0, 4 * cell, cell), (Positions{4}));
}

}  // namespace
