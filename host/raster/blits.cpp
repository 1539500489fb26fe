// Blits: pattern fills, copies, stretched copies and masked copies with
// ternary raster operations, and the conversions between one-bit and colour
// pixels. Each works only on the part of the destination inside the clip.
#include <algorithm>
#include <memory>
#include <vector>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

// The mix code equal to a raster operation that ignores its source: the
// operation's (pattern, destination) truth table is a mix's (pen,
// destination) table.
int Mix_Of_Sourceless_Rop(std::uint32_t rop) {
  // The truth table is indexed by pattern * 4 + source * 2 + destination, so bits 0, 1, 4 and 5
  // are the entries with a clear source. Packed together they form the mix's four-entry table, and
  // mix codes start at 1. For example 0xF0 (result is the pattern) packs to binary 1100, which is
  // 12, giving mix 13; 0x5A packs to 0110, giving mix 7.
  const unsigned t = Qv_Host_Rop::Truth_Table(rop);
  const unsigned table = (t & 1) | ((t >> 1) & 1) << 1 | ((t >> 4) & 1) << 2 | ((t >> 5) & 1) << 3;
  return static_cast<int>(table) + 1;
}

// A destination rectangle given as position and signed size, in device
// coordinates, sides in order.
Qv_Host_Rect Device_Area(int x, int y, int width, int height, Qv_Host_Point origin) {
  // Position and size are clamped before the 64-bit addition and the sum is clamped again, so
  // extreme arguments cannot overflow. A negative width puts x2 to the left of x; the box then has
  // its sides put in order, which loses the direction, so a caller that mirrors must look at the
  // signs itself.
  const std::int64_t x2 = std::int64_t{Qv_Host_Clamp_Coordinate(x)} + Qv_Host_Clamp_Coordinate(width);
  const std::int64_t y2 = std::int64_t{Qv_Host_Clamp_Coordinate(y)} + Qv_Host_Clamp_Coordinate(height);
  return Qv_Host_Device_Box(x, y, Qv_Host_Clamp_Coordinate(x2), Qv_Host_Clamp_Coordinate(y2), origin);
}

// Reads source pixels as the destination takes them.
class Source_Reader {
 public:
  // The source must have a target bitmap, because it is dereferenced here; the blits test for that
  // before making a reader. Colours for the conversion are taken once, at construction.
  Source_Reader(const Qv_Host_Context& destination, const Qv_Host_Context& source) : source_(source) {
    bitmap_ = source.Target();
    if (bitmap_ == destination.Target()) {  // overlapping copies read a snapshot
      // Without the snapshot, copying a bitmap down onto itself would read rows that earlier steps
      // had already overwritten. The whole bitmap is copied, whatever the size of the blit.
      snapshot_ = bitmap_->Copy();
      bitmap_ = snapshot_.get();
    }
    const bool from_one_bit = bitmap_->Is_One_Bit(), to_one_bit = destination.Is_One_Bit();
    // Clear bits take the destination's text colour and set bits its background colour. Bitmaps of
    // the same kind need no conversion.
    if (from_one_bit && !to_one_bit) {
      convert_ = Conversion::Bits_To_Colours;
      clear_colour_ = destination.Text_Colour();
      set_colour_ = destination.Back_Colour();
    } else if (!from_one_bit && to_one_bit) {
      convert_ = Conversion::Colours_To_Bits;
      // In this direction the source's own background colour decides: pixels exactly equal to it
      // become white, all others black.
      set_where_ = source.Back_Colour();
    }
  }

  // The source pixel at device (x, y) of the source bitmap.
  std::uint32_t At(std::int64_t x, std::int64_t y) const {
    // Positions outside the source count as black and still go through the conversion, so beyond a
    // one-bit source the destination receives its text colour.
    std::uint32_t pixel = Qv_Host_Black;
    if (x >= 0 && y >= 0 && x < bitmap_->Width() && y < bitmap_->Height()) {
      pixel = bitmap_->Row(static_cast<int>(y))[x];
    }
    switch (convert_) {
      case Conversion::None:
        return pixel;
      case Conversion::Bits_To_Colours:
        return pixel ? set_colour_ : clear_colour_;
      case Conversion::Colours_To_Bits:
        return pixel == set_where_ ? Qv_Host_White : Qv_Host_Black;
    }
    return pixel;
  }
  // count pixels of row y from x on into out.
  void Row(std::int64_t x, std::int64_t y, int count, std::uint32_t* out) const {
    // The direct copy needs the whole run inside the bitmap and no conversion; otherwise At
    // handles each pixel with its own bounds test.
    if (convert_ == Conversion::None && y >= 0 && y < bitmap_->Height() && x >= 0 &&
        x + count <= bitmap_->Width()) {
      std::copy_n(bitmap_->Row(static_cast<int>(y)) + x, count, out);
      return;
    }
    for (int i = 0; i < count; ++i) out[i] = At(x + i, y);
  }
  Qv_Host_Point Origin() const { return source_.Origin(); }

 private:
  enum class Conversion { None, Bits_To_Colours, Colours_To_Bits };
  const Qv_Host_Context& source_;
  const Qv_Host_Bitmap* bitmap_ = nullptr;
  // Owns the pixels bitmap_ points to when source and destination share a bitmap; null otherwise.
  std::unique_ptr<Qv_Host_Bitmap> snapshot_;
  Conversion convert_ = Conversion::None;
  std::uint32_t clear_colour_ = 0, set_colour_ = 0, set_where_ = 0;
};

// Combines a row of source pixels into the destination row with the
// operation; the common operations get plain loops.
void Combine_Row(std::uint32_t rop, const Qv_Host_Span_Painter& pattern, int y, int x0, int count,
                 const std::uint32_t* source, std::uint32_t* dest) {
  // The pattern is looked up only in the default case. The source row must not overlap the
  // destination, which the callers ensure by reading into a separate buffer.
  switch (rop) {
    case Qv_Host_Rop::Source_Copy:
      std::copy_n(source, count, dest);
      return;
    case Qv_Host_Rop::Source_Or:
      for (int i = 0; i < count; ++i) dest[i] |= source[i];
      return;
    case Qv_Host_Rop::Source_Xor:
      for (int i = 0; i < count; ++i) dest[i] ^= source[i];
      return;
    case Qv_Host_Rop::Source_And:
      for (int i = 0; i < count; ++i) dest[i] &= source[i];
      return;
    case Qv_Host_Rop::Dest_And_Not_Source:
      // Inverting a pixel sets the unused top byte of its word; the mask removes those bits.
      for (int i = 0; i < count; ++i) dest[i] &= ~source[i] & Qv_Host_Colour_Bits;
      return;
    default:
      for (int i = 0; i < count; ++i) {
        // The pattern is looked up by device position, not by offset in the run, so clipping does
        // not shift it.
        dest[i] = Qv_Host_Apply_Rop(rop, pattern.Colour_At(x0 + i, y), source[i], dest[i]);
      }
      return;
  }
}

}  // namespace

void Qv_Host_Context::Pattern_Blit(int x, int y, int width, int height, std::uint32_t rop) {
  // Negative sizes are accepted here and cover the area on the other side of (x, y).
  const Qv_Host_Rect area = Device_Area(x, y, width, height, origin_);
  Qv_Host_Span_Painter painter = Qv_Host_Span_Painter::For_Brush_Mixed(*this, Mix_Of_Sourceless_Rop(rop));
  if (!area.Is_Empty()) painter.Fill_Rect(area);
}

void Qv_Host_Context::Blit(int x, int y, int width, int height, const Qv_Host_Context& source, int source_x,
                           int source_y, std::uint32_t rop) {
  // Negative sizes draw nothing here; mirroring is left to Stretch_Blit.
  if (width <= 0 || height <= 0) return;
  // Comes before the source is examined, so an operation that ignores the source works even when
  // the source context has no bitmap.
  if (!Qv_Host_Rop::Uses_Source(rop)) {
    Pattern_Blit(x, y, width, height, rop);
    return;
  }
  if (target_ == nullptr || source.Target() == nullptr || clip_.empty()) return;
  const Qv_Host_Rect area = Device_Area(x, y, width, height, origin_);
  const Source_Reader reader(*this, source);
  // Made only to look up brush colours for the operation; nothing is painted through it.
  const Qv_Host_Span_Painter pattern = Qv_Host_Span_Painter::For_Brush_Mixed(*this, Qv_Host_Mix::Copy);
  // Source device coordinates of destination device (dx, dy).
  const std::int64_t shift_x = std::int64_t{Qv_Host_Clamp_Coordinate(source_x)} + reader.Origin().x - area.left;
  // Measured from the unclipped area, so clipping hides pixels without moving the picture. With
  // area.top 20, source_y 5 and a source origin of 0 the shift is -15, and destination row 22
  // reads source row 7.
  const std::int64_t shift_y = std::int64_t{Qv_Host_Clamp_Coordinate(source_y)} + reader.Origin().y - area.top;
  // The row read from the source before it is combined (the source may be
  // the target itself), kept from one copy to the next.
  static thread_local std::vector<std::uint32_t> row;
  for (const Qv_Host_Rect& rect : clip_) {
    const Qv_Host_Rect part = area.Intersected(rect);
    if (part.Is_Empty()) continue;
    row.resize(static_cast<std::size_t>(part.Width()));
    for (int dy = part.top; dy < part.bottom; ++dy) {
      reader.Row(part.left + shift_x, dy + shift_y, part.Width(), row.data());
      // No bounds are tested on the destination, so the clip rectangles must lie inside the target
      // bitmap.
      Combine_Row(rop, pattern, dy, part.left, part.Width(), row.data(), target_->Row(dy) + part.left);
    }
  }
}

void Qv_Host_Context::Stretch_Blit(int x, int y, int width, int height, const Qv_Host_Context& source,
                                   int source_x, int source_y, int source_width, int source_height,
                                   std::uint32_t rop) {
  // Only zero sizes are refused; a negative size is a request to mirror.
  if (width == 0 || height == 0 || source_width == 0 || source_height == 0) return;
  if (!Qv_Host_Rop::Uses_Source(rop)) {
    Pattern_Blit(x, y, width, height, rop);
    return;
  }
  if (target_ == nullptr || source.Target() == nullptr || clip_.empty()) return;
  const Qv_Host_Rect area = Device_Area(x, y, width, height, origin_);
  const Source_Reader reader(*this, source);
  const Qv_Host_Rect from = Device_Area(source_x, source_y, source_width, source_height, reader.Origin());
  // Mirroring depends on the signs differing: when both widths are negative the two flips cancel
  // and the picture stays upright.
  const bool mirror_x = (width < 0) != (source_width < 0);
  const bool mirror_y = (height < 0) != (source_height < 0);
  const std::int64_t dw = area.Width(), dh = area.Height(), sw = from.Width(), sh = from.Height();
  // Clamping can collapse a side to zero although its argument was not, and sample divides by the
  // destination side.
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  // Destination pixel i of a side samples source pixel (2i + 1) * s / 2d,
  // counted from the far end when mirrored.
  auto sample = [](std::int64_t i, std::int64_t d, std::int64_t s, bool mirror) {
    // Samples at the middle of each destination pixel, so the result stays within 0 to s - 1.
    // Stretching 2 pixels to 4 reads 0, 0, 1, 1, or 1, 1, 0, 0 when mirrored; shrinking 8 to 4
    // reads 1, 3, 5, 7 and skips the rest without averaging.
    const std::int64_t j = (2 * i + 1) * s / (2 * d);
    return mirror ? s - 1 - j : j;
  };
  const Qv_Host_Span_Painter pattern = Qv_Host_Span_Painter::For_Brush_Mixed(*this, Qv_Host_Mix::Copy);
  std::vector<std::uint32_t> row;
  for (const Qv_Host_Rect& rect : clip_) {
    const Qv_Host_Rect part = area.Intersected(rect);
    if (part.Is_Empty()) continue;
    row.resize(static_cast<std::size_t>(part.Width()));
    for (int dy = part.top; dy < part.bottom; ++dy) {
      const std::int64_t sy = from.top + sample(dy - area.top, dh, sh, mirror_y);
      for (int dx = part.left; dx < part.right; ++dx) {
        // Offsets count from the full area rather than the clipped part, so pieces in different
        // clip rectangles join up.
        row[dx - part.left] = reader.At(from.left + sample(dx - area.left, dw, sw, mirror_x), sy);
      }
      Combine_Row(rop, pattern, dy, part.left, part.Width(), row.data(), target_->Row(dy) + part.left);
    }
  }
}

void Qv_Host_Context::Masked_Blit(int x, int y, int width, int height, const Qv_Host_Context& source,
                                  int source_x, int source_y, const Qv_Host_Bitmap& mask, int mask_x, int mask_y,
                                  std::uint32_t rop_where_set, std::uint32_t rop_where_clear) {
  if (width <= 0 || height <= 0) return;
  // Unlike Blit, this needs a source bitmap even when both operations ignore the source.
  if (target_ == nullptr || source.Target() == nullptr || clip_.empty()) return;
  const Qv_Host_Rect area = Device_Area(x, y, width, height, origin_);
  const Source_Reader reader(*this, source);
  const Qv_Host_Span_Painter pattern = Qv_Host_Span_Painter::For_Brush_Mixed(*this, Qv_Host_Mix::Copy);
  const std::int64_t shift_x = std::int64_t{Qv_Host_Clamp_Coordinate(source_x)} + reader.Origin().x - area.left;
  const std::int64_t shift_y = std::int64_t{Qv_Host_Clamp_Coordinate(source_y)} + reader.Origin().y - area.top;
  // The mask is a plain bitmap without a context, so no origin is added, unlike the source shift.
  const std::int64_t mask_shift_x = std::int64_t{Qv_Host_Clamp_Coordinate(mask_x)} - area.left;
  const std::int64_t mask_shift_y = std::int64_t{Qv_Host_Clamp_Coordinate(mask_y)} - area.top;
  std::vector<std::uint32_t> row;
  for (const Qv_Host_Rect& rect : clip_) {
    const Qv_Host_Rect part = area.Intersected(rect);
    if (part.Is_Empty()) continue;
    row.resize(static_cast<std::size_t>(part.Width()));
    for (int dy = part.top; dy < part.bottom; ++dy) {
      reader.Row(part.left + shift_x, dy + shift_y, part.Width(), row.data());
      std::uint32_t* dest = target_->Row(dy);
      const std::int64_t my = dy + mask_shift_y;
      for (int dx = part.left; dx < part.right; ++dx) {
        const std::int64_t mx = dx + mask_shift_x;
        // Pixels beyond the mask count as clear and get rop_where_clear. The range tests must come
        // first, because Row requires a row inside the bitmap.
        const bool set = mx >= 0 && my >= 0 && mx < mask.Width() && my < mask.Height() &&
                         mask.Row(static_cast<int>(my))[mx] != 0;
        const std::uint32_t rop = set ? rop_where_set : rop_where_clear;
        // The operation can change from pixel to pixel, so the row loops of Combine_Row do not fit
        // here.
        dest[dx] = Qv_Host_Apply_Rop(rop, pattern.Colour_At(dx, dy), row[dx - part.left], dest[dx]);
      }
    }
  }
}
