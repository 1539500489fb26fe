// Drawonables: arcs and ellipses, rectangles and rounded rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "host/raster/tools.h"
#include "windows_layer/drawing/device_context.h"
#include "windows_layer/drawing/rectangle.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr double Radians_Per_Degree = 0.017453277777777776;  // 3.14159 / 180
// Arc end points only give directions; they are scaled down to this size
// before they become integers, so that no side length overflows them.
constexpr double Direction_Limit = 1 << 26;

struct Direction {
  int x, y;
};

// The point that gives the direction of an angle from the centre of a box:
// along (width cos a / height, -height sin a / width), made long enough
// that truncating it keeps the direction.
Direction Arc_Direction(double angle, int width, int height) {
  const double larger = std::max(std::abs(width), std::abs(height));
  const double smaller = std::min(std::abs(width), std::abs(height));
  const double m = larger * 32767.0 / (2.0 * smaller);
  double x = width * std::cos(angle) * m / height;
  double y = height * std::sin(angle) * m / width;
  const double size = std::max(std::abs(x), std::abs(y));
  if (size > Direction_Limit) {
    x *= Direction_Limit / size;
    y *= Direction_Limit / size;
  }
  return {static_cast<int>(x), static_cast<int>(y)};
}

// The far edge of a box side, one further without an outline (the null pen
// leaves out the last column and row), held to the int range.
int Far_Edge(int near, int size, bool outlined) {
  const std::int64_t edge = static_cast<std::int64_t>(near) + size + (outlined ? 0 : 1);
  return static_cast<int>(std::clamp<std::int64_t>(edge, INT32_MIN, INT32_MAX));
}

}  // namespace

void Qv_Drawonable::Draw_Arc_Shape(const Qv_Style& line_style, const Qv_Style& fill_style, int x, int y, int w,
                                   int h, int start_angle, int angle_extent, int draw_function, int fill_kind) {
  const int right = Far_Edge(x, w, true);
  const int bottom = Far_Edge(y, h, true);
  Qv_Device_Context context(*this);
  if (angle_extent % 360 == 0) {
    context.Set_Line_And_Fill(line_style, fill_style, draw_function);
    context.Host().Ellipse(x, y, right, bottom);
    return;
  }
  if (w == 0 || h == 0) return;
  const std::int64_t centre_x = x + static_cast<std::int64_t>(w) / 2;
  const std::int64_t centre_y = y + static_cast<std::int64_t>(h) / 2;
  const double a1 = start_angle * Radians_Per_Degree;
  const double a2 = a1 + angle_extent * Radians_Per_Degree;
  Direction from = Arc_Direction(a1, w, h);
  Direction to = Arc_Direction(a2, w, h);
  // The figure always runs counter-clockwise from the first direction: a
  // negative extent runs from its end back to the start.
  if (angle_extent < 0) std::swap(from, to);
  const auto point_x = [&](const Direction& d) { return static_cast<int>(centre_x + d.x); };
  const auto point_y = [&](const Direction& d) { return static_cast<int>(centre_y - d.y); };
  if (Qv_Handle_Is_Set(fill_style)) {
    context.Set_Line_And_Fill(Qv_No_Style, fill_style, draw_function);
    if (fill_kind == 0) {
      context.Host().Chord(x, y, right, bottom, point_x(from), point_y(from), point_x(to), point_y(to));
    } else if (fill_kind == 1) {
      context.Host().Pie(x, y, right, bottom, point_x(from), point_y(from), point_x(to), point_y(to));
    }
  }
  if (Qv_Handle_Is_Set(line_style)) {
    context.Set_Line_And_Fill(line_style, Qv_No_Style, draw_function);
    context.Host().Arc(x, y, right, bottom, point_x(from), point_y(from), point_x(to), point_y(to));
  }
}

void Qv_Drawonable::Draw_Rect(const Qv_Style& line_style, const Qv_Style& fill_style, int x, int y, int w, int h,
                              int draw_function) {
  if (w <= 0 || h <= 0) return;
  const bool outlined = Qv_Handle_Is_Set(line_style);
  Qv_Device_Context context(*this);
  const bool two_pass = draw_function == 0 && Qv_Handle_Is_Set(fill_style) &&
                        fill_style.All_Properties().fill_style == Qv_Stippled_Fill &&
                        Qv_Handle_Is_Set(fill_style.All_Properties().stipple);
  if (!two_pass) {
    context.Set_Line_And_Fill(line_style, fill_style, draw_function);
    context.Host().Rectangle(x, y, Far_Edge(x, w, outlined), Far_Edge(y, h, outlined));
    return;
  }
  // A stipple whose set bits keep the pixels under them: the first pass
  // clears the pixels under the clear bits (black and), the second paints
  // the fill colour there (or).
  Qv_Host_Context& host = context.Host();
  host.Select_Pen(Qv_Host_Pen::None());
  context.Select_Fill_Brush(fill_style);
  host.Set_Text_Colour(Qv_Host_Black);
  host.Set_Back_Colour(Qv_Host_White);
  host.Set_Mix(Qv_Host_Mix::And);
  host.Rectangle(x, y, Far_Edge(x, w, false), Far_Edge(y, h, false));
  host.Set_Text_Colour(fill_style.Get_Data()->Colour_Reference());
  host.Set_Back_Colour(Qv_Host_Black);
  host.Set_Mix(Qv_Host_Mix::Or);
  host.Rectangle(x, y, Far_Edge(x, w, false), Far_Edge(y, h, false));
  if (outlined) {
    context.Set_Line_And_Fill(line_style, Qv_No_Style, draw_function);
    host.Rectangle(x, y, Far_Edge(x, w, true), Far_Edge(y, h, true));
  }
}

void Qv_Drawonable::Draw_Rects(const Qv_Style& line_style, const Qv_Style& fill_style, const Qv_Rect* boxes,
                               int count, int draw_function) {
  if (count <= 0) return;
  const bool two_pass = draw_function == 0 && Qv_Handle_Is_Set(fill_style) &&
                        fill_style.All_Properties().fill_style == Qv_Stippled_Fill &&
                        Qv_Handle_Is_Set(fill_style.All_Properties().stipple);
  if (two_pass) {
    for (int i = 0; i < count; ++i) {
      const Qv_Rect& box = boxes[i];
      Draw_Rect(line_style, fill_style, box.left, box.top, box.right - box.left, box.bottom - box.top,
                draw_function);
    }
    return;
  }
  const bool outlined = Qv_Handle_Is_Set(line_style);
  constexpr int batch = 16;
  Qv_Host_Rect figures[batch];
  Qv_Device_Context context(*this);
  context.Set_Line_And_Fill(line_style, fill_style, draw_function);
  int filled = 0;
  for (int i = 0; i < count; ++i) {
    const Qv_Rect& box = boxes[i];
    if (box.Is_Empty()) continue;
    figures[filled++] = {box.left, box.top, Far_Edge(box.right, 0, outlined), Far_Edge(box.bottom, 0, outlined)};
    if (filled == batch) {
      context.Host().Rectangles(figures, batch);
      filled = 0;
    }
  }
  context.Host().Rectangles(figures, static_cast<std::size_t>(filled));
}

void Qv_Drawonable::Draw_Round_Rect(const Qv_Style& line_style, const Qv_Style& fill_style, int x, int y, int w,
                                    int h, int x_radius, int y_radius, int draw_function) {
  const bool outlined = Qv_Handle_Is_Set(line_style);
  Qv_Device_Context context(*this);
  context.Set_Line_And_Fill(line_style, fill_style, draw_function);
  // The corner ellipse is held inside the rectangle.
  const auto corner = [](int radius, int side) {
    return static_cast<int>(std::clamp<std::int64_t>(2 * static_cast<std::int64_t>(radius), 0, std::max(side, 0)));
  };
  context.Host().Round_Rectangle(x, y, Far_Edge(x, w, outlined), Far_Edge(y, h, outlined), corner(x_radius, w),
                                 corner(y_radius, h));
}
