// Rectangles: a pen band inside the box and the brush inside the band.
#include <algorithm>
#include <optional>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

void Fill_Device_Rect(Qv_Host_Span_Painter& painter, const Qv_Host_Rect& rect) {
  if (!rect.Is_Empty()) painter.Fill_Rect(rect);
}

}  // namespace

void Qv_Host_Context::Rectangle(int left, int top, int right, int bottom) {
  const Qv_Host_Rect box{left, top, right, bottom};
  Rectangles(&box, 1);
}

void Qv_Host_Context::Rectangles(const Qv_Host_Rect* boxes, std::size_t count) {
  if (pen_.Is_None()) {
    Qv_Host_Span_Painter brush = Qv_Host_Span_Painter::For_Brush(*this);
    for (std::size_t i = 0; i < count; ++i) {
      Qv_Host_Rect box = Qv_Host_Device_Box(boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom, origin_);
      box.right -= 1;
      box.bottom -= 1;
      Fill_Device_Rect(brush, box);
    }
    return;
  }
  Qv_Host_Span_Painter pen = Qv_Host_Span_Painter::For_Pen(*this);
  std::optional<Qv_Host_Span_Painter> brush;
  if (!brush_.Is_None()) brush = Qv_Host_Span_Painter::For_Brush(*this);
  const int band = std::max(1, pen_.Width());
  const bool framed = band == 1 && brush && pen.Can_Frame(*brush);
  for (std::size_t i = 0; i < count; ++i) {
    const Qv_Host_Rect box =
        Qv_Host_Device_Box(boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom, origin_);
    if (box.Width() <= 2 * band || box.Height() <= 2 * band) {
      Fill_Device_Rect(pen, box);
      continue;
    }
    if (framed && pen.Frame_Box(box, *brush)) continue;
    Fill_Device_Rect(pen, {box.left, box.top, box.right, box.top + band});
    Fill_Device_Rect(pen, {box.left, box.bottom - band, box.right, box.bottom});
    Fill_Device_Rect(pen, {box.left, box.top + band, box.left + band, box.bottom - band});
    Fill_Device_Rect(pen, {box.right - band, box.top + band, box.right, box.bottom - band});
    if (brush) Fill_Device_Rect(*brush, {box.left + band, box.top + band, box.right - band, box.bottom - band});
  }
}
