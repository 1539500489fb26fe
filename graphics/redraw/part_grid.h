// A grid over the drawn extents of a window's parts, so that the redraw of a
// small area looks only at the parts filed near it instead of at all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "windows_layer/drawing/rectangle.h"

class Qv_Part_Grid {
 public:
  static constexpr int Cell_Shift = 5;  // cells of 32 by 32 pixels
  // A part whose extent covers more cells is filed once, under every area.
  static constexpr std::int64_t Most_Cells_Per_Part = 64;

  // Forgets every filing; the storage of the cells filed since the last
  // clear is kept for the next filings.
  void Clear();
  // Files the part at the position under every cell its extent meets; an
  // empty extent files nothing.
  void Add(std::uint32_t position, int left, int top, int width, int height);
  // Whether the area covers at most the part count over 8 cells; for a
  // larger area a walk of every part costs less than a look in the cells.
  static bool Worth_Finding(const Qv_Rect& area, std::size_t part_count);
  // The positions filed under the cells the area meets, in ascending order
  // and each once.
  void Find(const Qv_Rect& area, std::vector<std::uint32_t>& positions) const;
  // Filings since the last Clear, those left behind by moved parts included.
  std::size_t Filed_Count() const { return filed_; }

 private:
  static std::uint64_t Cell_Key(std::int64_t column, std::int64_t row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) | static_cast<std::uint32_t>(row);
  }

  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> everywhere_;  // the parts too big for cells
  std::size_t filed_ = 0;
};
