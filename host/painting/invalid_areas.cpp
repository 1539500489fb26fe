// Invalid areas as lists of non-overlapping rectangles.
#include <algorithm>

#include "host/internal/window_internals.h"

namespace {

// The parts of `from` outside `cut`, appended to `out`.
void subtract(const Qv_Host_Rect& from, const Qv_Host_Rect& cut, std::vector<Qv_Host_Rect>& out) {
  const Qv_Host_Rect common = from.Intersected(cut);
  if (common.Is_Empty()) {
    out.push_back(from);
    return;
  }
  // The top and bottom pieces span the full width and the side pieces only the height of the
  // common part, so none overlap. Cutting (3, 4, 6, 8) from (0, 0, 10, 10) leaves (0, 0, 10, 4),
  // (0, 8, 10, 10), (0, 4, 3, 8) and (6, 4, 10, 8).
  const Qv_Host_Rect pieces[] = {
      {from.left, from.top, from.right, common.top},
      {from.left, common.bottom, from.right, from.bottom},
      {from.left, common.top, common.left, common.bottom},
      {common.right, common.top, from.right, common.bottom},
  };
  for (const Qv_Host_Rect& piece : pieces)
    if (!piece.Is_Empty()) out.push_back(piece);
}

}  // namespace

void Qv_Host_Add_Area(std::vector<Qv_Host_Rect>& area, const Qv_Host_Rect& rect) {
  if (rect.Is_Empty()) return;
  std::vector<Qv_Host_Rect> pieces{rect};
  // Each existing rectangle is cut out of the new one, so only uncovered parts are appended and
  // the list stays free of overlaps. A rectangle already covered adds nothing.
  for (const Qv_Host_Rect& existing : area) {
    std::vector<Qv_Host_Rect> outside;
    for (const Qv_Host_Rect& piece : pieces) subtract(piece, existing, outside);
    pieces.swap(outside);
    if (pieces.empty()) return;
  }
  area.insert(area.end(), pieces.begin(), pieces.end());
}

void Qv_Host_Remove_Area(std::vector<Qv_Host_Rect>& area, const Qv_Host_Rect& rect) {
  if (rect.Is_Empty()) return;
  std::vector<Qv_Host_Rect> kept;
  // One rectangle can leave up to four, so the list may grow although the area shrinks.
  for (const Qv_Host_Rect& existing : area) subtract(existing, rect, kept);
  area.swap(kept);
}
