// Rectangles: a pen band inside the box and the brush inside the band.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

void Fill_Device_Rect(Qv_Host_Span_Painter& painter, const Qv_Host_Rect& rect) {
  if (!rect.Is_Empty()) painter.Fill_Rect(rect);
}

// The middle rows of a framed box after the row at `pixels`: a frame word at
// each end and the inside between, filled by `fill_inside`, which is chosen
// once for all rows. Answers the last row written.
template <typename Fill_Inside>
std::uint32_t* Frame_Middle_Rows(std::uint32_t* pixels, std::ptrdiff_t stride, int rows, int width,
                                 std::uint32_t frame, Fill_Inside fill_inside) {
  for (int row = 0; row < rows; ++row) {
    pixels += stride;
    pixels[0] = frame;
    fill_inside(pixels + 1);
    pixels[width - 1] = frame;
  }
  return pixels;
}

}  // namespace

// Here rather than with the painter's other runs, so that the loop over a
// call's boxes below paints each frame without a call.
__attribute__((always_inline)) inline bool Qv_Host_Span_Painter::Frame_Box(const Qv_Host_Rect& box,
                                                                        const Qv_Host_Span_Painter& inside) {
  const auto holds_box = [&](const Qv_Host_Rect& clip) {
    return clip.left <= box.left && box.right <= clip.right && clip.top <= box.top && box.bottom <= clip.bottom;
  };
  // The bounds are the clip itself when it is one rectangle.
  if (!holds_box(bounds_)) return false;
  if (clip_->size() > 1) {
    bool held = false;
    for (const Qv_Host_Rect& clip : *clip_) held = held || holds_box(clip);
    if (!held) return false;
  }
  const int width = box.Width();
  std::uint32_t* pixels = target_->Row(box.top) + box.left;
  const std::ptrdiff_t stride = target_->Width();
  const int inner = width - 2, rows = box.Height() - 2;
  // Kept in locals: the pixel stores could otherwise change them.
  const std::uint32_t frame = colour_, fill = inside.colour_;
  Qv_Host_Fill_Words(pixels, width, frame);
  if (inner >= 4 && inner < 8) {
    // The inside of a small box (a handle's) as two overlapping blocks of
    // four, as Qv_Host_Fill_Words writes it, without choosing again per row.
    using Block_4 = std::uint32_t __attribute__((vector_size(16)));
    const Block_4 block = Block_4{} + fill;
    pixels = Frame_Middle_Rows(pixels, stride, rows, width, frame, [&](std::uint32_t* run) {
      std::memcpy(run, &block, sizeof block);
      std::memcpy(run + inner - 4, &block, sizeof block);
    });
  } else {
    pixels = Frame_Middle_Rows(pixels, stride, rows, width, frame,
                               [&](std::uint32_t* run) { Qv_Host_Fill_Words(run, inner, fill); });
  }
  Qv_Host_Fill_Words(pixels + stride, width, frame);
  return true;
}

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
