/*
 * Builds painters from a context's pen, brush, clip and mix, and holds the pixel loops too long to
 * stay inline. The factories all end in For_Colour, then switch the painter off or add a pattern.
 * A painter copies colours and mix but points at the context's clip and target, so both must
 * outlive it, and later changes of pen or brush do not reach it.
 */
#include "host/raster/span_painter.h"

namespace {

// Applies `mix_pixel` over `rows` runs of `count` pixels, `stride` words
// apart.
template <typename Mix_Pixel>
inline void Each_Pixel(std::uint32_t* pixels, int count, int rows, std::ptrdiff_t stride, Mix_Pixel mix_pixel) {
  for (int row = 0; row < rows; ++row, pixels += stride) {
    for (int i = 0; i < count; ++i) pixels[i] = mix_pixel(pixels[i]);
  }
}

// Applies one mix with a fixed colour over `rows` runs of `count` pixels,
// `stride` words apart; the mix is chosen once for all the rows, and the
// common codes get loops the compiler can vectorise, in a wider form where
// the processor has one.
__attribute__((target_clones("avx2", "default"))) void Mix_Rows(int mix, std::uint32_t colour,
                                                                 std::uint32_t* pixels, int count, int rows,
                                                                 std::ptrdiff_t stride) {
  switch (mix) {
    case Qv_Host_Mix::Copy:
      return Each_Pixel(pixels, count, rows, stride, [colour](std::uint32_t) { return colour; });
    case Qv_Host_Mix::Black:
      return Each_Pixel(pixels, count, rows, stride, [](std::uint32_t) { return Qv_Host_Black; });
    case Qv_Host_Mix::White:
      return Each_Pixel(pixels, count, rows, stride, [](std::uint32_t) { return Qv_Host_White; });
    case Qv_Host_Mix::Dest:
      return;
    case Qv_Host_Mix::Xor:
      return Each_Pixel(pixels, count, rows, stride, [colour](std::uint32_t pixel) { return pixel ^ colour; });
    // Flips the colour bits only; the top byte of the word stays as it was.
    case Qv_Host_Mix::Not_Dest:
      return Each_Pixel(pixels, count, rows, stride,
                        [](std::uint32_t pixel) { return pixel ^ Qv_Host_Colour_Bits; });
    case Qv_Host_Mix::And:
      return Each_Pixel(pixels, count, rows, stride, [colour](std::uint32_t pixel) { return pixel & colour; });
    case Qv_Host_Mix::Or:
      return Each_Pixel(pixels, count, rows, stride, [colour](std::uint32_t pixel) { return pixel | colour; });
    // The remaining codes go through their truth table for each pixel: code 14 gives table 13,
    // bits 0, 2 and 3, which is pen or not dest.
    default:
      return Each_Pixel(pixels, count, rows, stride,
                        [mix, colour](std::uint32_t pixel) { return Qv_Host_Apply_Mix(mix, colour, pixel); });
  }
}

constexpr int Narrow_Box_Width = 32;

}  // namespace

Qv_Host_Span_Painter Qv_Host_Span_Painter::For_Colour(const Qv_Host_Context& context, Qv_Host_Colour colour,
                                                      int mix) {
  Qv_Host_Span_Painter painter;
  painter.target_ = context.target_;
  painter.clip_ = &context.clip_;
  painter.origin_ = context.origin_;
  painter.mix_ = mix;
  // Bounds and stored colour are set only for an active painter, since Stored needs a target;
  // callers test Is_Active before relying on them.
  painter.active_ = context.target_ != nullptr && !context.clip_.empty();
  if (painter.active_) {
    painter.bounds_ = context.clip_bounds_;
    painter.colour_ = context.target_->Stored(colour);
  }
  painter.plain_copy_ = mix == Qv_Host_Mix::Copy;
  return painter;
}

Qv_Host_Span_Painter Qv_Host_Span_Painter::For_Pen(const Qv_Host_Context& context) {
  Qv_Host_Span_Painter painter = For_Colour(context, context.pen_.Colour(), context.mix_);
  if (context.pen_.Is_None()) painter.active_ = false;
  return painter;
}

Qv_Host_Span_Painter Qv_Host_Span_Painter::For_Brush(const Qv_Host_Context& context) {
  // For_Brush_Mixed gives the null brush black, so it has to be switched off here to paint
  // nothing.
  Qv_Host_Span_Painter painter = For_Brush_Mixed(context, context.mix_);
  if (context.brush_.Is_None()) painter.active_ = false;
  return painter;
}

Qv_Host_Span_Painter Qv_Host_Span_Painter::For_Brush_Mixed(const Qv_Host_Context& context, int mix) {
  const Qv_Host_Brush& brush = context.brush_;
  Qv_Host_Span_Painter painter = For_Colour(context, brush.Is_None() ? Qv_Host_Black : brush.Colour(), mix);
  if (painter.active_ && brush.Brush_Style() == Qv_Host_Brush::Style::Pattern) {
    painter.pattern_ = true;
    // Run tests plain_copy_ before pattern_, so leaving it set would paint the solid colour
    // instead of the pattern. It also keeps Can_Frame from accepting a patterned brush.
    painter.plain_copy_ = false;
    for (int y = 0; y < 8; ++y) painter.pattern_rows_[y] = brush.Pattern_Row(y);
    painter.text_ = context.target_->Stored(context.text_colour_);
    painter.back_ = context.target_->Stored(context.back_colour_);
  }
  return painter;
}

void Qv_Host_Span_Painter::Solid_Run(std::uint32_t* pixels, int count) const {
  Mix_Rows(mix_, colour_, pixels, count, 1, 0);
}

void Qv_Host_Span_Painter::Fill_Rect(const Qv_Host_Rect& rect) {
  if (!active_) return;
  // Each clip rectangle paints its own part. The parts must not overlap under a mix that reads the
  // destination: Xor applied twice would restore the old pixel.
  for (const Qv_Host_Rect& clip : *clip_) {
    const Qv_Host_Rect part = rect.Intersected(clip);
    if (part.Is_Empty()) continue;
    if (pattern_) {
      for (int y = part.top; y < part.bottom; ++y) Pattern_Run(target_->Row(y), y, part.left, part.right);
      continue;
    }
    std::uint32_t* pixels = target_->Row(part.top) + part.left;
    // Narrow boxes (handles, outlines) stay inline; wide ones take the
    // wider loop where the processor has one.
    if (plain_copy_ && part.Width() < Narrow_Box_Width) {
      // Rows lie target_->Width() words apart, so adding the width moves to the same column one
      // row down.
      for (int y = part.top; y < part.bottom; ++y, pixels += target_->Width()) {
        Qv_Host_Fill_Words(pixels, part.Width(), colour_);
      }
      continue;
    }
    Mix_Rows(mix_, colour_, pixels, part.Width(), part.Height(), target_->Width());
  }
}

void Qv_Host_Span_Painter::Pattern_Run(std::uint32_t* row, int y, int x0, int x1) const {
  // The unsigned cast and the mask wrap rows above the origin too: y = 2 with origin 5 gives -3,
  // which is pattern row 5.
  const std::uint8_t bits = pattern_rows_[static_cast<unsigned>(y - origin_.y) & 7];
  std::uint32_t colours[8];
  // The row's eight colours are looked up once, so the loops below only index by column; set bits
  // take the back colour, clear ones the text colour, as in Pattern_Colour.
  for (int k = 0; k < 8; ++k) colours[k] = ((bits >> k) & 1) ? back_ : text_;
  // Adding the phase equals subtracting the origin modulo 8: origin 3 gives phase 5, so x = 3
  // falls on column 0 and x = 4 on column 1.
  const unsigned phase = static_cast<unsigned>(-origin_.x) & 7;
  if (mix_ == Qv_Host_Mix::Copy) {
    for (int x = x0; x < x1; ++x) row[x] = colours[(static_cast<unsigned>(x) + phase) & 7];
    return;
  }
  for (int x = x0; x < x1; ++x) {
    row[x] = Qv_Host_Apply_Mix(mix_, colours[(static_cast<unsigned>(x) + phase) & 7], row[x]);
  }
}
