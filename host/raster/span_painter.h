// Qv_Host_Span_Painter: writes horizontal runs of pixels of a pen or brush
// into a context's target, through its clip and mix mode. Every figure of
// the raster comes down to runs of this painter, in device coordinates.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/raster/context.h"
#include "host/raster/geometry.h"

// Sets `count` words to `value`. Runs of 4 or more are written in blocks,
// the last block overlapping the one before it, so that no word is written
// one at a time.
inline void Qv_Host_Fill_Words(std::uint32_t* words, int count, std::uint32_t value) {
  using Block_4 = std::uint32_t __attribute__((vector_size(16)));
  using Block_8 = std::uint32_t __attribute__((vector_size(32)));
  if (count >= 8) {
    const Block_8 block = Block_8{} + value;
    for (int i = 0; i + 8 < count; i += 8) std::memcpy(words + i, &block, sizeof block);
    std::memcpy(words + count - 8, &block, sizeof block);
  } else if (count >= 4) {
    const Block_4 block = Block_4{} + value;
    std::memcpy(words, &block, sizeof block);
    std::memcpy(words + count - 4, &block, sizeof block);
  } else {
    for (int i = 0; i < count; ++i) words[i] = value;
  }
}

class Qv_Host_Span_Painter {
 public:
  // Paints with the context's pen colour, or with its brush (a solid colour
  // or the pattern in text and back colour); `mix` is the mix code to
  // apply (the context's, or Copy where the mix does not apply).
  static Qv_Host_Span_Painter For_Pen(const Qv_Host_Context& context);
  static Qv_Host_Span_Painter For_Brush(const Qv_Host_Context& context);
  // The brush with the given mix code instead of the context's; the null
  // brush paints black here.
  static Qv_Host_Span_Painter For_Brush_Mixed(const Qv_Host_Context& context, int mix);
  static Qv_Host_Span_Painter For_Colour(const Qv_Host_Context& context, Qv_Host_Colour colour, int mix);

  // False when nothing can be drawn: no target, an empty clip, the null pen
  // or brush.
  bool Is_Active() const { return active_; }
  // The smallest device rectangle holding the clip.
  const Qv_Host_Rect& Clip_Bounds() const { return bounds_; }
  const Qv_Host_Clip_List& Clip() const { return *clip_; }

  // Paints device pixels [x0, x1) of row y, cut to the clip.
  void Span(std::int64_t y, std::int64_t x0, std::int64_t x1) {
    if (!active_ || x0 >= x1 || y < bounds_.top || y >= bounds_.bottom) return;
    for (const Qv_Host_Rect& rect : *clip_) {
      if (y < rect.top || y >= rect.bottom) continue;
      const std::int64_t a = std::max<std::int64_t>(x0, rect.left);
      const std::int64_t b = std::min<std::int64_t>(x1, rect.right);
      if (a < b) Run(static_cast<int>(y), static_cast<int>(a), static_cast<int>(b));
    }
  }
  // Paints a device rectangle, cut to the clip: the whole-row loop of
  // rectangle fills, with the mix chosen once per clip rectangle.
  void Fill_Rect(const Qv_Host_Rect& rect);
  // Whether Frame_Box can paint a frame with this painter around `inside`:
  // both copy a solid colour.
  bool Can_Frame(const Qv_Host_Span_Painter& inside) const {
    return active_ && plain_copy_ && inside.active_ && inside.plain_copy_;
  }
  // Paints the one-pixel frame of a device box (at least 3 by 3) with this
  // painter and its inside with `inside` (Can_Frame must hold), a row at a
  // time, when the box lies wholly in one clip rectangle; answers false,
  // having painted nothing, otherwise. Defined inline with the rectangles,
  // its only user.
  bool Frame_Box(const Qv_Host_Rect& box, const Qv_Host_Span_Painter& inside);
  // Paints a run already known to lie inside one clip rectangle.
  void Run(int y, int x0, int x1) {
    std::uint32_t* row = target_->Row(y);
    if (plain_copy_) {  // short runs (text, lines) stay inline
      Qv_Host_Fill_Words(row + x0, x1 - x0, colour_);
    } else if (pattern_) {
      Pattern_Run(row, y, x0, x1);
    } else {
      Solid_Run(row + x0, x1 - x0);
    }
  }
  // The colour this painter gives device pixel (x, y), before the mix.
  std::uint32_t Colour_At(int x, int y) const { return pattern_ ? Pattern_Colour(x, y) : colour_; }
  // Paints one pixel already known to lie inside the clip.
  void Put(int x, int y) {
    std::uint32_t* pixel = target_->Row(y) + x;
    const std::uint32_t colour = pattern_ ? Pattern_Colour(x, y) : colour_;
    *pixel = Qv_Host_Apply_Mix(mix_, colour, *pixel);
  }
  // Paints a column of pixels x, rows [y0, y1), already inside the clip.
  void Column(int x, int y0, int y1) {
    if (plain_copy_) {
      for (int y = y0; y < y1; ++y) target_->Row(y)[x] = colour_;
      return;
    }
    for (int y = y0; y < y1; ++y) Put(x, y);
  }

 private:
  Qv_Host_Span_Painter() = default;
  void Solid_Run(std::uint32_t* pixels, int count) const;
  void Pattern_Run(std::uint32_t* row, int y, int x0, int x1) const;
  std::uint32_t Pattern_Colour(int x, int y) const {
    const bool set = (pattern_rows_[static_cast<unsigned>(y - origin_.y) & 7] >> ((x - origin_.x) & 7)) & 1;
    return set ? back_ : text_;
  }

  bool active_ = false;
  Qv_Host_Bitmap* target_ = nullptr;
  const Qv_Host_Clip_List* clip_ = nullptr;
  Qv_Host_Rect bounds_;
  Qv_Host_Point origin_;  // where pattern pixel (0, 0) lies
  int mix_ = Qv_Host_Mix::Copy;
  std::uint32_t colour_ = 0;  // solid colour, as stored in the target
  bool pattern_ = false;
  bool plain_copy_ = false;  // a solid colour copied as it is
  std::array<std::uint8_t, 8> pattern_rows_{};
  std::uint32_t text_ = 0;  // colour of clear pattern bits, as stored
  std::uint32_t back_ = 0;  // colour of set pattern bits, as stored
};

// Row spans of a figure, one list of device runs [x0, x1) per row: what
// figures build before their outline and interior are painted.
struct Qv_Host_Run {
  std::int64_t x0;
  std::int64_t x1;
};
