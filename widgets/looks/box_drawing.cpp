/*
 * Paints bevels and frames from plain rectangles and three-point lines, and computes inset
 * rectangles. The bevelled box relies on overlap: a full fill goes down first, then the edge lines
 * and the face cover all but its left and top bands.
 */
#include "widgets/looks/box_drawing.h"

#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int copy_function = 0;

}  // namespace

void qv_draw_motif_box(int left, int top, int width, int height, bool depressed,
                       const Computed_Colors_Record& record, Qv_Drawonable* drawonable) {
  // Pressing swaps the light and dark edge styles and takes the darker face, which makes the box
  // look sunken.
  const Qv_Style& outer = depressed ? record->shad : record->high;
  const Qv_Style& edges = depressed ? record->high : record->shad;
  const Qv_Style& face = depressed ? record->back : record->fore;
  drawonable->Draw_Rect(Qv_No_Style, outer, left, top, width, height, copy_function);
  const int right = left + width;
  const int bottom = top + height;
  // Starting one pixel down and one pixel in leaves the top right corner to the outer style. For a
  // 40 by 30 box at 0,0 this line runs through (39,1), (39,29) and (1,29), and the next through
  // (38,2), (38,28) and (2,28).
  drawonable->Draw_Polyline_3(edges, Qv_No_Style, right - 1, top + 1, right - 1, bottom - 1, left + 1,
                              bottom - 1, copy_function);
  drawonable->Draw_Polyline_3(edges, Qv_No_Style, right - 2, top + 2, right - 2, bottom - 2, left + 2,
                              bottom - 2, copy_function);
  const Qv_Widget_Rect inner = qv_inset_rect({left, top, width, height}, 2);
  drawonable->Draw_Rect(Qv_No_Style, face, inner.left, inner.top, inner.width, inner.height, copy_function);
}

void qv_draw_box_edges(int left, int top, int width, int height, const Qv_Style& top_left,
                       const Qv_Style& bottom_right, Qv_Drawonable* drawonable) {
  // These are the last column and row inside the rectangle, so the frame does not grow past its
  // width and height.
  const int right = left + width - 1;
  const int bottom = top + height - 1;
  drawonable->Draw_Polyline_3(top_left, Qv_No_Style, left, bottom - 1, left, top, right - 1, top,
                              copy_function);
  // The first line stops one pixel short of both shared corners, so the bottom left and top right
  // pixels belong to this style.
  drawonable->Draw_Polyline_3(bottom_right, Qv_No_Style, left, bottom, right, bottom, right, top,
                              copy_function);
}

// Nothing is clamped: a width of 3 inset by 2 gives -1, so callers must expect sides of zero or
// less.
Qv_Widget_Rect qv_inset_rect(const Qv_Widget_Rect& rect, int n) {
  return {rect.left + n, rect.top + n, rect.width - 2 * n, rect.height - 2 * n};
}
