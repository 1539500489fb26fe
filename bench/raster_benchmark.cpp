// The host rasteriser next to cairo's image surface on the same work:
// every pair of benchmarks draws the same shapes, from the same seed, into
// a 1024 by 768 surface. cairo draws without anti-aliasing, as the host
// does. The ratio host time / cairo time is what the README reports. Both
// sides of the rectangle benchmarks fill the same pixels, which their
// set-up checks by counting them.
#include <cairo/cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/fonts/font.h"
#include "host/raster/bitmap.h"
#include "host/raster/context.h"

namespace {

// Draws one shared, lazily built set of shapes through two back ends and times each with its own
// surface. Work() supplies the shapes before timing starts, and each timed round then draws a
// complete set onto the same surface. The rectangle and dot benchmarks first go through
// Same_Pixels, which draws a sample on separate surfaces and skips the benchmark when the totals
// differ. The line and polygon benchmarks share one body per back end, with the pen width or the
// polygon list passed in. Cairo rounds end with a flush, so that pending drawing falls inside the
// measured time.
constexpr int width = 1024, height = 768;
// Also the length of the Shapes vectors other than dots. The drawing loops index up to it without
// a bounds check, so Work() must push one entry per round to each of them.
constexpr int shape_count = 1000;

// Parallel vectors: entry i of colours belongs to entry i of the rectangles, lines, polygons and
// text positions. Only dots stands apart, with its own length and the single dot_colour.
struct Shapes {
  std::vector<Qv_Host_Rect> rectangles;                 // filled rectangles up to 200 by 200
  std::vector<std::pair<Qv_Host_Point, Qv_Host_Point>> lines;  // lines up to 300 long
  std::vector<std::vector<Qv_Host_Point>> polygons;     // 12-point stars up to 200 across
  std::vector<std::vector<Qv_Host_Point>> random_polygons;  // 10 random points in a square up to 200 across
  std::vector<Qv_Host_Rect> dots;                       // 10,000 squares of 4 by 4, 7 pixels apart
  std::vector<Qv_Host_Point> text_positions;
  std::vector<Qv_Host_Colour> colours;
};

// The static is built by the first call and later calls return the same object. Callers fetch it
// before their timed loop, so generating the shapes is not measured.
const Shapes& Work() {
  static const Shapes shapes = [] {
    Shapes s;
    // One generator feeds all the random lists in turn, so adding, removing or reordering a draw
    // changes the shapes that follow it.
    std::mt19937 random(12345);
    // Both bounds are inclusive.
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < shape_count; ++i) {
      const int x = uniform(0, width - 1), y = uniform(0, height - 1);
      // Right and bottom are exclusive and are cut at the surface edge: x = 1000 with a draw of
      // 200 gives right = 1024, a width of 24. As x is at most 1023 and the draw at least 1, no
      // rectangle is empty.
      s.rectangles.push_back({x, y, std::min(width, x + uniform(1, 200)), std::min(height, y + uniform(1, 200))});
      // The end point is clamped to the last pixel, not to the size: from x = 1000, an offset of
      // 100 ends at 1023.
      s.lines.push_back({{x, y}, {std::clamp(x + uniform(-300, 300), 0, width - 1),
                                  std::clamp(y + uniform(-300, 300), 0, height - 1)}});
      std::vector<Qv_Host_Point> star;
      const int radius = uniform(20, 100);
      for (int k = 0; k < 12; ++k) {
        // Steps of 30 degrees, so 12 points make one full turn.
        const double angle = k * 3.14159265358979 / 6;
        // Even points lie on the full radius and odd ones on half of it, giving six tips. The
        // division is integral: radius 25 has inner points at 12. Nothing is clamped here, so
        // stars near an edge reach outside the surface and clipping is part of the work.
        const int r = (k % 2) ? radius / 2 : radius;
        star.push_back({x + static_cast<int>(r * std::cos(angle)), y + static_cast<int>(r * std::sin(angle))});
      }
      s.polygons.push_back(star);
      std::vector<Qv_Host_Point> scatter;
      const int side = uniform(20, 200);
      // The points are joined in the order drawn, so edges can cross and the fill rule affects the
      // result.
      for (int k = 0; k < 10; ++k) scatter.push_back({x - side / 2 + uniform(0, side), y - side / 2 + uniform(0, side)});
      s.random_polygons.push_back(scatter);
      // Keeps the start at least 300 pixels from the right edge and 20 from the bottom.
      s.text_positions.push_back({uniform(0, width - 300), uniform(0, height - 20)});
      s.colours.push_back(static_cast<Qv_Host_Colour>(random()) & 0xFFFFFF);
    }
    for (int i = 0; i < 10000; ++i) {
      // 146 dots make a row: the last starts at 2 + 145 * 7 = 1017 and ends at 1021, inside 1024.
      // Dot 9999 falls in row 68, at y = 750, and ends at 754, inside 768. The steps of 7 and 11
      // exceed the side of 4, so dots never overlap.
      const int x = 2 + (i % 146) * 7, y = 2 + (i / 146) * 11;
      s.dots.push_back({x, y, x + 4, y + 4});
    }
    return s;
  }();
  return shapes;
}

// Must differ from the pixels of a cleared surface, because the pixel counts look for exactly this
// colour.
constexpr Qv_Host_Colour dot_colour = 0x00C08040;

const char sample_text[] = "The quick brown fox jumps over the lazy dog";
// Leaves out the terminating zero, giving 43. This works only while sample_text is an array; for a
// pointer, sizeof would give the pointer's size.
constexpr int sample_length = sizeof sample_text - 1;

// ---- host -------------------------------------------------------------

struct Host_Surface {
  std::unique_ptr<Qv_Host_Bitmap> bitmap = Qv_Host_Bitmap::Make({width, height}, Qv_Host_Bitmap_Kind::Colour);
  // Declared after bitmap because its initialiser uses it; members are also destroyed in reverse,
  // so the context goes before the pixels it draws on.
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
};

// Fills the pixels [left, right) by [top, bottom): with the null pen the
// rectangle leaves out its right column and bottom row.
void Host_Fill(Qv_Host_Context& context, const Qv_Host_Rect& r) {
  // The dot {2, 2, 6, 6} is passed as 2, 2, 7, 7 and fills 4 by 4 pixels. Callers must have
  // selected the null pen first.
  context.Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
}

// Pixels of the surface that hold the colour.
int Host_Count(const Host_Surface& surface, Qv_Host_Colour colour) {
  // Converts the colour once to the form held in the bitmap, so that whole pixels can be compared.
  const std::uint32_t stored = surface.bitmap->Stored(colour);
  int count = 0;
  for (int y = 0; y < height; ++y) count += static_cast<int>(std::count(surface.bitmap->Row(y), surface.bitmap->Row(y) + width, stored));
  return count;
}

// How many pixels the host fills for the rectangles, drawn apart from
// each other on a clear surface.
int Host_Pixels_Of(const std::vector<Qv_Host_Rect>& rectangles, int count) {
  int pixels = 0;
  for (int i = 0; i < count; ++i) {
    // A new surface for each rectangle: on a shared one, pixels covered by two rectangles would be
    // counted once.
    Host_Surface surface;
    surface.context.Select_Pen(Qv_Host_Pen::None());
    surface.context.Select_Brush(*Qv_Host_Brush::Make_Solid(dot_colour));
    Host_Fill(surface.context, rectangles[i]);
    pixels += Host_Count(surface, dot_colour);
  }
  return pixels;
}

// Declared early because Same_Pixels needs both counts, while the definition belongs with the
// cairo code below.
int Cairo_Pixels_Of(const std::vector<Qv_Host_Rect>& rectangles, int count);

// Stops the benchmark when the two sides would not fill the same pixels.
bool Same_Pixels(benchmark::State& state, const std::vector<Qv_Host_Rect>& rectangles) {
  // Each sampled rectangle costs a scan of a whole surface per side, so at most 20 are tried. Only
  // the totals are compared; for the dots each side should reach 20 * 16 = 320.
  const int sample = std::min<int>(20, static_cast<int>(rectangles.size()));
  const int host = Host_Pixels_Of(rectangles, sample), cairo = Cairo_Pixels_Of(rectangles, sample);
  if (host == cairo) return true;
  // On false the callers return before their timed loop, so the report shows this message instead
  // of a time.
  state.SkipWithError(("host fills " + std::to_string(host) + " pixels, cairo " + std::to_string(cairo)).c_str());
  return false;
}

void BM_Host_Rectangles(benchmark::State& state) {
  Host_Surface surface;
  const Shapes& work = Work();
  if (!Same_Pixels(state, work.rectangles)) return;
  surface.context.Select_Pen(Qv_Host_Pen::None());
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      // Making the brush is timed too, as the counterpart of setting the source colour on the
      // cairo side.
      surface.context.Select_Brush(*Qv_Host_Brush::Make_Solid(work.colours[i]));
      Host_Fill(surface.context, work.rectangles[i]);
    }
    benchmark::DoNotOptimize(surface.bitmap->Row(0));
  }
}

// A full repaint: the background, then 10,000 small squares of one colour.
void BM_Host_Repaint_Dots(benchmark::State& state) {
  Host_Surface surface;
  const Shapes& work = Work();
  if (!Same_Pixels(state, work.dots)) return;
  surface.context.Select_Pen(Qv_Host_Pen::None());
  // Both brushes are made before the loop, so a round times selecting and filling but not making
  // them.
  auto background = Qv_Host_Brush::Make_Solid(0xFFFFFF);
  auto dots = Qv_Host_Brush::Make_Solid(dot_colour);
  for (auto _ : state) {
    surface.context.Select_Brush(*background);
    // Covers the dots of the previous round, so each round repaints from the same state. Host_Fill
    // turns this into 1025 by 769, one past the surface on each side.
    Host_Fill(surface.context, {0, 0, width, height});
    surface.context.Select_Brush(*dots);
    for (const Qv_Host_Rect& dot : work.dots) Host_Fill(surface.context, dot);
    benchmark::DoNotOptimize(surface.bitmap->Row(0));
  }
}

void Host_Lines(benchmark::State& state, int pen_width) {
  Host_Surface surface;
  const Shapes& work = Work();
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      surface.context.Select_Pen(*Qv_Host_Pen::Make(pen_width, work.colours[i]));
      surface.context.Move_To(work.lines[i].first.x, work.lines[i].first.y);
      surface.context.Line_To(work.lines[i].second.x, work.lines[i].second.y);
    }
    benchmark::DoNotOptimize(surface.bitmap->Row(0));
  }
}
void BM_Host_Thin_Lines(benchmark::State& state) { Host_Lines(state, 1); }
void BM_Host_Wide_Lines(benchmark::State& state) { Host_Lines(state, 8); }

void Host_Polygons(benchmark::State& state, const std::vector<std::vector<Qv_Host_Point>>& polygons) {
  Host_Surface surface;
  const Shapes& work = Work();
  surface.context.Select_Pen(Qv_Host_Pen::None());
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      surface.context.Select_Brush(*Qv_Host_Brush::Make_Solid(work.colours[i]));
      // Passes the corners without repeating the first: 12 for a star, 10 for a random polygon.
      surface.context.Polygon(polygons[i].data(), static_cast<int>(polygons[i].size()));
    }
    benchmark::DoNotOptimize(surface.bitmap->Row(0));
  }
}
void BM_Host_Polygons(benchmark::State& state) { Host_Polygons(state, Work().polygons); }
void BM_Host_Random_Polygons(benchmark::State& state) { Host_Polygons(state, Work().random_polygons); }

void BM_Host_Text(benchmark::State& state) {
  Host_Surface surface;
  const Shapes& work = Work();
  Qv_Host_Font_Request request;
  // Goes with the font size of 13 in BM_Cairo_Text; change both together.
  request.height = -13;
  request.pitch_and_family = 0x22;
  auto font = Qv_Host_Font::Make(request);
  // The context gets a plain pointer, so font must stay alive while text is drawn.
  surface.context.Select_Font(font.get());
  // Only the glyphs are painted, as with cairo_show_text, which draws no background.
  surface.context.Set_Back_Opaque(false);
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      surface.context.Set_Text_Colour(work.colours[i]);
      surface.context.Text_Out(work.text_positions[i].x, work.text_positions[i].y, sample_text, sample_length);
    }
    benchmark::DoNotOptimize(surface.bitmap->Row(0));
  }
}

// ---- cairo ------------------------------------------------------------

struct Cairo_Surface {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // Covers fills and strokes; text takes its anti-aliasing from the font options, which
  // BM_Cairo_Text sets separately.
  Cairo_Surface() { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }
  ~Cairo_Surface() {
    // The struct owns both handles and is used in place as a local; a copy would release them
    // twice.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void Colour(Qv_Host_Colour c) {
    // Cairo takes channels from 0 to 1: 128 becomes about 0.502. The exact comparison in
    // Cairo_Pixels_Of relies on the same byte coming back.
    cairo_set_source_rgb(cr, Qv_Host_Red(c) / 255.0, Qv_Host_Green(c) / 255.0, Qv_Host_Blue(c) / 255.0);
  }
};

void Cairo_Fill(cairo_t* cr, const Qv_Host_Rect& r) {
  // Cairo takes a size rather than far edges, so the extra 1 of Host_Fill has no place here. The
  // fill also clears the path, leaving it empty for the next shape.
  cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
  cairo_fill(cr);
}

int Cairo_Pixels_Of(const std::vector<Qv_Host_Rect>& rectangles, int count) {
  int pixels = 0;
  for (int i = 0; i < count; ++i) {
    Cairo_Surface s;
    s.Colour(dot_colour);
    Cairo_Fill(s.cr, rectangles[i]);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(s.surface);
    const unsigned char* data = cairo_image_surface_get_data(s.surface);
    const int stride = cairo_image_surface_get_stride(s.surface);
    // RGB24 keeps each pixel in a 32-bit word with red in bits 16 to 23 and blue lowest. The top
    // byte is unused, hence the mask in the comparison below.
    const std::uint32_t wanted = (Qv_Host_Red(dot_colour) << 16) | (Qv_Host_Green(dot_colour) << 8) | Qv_Host_Blue(dot_colour);
    for (int y = 0; y < height; ++y) {
      // The stride is in bytes and may exceed the pixels' own width, so it is applied to the byte
      // pointer before the cast.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) pixels += (row[x] & 0xFFFFFF) == wanted;
    }
  }
  return pixels;
}

void BM_Cairo_Rectangles(benchmark::State& state) {
  Cairo_Surface s;
  const Shapes& work = Work();
  if (!Same_Pixels(state, work.rectangles)) return;
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      s.Colour(work.colours[i]);
      Cairo_Fill(s.cr, work.rectangles[i]);
    }
    cairo_surface_flush(s.surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.surface));
  }
}

void BM_Cairo_Repaint_Dots(benchmark::State& state) {
  Cairo_Surface s;
  const Shapes& work = Work();
  if (!Same_Pixels(state, work.dots)) return;
  for (auto _ : state) {
    cairo_set_source_rgb(s.cr, 1, 1, 1);
    Cairo_Fill(s.cr, {0, 0, width, height});
    s.Colour(dot_colour);
    for (const Qv_Host_Rect& dot : work.dots) Cairo_Fill(s.cr, dot);
    cairo_surface_flush(s.surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.surface));
  }
}

void Cairo_Lines(benchmark::State& state, int pen_width) {
  Cairo_Surface s;
  const Shapes& work = Work();
  cairo_set_line_width(s.cr, pen_width);
  cairo_set_line_cap(s.cr, pen_width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  // Whole coordinates lie between pixels in cairo. A line of width 1 at x = 10.5 covers exactly
  // column 10, while one of width 8 at x = 10 covers 6 to 14, so only odd widths need the half.
  const double centre = (pen_width & 1) ? 0.5 : 0.0;
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      s.Colour(work.colours[i]);
      cairo_move_to(s.cr, work.lines[i].first.x + centre, work.lines[i].first.y + centre);
      cairo_line_to(s.cr, work.lines[i].second.x + centre, work.lines[i].second.y + centre);
      cairo_stroke(s.cr);
    }
    cairo_surface_flush(s.surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.surface));
  }
}
void BM_Cairo_Thin_Lines(benchmark::State& state) { Cairo_Lines(state, 1); }
void BM_Cairo_Wide_Lines(benchmark::State& state) { Cairo_Lines(state, 8); }

void Cairo_Polygons(benchmark::State& state, const std::vector<std::vector<Qv_Host_Point>>& polygons) {
  Cairo_Surface s;
  const Shapes& work = Work();
  // Cairo's default is the winding rule. The two differ where edges cross, as in the random
  // polygons: an area enclosed twice stays empty here. The stars do not cross themselves and fill
  // alike under both.
  cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      s.Colour(work.colours[i]);
      const std::vector<Qv_Host_Point>& points = polygons[i];
      // Needs at least one point in each polygon; the lists from Work() have 12 or 10.
      cairo_move_to(s.cr, points[0].x, points[0].y);
      for (std::size_t k = 1; k < points.size(); ++k) cairo_line_to(s.cr, points[k].x, points[k].y);
      cairo_close_path(s.cr);
      cairo_fill(s.cr);
    }
    cairo_surface_flush(s.surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.surface));
  }
}
void BM_Cairo_Polygons(benchmark::State& state) { Cairo_Polygons(state, Work().polygons); }
void BM_Cairo_Random_Polygons(benchmark::State& state) { Cairo_Polygons(state, Work().random_polygons); }

void BM_Cairo_Text(benchmark::State& state) {
  Cairo_Surface s;
  const Shapes& work = Work();
  cairo_select_font_face(s.cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(s.cr, 13);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  // Cairo copies the options, so they can be destroyed straight afterwards.
  cairo_set_font_options(s.cr, options);
  cairo_font_options_destroy(options);
  for (auto _ : state) {
    for (int i = 0; i < shape_count; ++i) {
      s.Colour(work.colours[i]);
      // Cairo places text by its baseline, so the y that the host uses unchanged is moved down by
      // 12: 100 becomes 112.
      cairo_move_to(s.cr, work.text_positions[i].x, work.text_positions[i].y + 12);
      cairo_show_text(s.cr, sample_text);
    }
    cairo_surface_flush(s.surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s.surface));
  }
}

}  // namespace

// Host and cairo are registered in pairs with one unit, so each ratio can be read from
// neighbouring rows.
BENCHMARK(BM_Host_Rectangles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Rectangles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Host_Thin_Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Thin_Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Host_Wide_Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Wide_Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Host_Polygons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Polygons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Host_Random_Polygons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Random_Polygons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Host_Repaint_Dots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Repaint_Dots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Host_Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo_Text)->Unit(benchmark::kMicrosecond);
