// Drawonables: line segments with caps and dashes, polylines and polygons.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "values_objects/lists/point_list.h"
#include "values_objects/values/value.h"
#include "windows_layer/drawing/dash_pattern.h"
#include "windows_layer/drawing/device_context.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
std::int64_t Mul_Div(std::int64_t a, std::int64_t b, std::int64_t c) {
  // For the positive c passed here, half of c is moved away from zero before the truncating
  // division: 7 / 2 becomes 8 / 2 = 4, and -7 / 2 becomes -8 / 2 = -4. c must not be zero.
  const std::int64_t product = a * b;
  const std::int64_t half = std::llabs(c) / 2;
  return ((product < 0) != (c < 0) ? product - half : product + half) / c;
}

// What a dashed trace steps through: the surface widened by the pen, so the
// pen's spread reaches the edges from outside.
Qv_Host_Rect Trace_Area(const Qv_Drawonable& drawonable, int thickness) {
  // A thickness of 3 pads by 4, so a surface 100 wide is traced from -4 to 104.
  const int pad = std::min(std::max(thickness, 0), Qv_Host_Pen::max_width) + 1;
  return {-pad, -pad, drawonable.width + pad, drawonable.height + pad};
}

// Fills first and outlines second, so the line lies on top of the fill. Each pass selects only its
// own tool, which keeps the fill from drawing an edge of its own. The outline is not closed: it
// runs from the first point to the last, and a caller that wants it closed repeats the first
// point.
void Draw_Polygon(Qv_Drawonable& drawonable, const Qv_Style& line_style, const Qv_Style& fill_style,
                  const Qv_Host_Point* points, int count, int draw_function) {
  if (count <= 0) return;
  Qv_Device_Context context(drawonable);
  if (Qv_Handle_Is_Set(fill_style)) {
    context.Set_Line_And_Fill(Qv_No_Style, fill_style, draw_function);
    context.Host().Set_Fill_Winding(Qv_Fill_Rule_Is_Winding(fill_style.All_Properties().fill_rule));
    context.Host().Polygon(points, count);
  }
  if (!Qv_Handle_Is_Set(line_style)) return;
  context.Set_Line_And_Fill(line_style, Qv_No_Style, draw_function);
  const Qv_Style_Properties& line = line_style.All_Properties();
  // Solid lines never build the dash pattern (their styles keep a dash list).
  if (line.line_style == Qv_Solid_Line) {
    context.Host().Polyline(points, count);
    return;
  }
  Qv_Dash_Pattern pattern(line);
  if (pattern.Is_Solid()) {
    context.Host().Polyline(points, count);
    return;
  }
  const Qv_Host_Rect area = Trace_Area(drawonable, line.thickness);
  // One pattern serves all segments, so the dashes run on around the corners instead of
  // restarting. A single point has no segment and draws nothing here.
  for (int i = 0; i + 1 < count; ++i) {
    pattern.Trace(context.Host(), points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, area);
  }
}

}  // namespace

void Qv_Drawonable::Draw_Segment(const Qv_Style& line_style, int x1, int y1, int x2, int y2, int draw_function) {
  if (!Qv_Handle_Is_Set(line_style)) return;
  const Qv_Style_Properties& line = line_style.All_Properties();
  // For these caps both ends are pulled in along the line by half the thickness, and by one more
  // for cap 0. From (0, 0) to (30, 40) with thickness 4 and cap 1, the length is 50 and the
  // shortening 2; the steps 1.2 and 1.6 round to 1 and 2, giving (1, 2) to (29, 38).
  if (line.line_cap == 0 || (line.line_cap == 1 && line.thickness > 1)) {
    const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
    // The squares are taken in double because the square of a difference between two far-apart
    // ints can exceed 64 bits.
    const auto length = static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // Keeps the divisions below from dividing by zero; with these caps a segment whose ends
    // coincide draws nothing.
    if (length == 0) return;
    const int shortening = line.thickness / 2 + (line.line_cap == 0 ? 1 : 0);
    const auto step_x = static_cast<int>(Mul_Div(dx, shortening, length));
    const auto step_y = static_cast<int>(Mul_Div(dy, shortening, length));
    x1 += step_x;
    y1 += step_y;
    x2 -= step_x;
    y2 -= step_y;
  }
  Qv_Device_Context context(*this);
  context.Set_Line_And_Fill(line_style, Qv_No_Style, draw_function);
  if (line.line_style == Qv_Solid_Line) {
    context.Host().Move_To(x1, y1);
    context.Host().Line_To(x2, y2);
    return;
  }
  // The pattern is built anew for each segment, so separate segments do not continue each other's
  // dashes as a polyline's do. It starts at the already shortened end.
  Qv_Dash_Pattern pattern(line);
  if (pattern.Is_Solid()) {
    context.Host().Move_To(x1, y1);
    context.Host().Line_To(x2, y2);
    return;
  }
  pattern.Trace(context.Host(), x1, y1, x2, y2, Trace_Area(*this, line.thickness));
}

void Qv_Drawonable::Draw_Point_List(const Qv_Style& line_style, const Qv_Style& fill_style,
                                    const Qv_Value& point_array, int draw_function) {
  const Qv_Point_Array_Data* array = Qv_Point_Array::Narrow(point_array.Counted_Data());
  // A value that is not a point array draws nothing.
  if (array == nullptr) return;
  // The points are copied into the host's point type. An empty array passes a count of 0, and
  // Draw_Polygon returns before it touches the pointer.
  std::vector<Qv_Host_Point> points(static_cast<std::size_t>(array->Count()));
  for (int i = 0; i < array->Count(); ++i) points[i] = {array->Points()[i].x, array->Points()[i].y};
  Draw_Polygon(*this, line_style, fill_style, points.data(), array->Count(), draw_function);
}

// With a fill style the three points bound a filled area, but the outline has only two sides,
// since the one from the third point back to the first is not traced.
void Qv_Drawonable::Draw_Polyline_3(const Qv_Style& line_style, const Qv_Style& fill_style, int x1, int y1,
                                    int x2, int y2, int x3, int y3, int draw_function) {
  const Qv_Host_Point points[] = {{x1, y1}, {x2, y2}, {x3, y3}};
  Draw_Polygon(*this, line_style, fill_style, points, 3, draw_function);
}

// Four points give three outline sides; passing the first point again as the fourth outlines a
// closed triangle.
void Qv_Drawonable::Draw_Polyline_4(const Qv_Style& line_style, const Qv_Style& fill_style, int x1, int y1,
                                    int x2, int y2, int x3, int y3, int x4, int y4, int draw_function) {
  const Qv_Host_Point points[] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Draw_Polygon(*this, line_style, fill_style, points, 4, draw_function);
}
