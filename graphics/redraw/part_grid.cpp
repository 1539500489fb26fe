#include "graphics/redraw/part_grid.h"

#include <algorithm>

namespace {

// The cells (first and last, inclusive) that the span from start over length
// meets, in 64 bits so that huge extents do not wrap round.
struct Cell_Span {
  std::int64_t first;
  std::int64_t last;
  std::int64_t Count() const { return last - first + 1; }
};

Cell_Span Cells_Of(std::int64_t start, std::int64_t end) {
  return Cell_Span{start >> Qv_Part_Grid::Cell_Shift, (end - 1) >> Qv_Part_Grid::Cell_Shift};
}

}  // namespace

void Qv_Part_Grid::Clear() {
  if (filed_ == 0) return;  // nothing filed since the last clear
  // A cell filed since the last clear keeps its storage for the next
  // filings, which mostly fall in the same cells again (a grid built afresh
  // for the same parts); a cell left empty since then goes.
  for (auto cell = cells_.begin(); cell != cells_.end();) {
    if (cell->second.empty()) {
      cell = cells_.erase(cell);
      continue;
    }
    cell->second.clear();
    ++cell;
  }
  everywhere_.clear();
  filed_ = 0;
}

void Qv_Part_Grid::Add(std::uint32_t position, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const Cell_Span columns = Cells_Of(left, std::int64_t{left} + width);
  const Cell_Span rows = Cells_Of(top, std::int64_t{top} + height);
  ++filed_;
  if (columns.Count() * rows.Count() > Most_Cells_Per_Part) {
    everywhere_.push_back(position);
    return;
  }
  for (std::int64_t row = rows.first; row <= rows.last; ++row) {
    for (std::int64_t column = columns.first; column <= columns.last; ++column) {
      std::vector<std::uint32_t>& cell = cells_[Cell_Key(column, row)];
      // A part moved within its cell is filed there once.
      if (cell.empty() || cell.back() != position) cell.push_back(position);
    }
  }
}

bool Qv_Part_Grid::Worth_Finding(const Qv_Rect& area, std::size_t part_count) {
  if (area.Is_Empty()) return true;
  const Cell_Span columns = Cells_Of(area.left, area.right);
  const Cell_Span rows = Cells_Of(area.top, area.bottom);
  return columns.Count() * rows.Count() <= static_cast<std::int64_t>(part_count / 8);
}

void Qv_Part_Grid::Find(const Qv_Rect& area, std::vector<std::uint32_t>& positions) const {
  positions.clear();
  if (area.Is_Empty()) return;
  const Cell_Span columns = Cells_Of(area.left, area.right);
  const Cell_Span rows = Cells_Of(area.top, area.bottom);
  positions = everywhere_;
  for (std::int64_t row = rows.first; row <= rows.last; ++row) {
    for (std::int64_t column = columns.first; column <= columns.last; ++column) {
      const auto found = cells_.find(Cell_Key(column, row));
      if (found != cells_.end()) positions.insert(positions.end(), found->second.begin(), found->second.end());
    }
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}
