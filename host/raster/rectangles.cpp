// Rectangles: a pen band inside the box and the brush inside the band.
#include <algorithm>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

void Fill_Device_Rect(Qv_Host_Span_Painter& painter, const Qv_Host_Rect& rect) {
  if (!rect.Is_Empty()) painter.Fill_Rect(rect);
}

}  // namespace

void Qv_Host_Context::Rectangle(int left, int top, int right, int bottom) {
  Qv_Host_Rect box = Qv_Host_Device_Box(left, top, right, bottom, origin_);
  if (pen_.Is_None()) {
    box.right -= 1;
    box.bottom -= 1;
    Qv_Host_Span_Painter brush = Qv_Host_Span_Painter::For_Brush(*this);
    Fill_Device_Rect(brush, box);
    return;
  }
  Qv_Host_Span_Painter pen = Qv_Host_Span_Painter::For_Pen(*this);
  const int band = std::max(1, pen_.Width());
  if (box.Width() <= 2 * band || box.Height() <= 2 * band) {
    Fill_Device_Rect(pen, box);
    return;
  }
  Fill_Device_Rect(pen, {box.left, box.top, box.right, box.top + band});
  Fill_Device_Rect(pen, {box.left, box.bottom - band, box.right, box.bottom});
  Fill_Device_Rect(pen, {box.left, box.top + band, box.left + band, box.bottom - band});
  Fill_Device_Rect(pen, {box.right - band, box.top + band, box.right, box.bottom - band});
  if (brush_.Is_None()) return;
  Qv_Host_Span_Painter brush = Qv_Host_Span_Painter::For_Brush(*this);
  Fill_Device_Rect(brush, {box.left + band, box.top + band, box.right - band, box.bottom - band});
}
