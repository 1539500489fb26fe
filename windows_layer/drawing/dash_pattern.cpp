// The dash pattern and its trace.
#include "windows_layer/drawing/dash_pattern.h"

#include <algorithm>
#include <cstdlib>

#include "windows_layer/styles/style.h"

// For the list {4, 2} and thickness 3 the even thickness is 2, so the runs are 2 drawn and 4
// skipped, a cycle of 6 starting at 0.
Qv_Dash_Pattern::Qv_Dash_Pattern(const Qv_Style_Properties& line_style) {
  const std::vector<uint8_t>& dashes = line_style.dash_list;
  if (dashes.empty()) return;
  const int even_thickness = line_style.thickness & ~1;
  const bool doubled = dashes.size() % 2 == 1 && line_style.line_style != Qv_On_Off_Dash;
  const std::size_t count = doubled ? 2 * dashes.size() - 1 : dashes.size();
  std::vector<std::int64_t> lengths(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int value = dashes[i % dashes.size()];
    lengths[i] = i % 2 == 0 ? std::max(1, value - even_thickness) : value + even_thickness;
  }
  std::int64_t phase = 0;
  // For {6, 3, 5} and thickness 2, five lengths 4, 5, 3, 8, 1 were made. The first becomes 9 and
  // the trace starts at 5.
  if (doubled) {
    lengths[0] += dashes.back();
    phase = std::max(1, dashes.front() - even_thickness / 2);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // A skipped run can be 0, as for a list value of 0 with thickness 1.
    if (lengths[i] <= 0) continue;
    runs_.push_back({lengths[i], i % 2 == 0});
    cycle_length_ += lengths[i];
  }
  position_ = cycle_length_ > 0 ? phase % cycle_length_ : 0;
}

// Divides by the cycle length, so the pattern must not be solid. With runs of 2 drawn and 4
// skipped, offset 7 falls at place 1, which is drawn, and offset 9 at place 3, which is skipped.
bool Qv_Dash_Pattern::Drawn_At(std::int64_t offset) const {
  std::int64_t place = offset % cycle_length_;
  for (const Run& run : runs_) {
    if (place < run.length) return run.drawn;
    place -= run.length;
  }
  return false;
}

void Qv_Dash_Pattern::Trace(Qv_Host_Context& context, int x1, int y1, int x2, int y2, Qv_Host_Rect within) {
  // The points counted are those of the line the context traces.
  const auto held = [](int v) { return std::clamp(v, -Qv_Host_Coordinate_Limit, Qv_Host_Coordinate_Limit); };
  x1 = held(x1);
  y1 = held(y1);
  x2 = held(x2);
  y2 = held(y2);
  const std::int64_t points =
      std::max(std::llabs(static_cast<long long>(x2) - x1), std::llabs(static_cast<long long>(y2) - y1));
  const std::int64_t start = position_;
  // The pen stands on the last point visited; the step from a point to the
  // next is drawn when that point lies in a drawn run.
  std::int64_t previous = -2;
  context.Move_To(x1, y1);
  Qv_Host_Trace_Line(x1, y1, x2, y2, within, [&](int x, int y, std::int64_t index) {
    if (index == previous + 1 && Drawn_At(start + index - 1)) {
      context.Line_To(x, y);
    } else {
      context.Move_To(x, y);
    }
    previous = index;
  });
  // When the last point visited was the one before the end, the closing step is still owed and is
  // drawn here.
  if (points > 0 && previous == points - 1 && Drawn_At(start + points - 1)) context.Line_To(x2, y2);
  position_ = (start + points) % cycle_length_;
}
