// Qv_Host_Context: a drawing context over a target bitmap. It holds the
// selected pen, brush and font, the colours and modes, the current position
// and the clip, and draws the primitives of the raster into the target.
//
// Coordinates given to a context are logical: logical (x, y) is device
// pixel (x + origin.x, y + origin.y) of the target. Every coordinate is
// clamped to +/- 2^27 and all sums are taken in 64 bits, and every figure is
// clipped before its pixels are stepped, so huge or hostile coordinates cost
// no more than the clipped area.
//
// Index
//   [makers]     For_Bitmap, For_Target, For_Display
//   [state]      pen, brush, font, mix, colours, back mode, fill rule, clip
//   [lines]      Move_To, Line_To, Polyline, Qv_Host_Trace_Line  (lines.cpp)
//   [figures]    Rectangle, Round_Rectangle, Ellipse     (rectangles.cpp, ellipses.cpp)
//                Arc, Chord, Pie                          (arcs.cpp)
//                Polygon                                  (polygons.cpp)
//   [blits]      Pattern_Blit, Blit, Stretch_Blit, Masked_Blit  (blits.cpp)
//   [text]       Text_Out, Text_Extent, Text_Metrics      (text.cpp)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/raster/bitmap.h"
#include "host/raster/clip_list.h"
#include "host/raster/tools.h"
#include "host/types.h"

class Qv_Host_Font;
struct Qv_Host_Text_Metrics;

// Coordinates are clamped into [-coordinate_limit, coordinate_limit].
constexpr int Qv_Host_Coordinate_Limit = 1 << 27;

class Qv_Host_Context {
 public:
  // ---- [makers] ----------------------------------------------------------
  // Draws into the whole bitmap: origin (0, 0), clipped to its bounds. The
  // bitmap must outlive the context.
  static Qv_Host_Context For_Bitmap(Qv_Host_Bitmap& target);
  // Draws into `target` with logical (0, 0) at device `origin`, clipped to
  // the union of `device_clip` (device rectangles, each cut to the target's
  // bounds; they should not overlap, or mix modes apply twice where they
  // do). An empty list draws nothing. This is how a window's context is
  // made from its pixel store, client origin and visible or update area.
  static Qv_Host_Context For_Target(Qv_Host_Bitmap& target, Qv_Host_Point origin,
                                    const Qv_Host_Clip_List& device_clip);
  // A context without a target, for measuring text: drawing does nothing,
  // fonts, metrics and extents work, Is_One_Bit() is false.
  static Qv_Host_Context For_Display();

  Qv_Host_Bitmap* Target() const { return target_; }
  Qv_Host_Point Origin() const { return origin_; }
  bool Is_One_Bit() const { return target_ != nullptr && target_->Is_One_Bit(); }

  // ---- [state] -----------------------------------------------------------
  // A fresh context has: the black 1-pixel pen, the white brush, no font
  // selected (the default font draws), text colour black, back colour
  // white, back mode opaque, mix Copy, alternate fill, no clip rectangle,
  // current position (0, 0). Each Select_ returns what was selected before.
  Qv_Host_Pen Select_Pen(const Qv_Host_Pen& pen);
  Qv_Host_Brush Select_Brush(const Qv_Host_Brush& brush);
  // Null selects the default font. The font must outlive its selection.
  const Qv_Host_Font* Select_Font(const Qv_Host_Font* font);
  const Qv_Host_Pen& Pen() const { return pen_; }
  const Qv_Host_Brush& Brush() const { return brush_; }
  const Qv_Host_Font* Font() const { return font_; }  // null: the default font

  // Sets the mix mode (Qv_Host_Mix, 1..16) applied to pen strokes and brush
  // interiors of figures (not to text, pattern blits or blits); an invalid
  // code changes nothing. Returns the previous code.
  int Set_Mix(int code);
  int Mix() const { return mix_; }

  Qv_Host_Colour Set_Text_Colour(Qv_Host_Colour colour);  // returns the previous
  Qv_Host_Colour Text_Colour() const { return text_colour_; }
  Qv_Host_Colour Set_Back_Colour(Qv_Host_Colour colour);  // returns the previous
  Qv_Host_Colour Back_Colour() const { return back_colour_; }
  // Opaque: text fills its extent box with the back colour first.
  // Transparent: only the glyph pixels are drawn.
  bool Set_Back_Opaque(bool opaque);  // returns the previous
  bool Back_Opaque() const { return back_opaque_; }
  // Polygons fill by the winding rule when set, else by the alternate
  // (even-odd) rule.
  bool Set_Fill_Winding(bool winding);  // returns the previous
  bool Fill_Winding() const { return fill_winding_; }

  // Limits drawing to a logical rectangle, inside the clip the context was
  // made with; null removes the rectangle again.
  void Set_Clip(const Qv_Host_Rect* logical);
  std::optional<Qv_Host_Rect> Clip_Rectangle() const { return clip_rect_; }
  // The device rectangles drawing reaches now (the made clip cut to the
  // clip rectangle).
  const Qv_Host_Clip_List& Device_Clip() const { return clip_; }

  // The drawing state a Qv_Host_State_Guard saves and brings back: the
  // selections, mix, colours, modes, clip rectangle and current position.
  struct State {
    Qv_Host_Pen pen = Qv_Host_Pen::None();
    Qv_Host_Brush brush = Qv_Host_Brush::None();
    const Qv_Host_Font* font = nullptr;
    int mix = Qv_Host_Mix::Copy;
    Qv_Host_Colour text_colour = Qv_Host_Black, back_colour = Qv_Host_White;
    bool back_opaque = true, fill_winding = false;
    std::optional<Qv_Host_Rect> clip_rect;
    Qv_Host_Point position;
  };
  State Saved_State() const;
  void Restore_State(const State& state);

  // The pixel at logical (x, y) of the target, black outside it (ignores
  // the clip).
  Qv_Host_Colour Pixel(int x, int y) const;

  // ---- [lines] -----------------------------------------------------------
  // Sets the current position; returns the previous one.
  Qv_Host_Point Move_To(int x, int y);
  Qv_Host_Point Position() const { return position_; }
  // Draws with the pen from the current position to (x, y) and moves there.
  // A thin pen lights the pixels Qv_Host_Trace_Line visits: the start pixel
  // up to but not including the end pixel (a zero-length line draws
  // nothing). A wide pen draws a round-capped stroke of its width.
  void Line_To(int x, int y);
  // Connected lines through the points, as Line_To from each to the next
  // (the last point is not drawn with a thin pen); a wide pen joins them
  // round and covers each pixel once. Fewer than 2 points draw nothing. The
  // current position is not used or changed.
  void Polyline(const Qv_Host_Point* points, int count);

  // ---- [figures] ---------------------------------------------------------
  // The box figures take a box (left, top, right, bottom); swapped sides
  // are put in order. With a pen they cover x in [left, right - 1] and y in
  // [top, bottom - 1]; with the null pen the right column and the bottom
  // row of that are left out, so only [left, right - 2] x [top, bottom - 2]
  // is filled. A pen of width w draws a band w pixels wide inside the box
  // (thin pens: 1 pixel); the brush fills what lies inside the band.

  void Rectangle(int left, int top, int right, int bottom);
  // Each box (left, top, right, bottom) drawn as Rectangle draws it, in
  // order, with the painters of the pen and the brush made once for all.
  void Rectangles(const Qv_Host_Rect* boxes, std::size_t count);
  // A rectangle with corners rounded by quarters of an ellipse of
  // corner_width by corner_height pixels, each clamped to the box (negative
  // sizes count as the full box).
  void Round_Rectangle(int left, int top, int right, int bottom, int corner_width, int corner_height);
  // The ellipse inscribed in the box.
  void Ellipse(int left, int top, int right, int bottom);
  // The part of the inscribed ellipse's outline that runs counter-clockwise
  // (as seen on the screen, y down) from the ray from the centre through
  // (start_x, start_y) to the ray through (end_x, end_y); the two points
  // only give directions. Equal directions give the whole ellipse. A chord
  // closes the arc with a straight line and fills it with the brush; a pie
  // closes it with the two radii.
  void Arc(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
  void Chord(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
  void Pie(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
  // A closed polygon: the interior (pixel centres inside by the fill rule)
  // with the brush, then the closed outline with the pen. Fewer than 2
  // points draw nothing.
  void Polygon(const Qv_Host_Point* points, int count);

  // ---- [blits] -----------------------------------------------------------
  // Blits take a destination rectangle (x, y, width, height) in this
  // context's logical coordinates and a ternary raster operation
  // (Qv_Host_Rop). The pattern operand is the selected brush (the null
  // brush counts as black); the mix mode does not apply.

  // Combines the brush with the destination over the rectangle;
  // Pattern_Copy paints the brush. Negative sizes extend left or up.
  void Pattern_Blit(int x, int y, int width, int height, std::uint32_t rop = Qv_Host_Rop::Pattern_Copy);
  // Copies from the source context's target at its logical (source_x,
  // source_y) with the operation; source pixels outside its target count
  // as black. Colour conversions: a one-bit source onto a colour target
  // gives the text colour for clear bits and the back colour for set bits
  // (both of this context); a colour source onto a one-bit target gives a
  // set bit where the pixel equals the source context's back colour, else
  // a clear bit. The source may be this context's own target (overlap is
  // handled as if the source were read first). A source without a target
  // draws nothing. Width or height <= 0 draws nothing.
  void Blit(int x, int y, int width, int height, const Qv_Host_Context& source, int source_x, int source_y,
            std::uint32_t rop = Qv_Host_Rop::Source_Copy);
  // Scales the source rectangle to the destination rectangle by nearest
  // sample; a negative width or height on one side only mirrors that axis.
  void Stretch_Blit(int x, int y, int width, int height, const Qv_Host_Context& source, int source_x,
                    int source_y, int source_width, int source_height,
                    std::uint32_t rop = Qv_Host_Rop::Source_Copy);
  // As Blit, but each pixel takes rop_where_set where the one-bit mask
  // (at mask_x + column, mask_y + row) is set and rop_where_clear where it
  // is clear or outside the mask.
  void Masked_Blit(int x, int y, int width, int height, const Qv_Host_Context& source, int source_x,
                   int source_y, const Qv_Host_Bitmap& mask, int mask_x, int mask_y, std::uint32_t rop_where_set,
                   std::uint32_t rop_where_clear);

  // ---- [text] ------------------------------------------------------------
  // Writes the bytes with the cell's top-left corner at (x, y) (the
  // baseline at y + ascent): in opaque back mode the extent box (x, y,
  // width, height) is first filled with the back colour, then the glyph
  // pixels (and the underline of an underlined font) are set to the text
  // colour. The mix mode does not apply; the current position stays.
  void Text_Out(int x, int y, const char* bytes, int count);
  // Width: the sum of the advances; height: the font's cell height.
  Qv_Host_Size Text_Extent(const char* bytes, int count) const;
  // The metrics of the selected font (all zero when no font can be opened).
  Qv_Host_Text_Metrics Text_Metrics() const;

 private:
  Qv_Host_Context() = default;
  void Recompute_Clip();
  friend class Qv_Host_Span_Painter;

  Qv_Host_Bitmap* target_ = nullptr;
  Qv_Host_Point origin_;
  Qv_Host_Clip_List base_clip_;                // device, cut to the target
  std::optional<Qv_Host_Rect> clip_rect_;      // logical, from Set_Clip
  Qv_Host_Clip_List clip_;                     // device: base_clip_ cut to clip_rect_
  Qv_Host_Rect clip_bounds_;                   // the smallest rectangle holding clip_
  Qv_Host_Pen pen_ = Qv_Host_Pen::None();
  Qv_Host_Brush brush_ = Qv_Host_Brush::None();
  const Qv_Host_Font* font_ = nullptr;
  int mix_ = Qv_Host_Mix::Copy;
  Qv_Host_Colour text_colour_ = Qv_Host_Black;
  Qv_Host_Colour back_colour_ = Qv_Host_White;
  bool back_opaque_ = true;
  bool fill_winding_ = false;
  Qv_Host_Point position_;
};

// Saves a context's drawing state and restores it when the scope ends, on
// every path out of it.
class Qv_Host_State_Guard {
 public:
  explicit Qv_Host_State_Guard(Qv_Host_Context& context) : context_(context), saved_(context.Saved_State()) {}
  ~Qv_Host_State_Guard() { context_.Restore_State(saved_); }
  Qv_Host_State_Guard(const Qv_Host_State_Guard&) = delete;
  Qv_Host_State_Guard& operator=(const Qv_Host_State_Guard&) = delete;

 private:
  Qv_Host_Context& context_;
  Qv_Host_Context::State saved_;
};

// Visits the points of the thin line from (x1, y1) to (x2, y2) in order,
// from the start point up to but not including the end point: the pixels a
// thin pen lights. Only points inside `within` are visited, but each comes
// with its index along the whole line (0 for the start point), so a caller
// that counts points (dash patterns) keeps its phase; points outside are
// skipped without being stepped. Coordinates are clamped as in a context.
void Qv_Host_Trace_Line(int x1, int y1, int x2, int y2, Qv_Host_Rect within,
                        const std::function<void(int x, int y, std::int64_t index)>& visit);
