// Arcs, chords and pies: the inscribed ellipse cut by the sweep that runs
// counter-clockwise (as seen on the screen) from the start direction to the
// end direction. Pixels are classified by their centres against the
// ellipse's rows and the sweep, only inside the clip.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/raster/context.h"
#include "host/raster/figures.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

enum class Figure { Arc, Chord, Pie };

// Vectors relative to the ellipse's centre with y pointing up, so that
// counter-clockwise on the screen is counter-clockwise here.
struct Vector {
  double x, y;
};
double Cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }
double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }

// The sweep from start to end: everything, at most half a turn (a convex
// sector), or more than half a turn.
struct Sweep {
  enum class Kind { Full, Convex, Reflex } kind = Kind::Full;
  Vector start{1, 0}, end{1, 0};

  static Sweep Between(Vector start, Vector end) {
    Sweep s;
    s.start = start;
    s.end = end;
    const double turn = Cross(start, end);
    if (turn > 0) {
      s.kind = Kind::Convex;
    } else if (turn < 0) {
      s.kind = Kind::Reflex;
    } else {
      s.kind = Dot(start, end) > 0 ? Kind::Full : Kind::Convex;
    }
    return s;
  }
  bool Contains(Vector p) const {
    switch (kind) {
      case Kind::Full:
        return true;
      case Kind::Convex:
        return Cross(start, p) >= 0 && Cross(p, end) >= 0;
      case Kind::Reflex:
        return !(Cross(end, p) > 0 && Cross(p, start) > 0);
    }
    return true;
  }
};

// Distance from p to the segment a-b.
double Distance_To_Segment(Vector p, Vector a, Vector b) {
  const Vector d{b.x - a.x, b.y - a.y};
  const double length_squared = Dot(d, d);
  double t = length_squared > 0 ? Dot({p.x - a.x, p.y - a.y}, d) / length_squared : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = p.x - (a.x + t * d.x), dy = p.y - (a.y + t * d.y);
  return std::sqrt(dx * dx + dy * dy);
}

class Arc_Figure {
 public:
  Arc_Figure(Figure figure, const Qv_Host_Rect& box, Qv_Host_Point start, Qv_Host_Point end, int pen_width)
      : figure_(figure),
        outer_(Qv_Host_Rounded_Box::Of(box, -1, -1)),
        inner_(outer_.Inset(std::max(1, pen_width))),
        wide_(pen_width > 1),
        pen_width_(pen_width),
        centre_x_((box.left + box.right) / 2.0),
        centre_y_((box.top + box.bottom) / 2.0) {
    const Vector s = Direction(start), e = Direction(end);
    sweep_ = Sweep::Between(s, e);
    start_point_ = On_Ellipse(s, box);
    end_point_ = On_Ellipse(e, box);
  }

  const Qv_Host_Rounded_Box& Outer() const { return outer_; }

  // Whether the pixel centre lies in the filled figure (chord or pie), with
  // the ellipse's row [x0, x1) already known.
  bool In_Region(std::int64_t x, std::int64_t y, std::int64_t x0, std::int64_t x1) const {
    if (x < x0 || x >= x1) return false;
    const Vector p = Centre_Of(x, y);
    if (figure_ == Figure::Chord) {
      if (sweep_.kind == Sweep::Kind::Full) return true;
      const Vector chord{start_point_.x - end_point_.x, start_point_.y - end_point_.y};
      return Cross(chord, {p.x - end_point_.x, p.y - end_point_.y}) >= 0;
    }
    return sweep_.Contains(p);
  }
  bool In_Sweep(std::int64_t x, std::int64_t y) const { return sweep_.Contains(Centre_Of(x, y)); }
  bool Inner_Row(std::int64_t y, std::int64_t& x0, std::int64_t& x1) const { return inner_.Row(y, x0, x1); }
  bool Is_Wide() const { return wide_; }
  // Whether a region pixel lies within the pen's width of the straight
  // sides (the chord, or the pie's two radii).
  bool Near_Straight_Sides(std::int64_t x, std::int64_t y) const {
    if (sweep_.kind == Sweep::Kind::Full) return false;
    const Vector p = Centre_Of(x, y);
    if (figure_ == Figure::Chord) return Distance_To_Segment(p, start_point_, end_point_) < pen_width_;
    const Vector centre{0, 0};
    return Distance_To_Segment(p, centre, start_point_) < pen_width_ ||
           Distance_To_Segment(p, centre, end_point_) < pen_width_;
  }

 private:
  Vector Direction(Qv_Host_Point p) const {
    Vector v{p.x - centre_x_, centre_y_ - p.y};
    if (v.x == 0 && v.y == 0) v = {1, 0};
    return v;
  }
  Vector Centre_Of(std::int64_t x, std::int64_t y) const {
    return {static_cast<double>(x) + 0.5 - centre_x_, centre_y_ - (static_cast<double>(y) + 0.5)};
  }
  static Vector On_Ellipse(Vector d, const Qv_Host_Rect& box) {
    const double a = std::max(box.Width() / 2.0, 0.5), b = std::max(box.Height() / 2.0, 0.5);
    const double t = 1 / std::sqrt((d.x / a) * (d.x / a) + (d.y / b) * (d.y / b));
    return {d.x * t, d.y * t};
  }

  Figure figure_;
  Qv_Host_Rounded_Box outer_, inner_;
  bool wide_;
  int pen_width_;
  double centre_x_, centre_y_;
  Sweep sweep_;
  Vector start_point_{}, end_point_{};
};

// One row's pixels of one kind are gathered into runs before painting.
class Run_Builder {
 public:
  Run_Builder(Qv_Host_Span_Painter& painter, std::int64_t y) : painter_(painter), y_(y) {}
  ~Run_Builder() { Flush(); }
  void Add(std::int64_t x) {
    if (open_ && x == end_) {
      ++end_;
      return;
    }
    Flush();
    open_ = true;
    start_ = x;
    end_ = x + 1;
  }

 private:
  void Flush() {
    if (open_) painter_.Span(y_, start_, end_);
    open_ = false;
  }
  Qv_Host_Span_Painter& painter_;
  std::int64_t y_;
  bool open_ = false;
  std::int64_t start_ = 0, end_ = 0;
};

void Draw_Arc_Figure(const Qv_Host_Context& context, Figure figure, int left, int top, int right, int bottom,
                     int start_x, int start_y, int end_x, int end_y) {
  Qv_Host_Rect box = Qv_Host_Device_Box(left, top, right, bottom, context.Origin());
  const Qv_Host_Pen& pen_tool = context.Pen();
  Qv_Host_Span_Painter pen = Qv_Host_Span_Painter::For_Pen(context);
  Qv_Host_Span_Painter brush = Qv_Host_Span_Painter::For_Brush(context);
  if (figure == Figure::Arc && !pen.Is_Active()) return;
  if (!pen.Is_Active() && !brush.Is_Active()) return;
  if (pen_tool.Is_None()) {
    box.right -= 1;
    box.bottom -= 1;
  }
  if (box.Is_Empty()) return;
  const Qv_Host_Point start = Qv_Host_Device_Point(start_x, start_y, context.Origin());
  const Qv_Host_Point end = Qv_Host_Device_Point(end_x, end_y, context.Origin());
  const Arc_Figure shape(figure, box, start, end, pen_tool.Is_None() ? 0 : pen_tool.Width());
  const Qv_Host_Rect& clip = (pen.Is_Active() ? pen : brush).Clip_Bounds();
  const std::int64_t first = std::max(box.top, clip.top), last = std::min(box.bottom, clip.bottom);
  const Qv_Host_Rounded_Box& outer = shape.Outer();

  for (std::int64_t y = first; y < last; ++y) {
    std::int64_t x0, x1;
    if (!outer.Row(y, x0, x1)) continue;
    std::int64_t above0 = 0, above1 = 0, below0 = 0, below1 = 0;
    if (!outer.Row(y - 1, above0, above1)) above0 = above1 = 0;
    if (!outer.Row(y + 1, below0, below1)) below0 = below1 = 0;
    // The ellipse's interior on this row, inside the pen's band: for a thin
    // pen the pixels whose four neighbours lie in the ellipse.
    std::int64_t i0 = 0, i1 = 0;
    if (shape.Is_Wide()) {
      if (!shape.Inner_Row(y, i0, i1)) i0 = i1 = 0;
    } else {
      i0 = std::max({above0, below0, x0 + 1});
      i1 = std::min({above1, below1, x1 - 1});
    }
    if (i0 >= i1) i0 = i1 = x1;
    const std::int64_t from = std::max<std::int64_t>(x0, clip.left), to = std::min<std::int64_t>(x1, clip.right);
    Run_Builder pen_runs(pen, y), brush_runs(brush, y);
    if (figure == Figure::Arc) {
      // Only the band, kept where it lies in the sweep.
      for (std::int64_t x = from; x < std::min(to, i0); ++x) {
        if (shape.In_Sweep(x, y)) pen_runs.Add(x);
      }
      for (std::int64_t x = std::max(from, i1); x < to; ++x) {
        if (shape.In_Sweep(x, y)) pen_runs.Add(x);
      }
      continue;
    }
    for (std::int64_t x = from; x < to; ++x) {
      if (!shape.In_Region(x, y, x0, x1)) continue;
      bool outline = false;
      if (pen.Is_Active()) {
        if (shape.Is_Wide()) {
          outline = x < i0 || x >= i1 || shape.Near_Straight_Sides(x, y);
        } else {
          outline = !shape.In_Region(x - 1, y, x0, x1) || !shape.In_Region(x + 1, y, x0, x1) ||
                    !shape.In_Region(x, y - 1, above0, above1) || !shape.In_Region(x, y + 1, below0, below1);
        }
      }
      if (outline) {
        pen_runs.Add(x);
      } else {
        brush_runs.Add(x);
      }
    }
  }
}

}  // namespace

void Qv_Host_Context::Arc(int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                          int end_y) {
  Draw_Arc_Figure(*this, Figure::Arc, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

void Qv_Host_Context::Chord(int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                            int end_y) {
  Draw_Arc_Figure(*this, Figure::Chord, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

void Qv_Host_Context::Pie(int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                          int end_y) {
  Draw_Arc_Figure(*this, Figure::Pie, left, top, right, bottom, start_x, start_y, end_x, end_y);
}
