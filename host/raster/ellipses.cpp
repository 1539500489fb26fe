// Ellipses and rounded rectangles: the outer figure's rows split into the
// pen's band and the brush's interior.
#include <algorithm>

#include "host/raster/context.h"
#include "host/raster/figures.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

// Paints the figure of the device box: the brush only with the null pen
// (the box loses its right column and bottom row first), else the pen's
// band and the brush inside it.
void Draw_Rounded(const Qv_Host_Context& context, Qv_Host_Rect box, std::int64_t corner_width,
                  std::int64_t corner_height) {
  Qv_Host_Span_Painter brush = Qv_Host_Span_Painter::For_Brush(context);
  const Qv_Host_Pen& pen_tool = context.Pen();
  if (pen_tool.Is_None()) {
    box.right -= 1;
    box.bottom -= 1;
    if (box.Is_Empty() || !brush.Is_Active()) return;
  }
  const Qv_Host_Rounded_Box outer = Qv_Host_Rounded_Box::Of(box, corner_width, corner_height);
  Qv_Host_Span_Painter pen = Qv_Host_Span_Painter::For_Pen(context);
  const Qv_Host_Rect& clip = (pen.Is_Active() ? pen : brush).Clip_Bounds();
  if (!pen.Is_Active() && !brush.Is_Active()) return;
  const int first = std::max(box.top, clip.top), end = std::min(box.bottom, clip.bottom);
  const bool thin = pen_tool.Is_Thin();
  const Qv_Host_Rounded_Box inner = outer.Inset(std::max(1, pen_tool.Width()));
  for (int y = first; y < end; ++y) {
    std::int64_t x0, x1;
    if (!outer.Row(y, x0, x1)) continue;
    if (pen_tool.Is_None()) {
      brush.Span(y, x0, x1);
      continue;
    }
    // The interior: for a thin pen the pixels whose four neighbours all
    // lie in the figure, for a wide pen the figure `width` pixels inside.
    std::int64_t i0 = 0, i1 = 0;
    if (thin) {
      std::int64_t a0, a1, b0, b1;
      if (outer.Row(y - 1, a0, a1) && outer.Row(y + 1, b0, b1)) {
        i0 = std::max({a0, b0, x0 + 1});
        i1 = std::min({a1, b1, x1 - 1});
      }
    } else if (!inner.Row(y, i0, i1)) {
      i0 = i1 = 0;
    }
    if (i0 >= i1) {
      pen.Span(y, x0, x1);
      continue;
    }
    pen.Span(y, x0, i0);
    brush.Span(y, i0, i1);
    pen.Span(y, i1, x1);
  }
}

}  // namespace

void Qv_Host_Context::Ellipse(int left, int top, int right, int bottom) {
  const Qv_Host_Rect box = Qv_Host_Device_Box(left, top, right, bottom, origin_);
  Draw_Rounded(*this, box, -1, -1);
}

void Qv_Host_Context::Round_Rectangle(int left, int top, int right, int bottom, int corner_width,
                                      int corner_height) {
  const Qv_Host_Rect box = Qv_Host_Device_Box(left, top, right, bottom, origin_);
  Draw_Rounded(*this, box, corner_width, corner_height);
}
