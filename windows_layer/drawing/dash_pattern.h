// Dashed lines: the run pattern a dashed line style makes and the trace
// that draws lines along it, keeping the pattern's phase from one segment
// of a polyline to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "host/raster/context.h"
#include "host/types.h"

struct Qv_Style_Properties;

class Qv_Dash_Pattern {
 public:
  // Drawn runs are the list values minus the even-rounded thickness t (at
  // least 1), skipped runs the values plus t, since the pen spreads each
  // drawn run by half its width at both ends. A list of odd length with a
  // double-dash style is used twice over, the first drawn run lengthened by
  // the last value, one entry left out, and the trace starts the first value
  // minus half of t into the pattern. Runs of length 0 are left out.
  explicit Qv_Dash_Pattern(const Qv_Style_Properties& line_style);

  // A style without dash values draws its lines solid.
  bool Is_Solid() const { return cycle_length_ == 0; }

  // Draws the line from (x1, y1) to (x2, y2) with the context's pen along
  // the pattern, continuing where the previous line stopped. Only the part
  // inside `within` is stepped; the pattern's place follows the whole line.
  void Trace(Qv_Host_Context& context, int x1, int y1, int x2, int y2, Qv_Host_Rect within);

 private:
  struct Run {
    std::int64_t length;
    bool drawn;
  };
  // Whether the point `offset` points into the pattern lies in a drawn run.
  bool Drawn_At(std::int64_t offset) const;

  std::vector<Run> runs_;
  std::int64_t cycle_length_ = 0;
  std::int64_t position_ = 0;  // points traced so far plus the initial phase
};
