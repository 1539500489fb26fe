// Drawonables: measuring text with a font.
#include "host/fonts/font.h"
#include "host/raster/context.h"
#include "host/windows/metrics.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

// A context for measuring with the font selected (the host's default font
// when the font cannot be made).
Qv_Host_Context Measuring_Context(const Qv_Font& font) {
  // The font's handle is made for a given resolution, so the display's vertical pixels per inch
  // are passed to match the display context it is selected into.
  Qv_Host_Context context = Qv_Host_Context::For_Display();
  context.Select_Font(font.Get_Data()->Handle(Qv_Host_Display_Facts().pixels_per_inch_y));
  return context;
}

// Underlined medium fonts reach one pixel further down.
int Underline_Extra(const Qv_Font& font) {
  return font.Get_Data()->Underline() && font.Get_Data()->Size() == Qv_Font::MEDIUM ? 1 : 0;
}

}  // namespace

void Qv_Drawonable::Text_Extents(const Qv_Font& font, const char* text, int length, int& text_width,
                                 int& ascent, int& descent, int& left_bearing, int& right_bearing) {
  // Cleared before the handle test, so an unset font gives five zeros; Text_Width passes
  // uninitialised variables and relies on this.
  text_width = ascent = descent = left_bearing = right_bearing = 0;
  if (!Qv_Handle_Is_Set(font)) return;
  const Qv_Host_Context context = Measuring_Context(font);
  // A null text is measured as an empty string and a negative length counts as 0.
  const Qv_Host_Size size = context.Text_Extent(text != nullptr ? text : "", text != nullptr ? std::max(length, 0) : 0);
  const Qv_Host_Text_Metrics metrics = context.Text_Metrics();
  text_width = size.width;
  ascent = metrics.ascent + metrics.external_leading;
  // The descent is the height left below the ascent: a height of 16 with an ascent of 13 gives 3,
  // or 4 for an underlined medium font.
  descent = size.height - metrics.ascent + Underline_Extra(font);
  const int slant = metrics.overhang != 0 ? metrics.overhang
                    : font.Get_Data()->Italic() ? metrics.average_width
                                                : 0;
  left_bearing = slant / 2;
  right_bearing = slant;
  // The width grows by both bearings: a slant of 5 gives a left bearing of 2, a right bearing of 5
  // and 7 more pixels of width.
  text_width += slant + slant / 2;
}

int Qv_Drawonable::Text_Width(const Qv_Font& font, const char* text, int length) {
  int text_width, ascent, descent, left_bearing, right_bearing;
  Text_Extents(font, text, length, text_width, ascent, descent, left_bearing, right_bearing);
  return text_width;
}

// No terminator follows the single character, so the length of 1 is what bounds the measurement.
int Qv_Drawonable::Char_Width(const Qv_Font& font, char character) { return Text_Width(font, &character, 1); }

void Qv_Drawonable::Font_Metrics(const Qv_Font& font, int& max_char_width, int& average_char_width, int& ascent,
                                 int& descent) {
  max_char_width = average_char_width = ascent = descent = 0;
  if (!Qv_Handle_Is_Set(font)) return;
  const Qv_Host_Text_Metrics metrics = Measuring_Context(font).Text_Metrics();
  // The same slant rule as in Text_Extents; the two must change together or widths and metrics
  // disagree.
  const int slant = metrics.overhang != 0 ? metrics.overhang
                    : font.Get_Data()->Italic() ? metrics.average_width
                                                : 0;
  max_char_width = metrics.maximum_width + slant + slant / 2;
  average_char_width = metrics.average_width + slant + slant / 2;
  ascent = metrics.ascent + metrics.external_leading;
  descent = metrics.descent + Underline_Extra(font);
}
