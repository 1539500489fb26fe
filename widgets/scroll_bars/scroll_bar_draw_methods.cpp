/*
 * Paints the scroll bar's trough and its indicators in one of three looks. Each draw first takes a
 * snapshot of the object's slots through Read, shifted by the draw offsets, and then branches on
 * the look number. The trough is painted before the bar's parts, which go on top of it. The
 * vertical and horizontal indicators share one painter and differ just in a table of offsets for
 * the Macintosh thumb. The stipple is the state shared between draws, so it has to be made before
 * an active Macintosh trough is drawn.
 */
#include "widgets/scroll_bars/scroll_bar_draw_methods.h"

#include <cstdint>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/box_drawing.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scroll_bars/scroll_arrow_draw.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int copy_function = 0;

// Read afresh at each active Macintosh trough draw, so making or releasing it takes effect at the
// next draw.
Qv_Image_Array trough_stipple;

// What the trough and indicator painters read of their object.
struct Painted {
  // LEFT and TOP with the draw offsets added; WIDTH and HEIGHT as they are in the slots.
  Qv_Widget_Rect rect;
  bool active;  // read in the Macintosh look only, false in the others
  // A plain number, so a look outside the three reaches the default branch of the painter, which
  // names the failing draw in its message.
  int look;
  Computed_Colors_Record record;
};

Painted Read(const Qv_Object& object, int x_offset, int y_offset) {
  Painted painted;
  painted.rect = {static_cast<int>(object.Get(LEFT)) + x_offset, static_cast<int>(object.Get(TOP)) + y_offset,
                  static_cast<int>(object.Get(WIDTH)), static_cast<int>(object.Get(HEIGHT))};
  painted.record = Computed_Colors_Record(object.Get(INTERNAL_STYLE_RECORD));
  painted.look = Qv_Look_Number(object.Get(WIDGET_LOOK));
  // Only the Macintosh trough and thumb show whether they are active.
  painted.active = painted.look == Qv_MACINTOSH_LOOK && static_cast<bool>(object.Get(ACTIVE));
  return painted;
}

// Made for one draw: the stipple's painted bits in the colour of shad.
Qv_Style Trough_Stipple_Style(const Qv_Style& shadow) {
  Qv_Style_Properties properties;
  // The components come back through the properties' own colour fields, and the constructor then
  // takes them both as arguments and inside the properties.
  shadow.Color_Components(properties.red, properties.green, properties.blue);
  properties.thickness = 0;
  properties.fill_style = Qv_Stippled_Fill;
  properties.stipple = trough_stipple;
  return Qv_Style(properties.red, properties.green, properties.blue, properties);
}

void draw_scroll_bar(Qv_Object bar, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Painted painted = Read(bar, x_offset, y_offset);
  const Qv_Widget_Rect& r = painted.rect;
  const Computed_Colors_Record_Data& colours = *painted.record;
  switch (painted.look) {
    case Qv_MOTIF_LOOK:
      // The outline covers the whole rectangle and the box starts 2 pixels inside it, so the two
      // do not overlap: a 20 by 100 bar gets a 20 by 100 outline and a 16 by 96 box. The box is
      // drawn whether or not the bar is selected.
      if (static_cast<bool>(bar.Get(KEY_SELECTED))) {
        drawonable->Draw_Rect(Qv_Key_Border_Line, Qv_No_Style, r.left, r.top, r.width, r.height, copy_function);
      }
      qv_draw_motif_box(r.left + 2, r.top + 2, r.width - 4, r.height - 4, true, painted.record, drawonable);
      break;
    case Qv_WINDOWS_LOOK:
      drawonable->Draw_Rect(Qv_No_Style, colours.high2, r.left, r.top, r.width, r.height, copy_function);
      break;
    case Qv_MACINTOSH_LOOK:
      drawonable->Draw_Rect(Qv_Black, colours.fore, r.left, r.top, r.width, r.height, copy_function);
      // The stipple colours just half the rows, so the solid fill above has to come first: fore
      // shows through in the rows that the stipple leaves alone.
      if (painted.active) {
        drawonable->Draw_Rect(Qv_Black, Trough_Stipple_Style(colours.shad), r.left, r.top, r.width, r.height,
                              copy_function);
      }
      break;
    default:
      Qv_Fatal_Error("Illegal look detected in scroll_draw");
  }
  // Last, because the trough's fill would otherwise cover the arrows and the indicator.
  Qv_Draw_Parts_Clipped(bar, drawonable, r.left, r.top, r.width, r.height);
}

// The parts of the Macintosh thumb that differ between the two bars.
struct Macintosh_Thumb {
  int face_width, face_height;          // of the face at (x + 1, y + 1)
  // Four x, y pairs relative to the thumb's top left corner. The line is left open: the vertical
  // thumb gets its top, right and bottom sides, the horizontal one its left, bottom and right
  // sides.
  int edge[8];                          // the shadow polyline's points
  int grip_left, grip_top, grip_width, grip_height;
  bool grips_are_rows;
};

// The face covers columns 1 to 14 and rows 1 to 15. The horizontal table is this one with x and y
// exchanged, so a change to one needs the mirrored change in the other.
constexpr Macintosh_Thumb vertical_thumb{14, 15, {1, 0, 14, 0, 14, 15, 1, 15}, 5, 4, 6, 9, true};
constexpr Macintosh_Thumb horizontal_thumb{15, 14, {0, 1, 0, 14, 15, 14, 15, 1}, 4, 5, 9, 6, false};

// Takes just the corner from the rectangle; the size comes from the table and suits the fixed 16
// pixels that scroll_indicator_size gives in this look.
void Draw_Macintosh_Thumb(const Painted& painted, const Macintosh_Thumb& thumb, Qv_Drawonable* drawonable) {
  const Computed_Colors_Record_Data& colours = *painted.record;
  const int x = painted.rect.left, y = painted.rect.top;
  drawonable->Draw_Rect(colours.high, colours.back, x + 1, y + 1, thumb.face_width, thumb.face_height, copy_function);
  const int* e = thumb.edge;
  drawonable->Draw_Polyline_4(colours.shad, Qv_No_Style, x + e[0], y + e[1], x + e[2], y + e[3], x + e[4], y + e[5],
                              x + e[6], y + e[7], copy_function);
  // A plain block in high under the grip lines, painted after the face so that it covers the
  // face's fill there.
  drawonable->Draw_Rect(Qv_No_Style, colours.high, x + thumb.grip_left, y + thumb.grip_top, thumb.grip_width,
                        thumb.grip_height, copy_function);
  // Lines at offsets 5, 7, 9 and 11, one pixel apart so that the high block shows between them. A
  // vertical thumb with its top at 40 gets rows 45, 47, 49 and 51, each from x + 5 to x + 10.
  for (int line = 5; line <= 11; line += 2) {
    if (thumb.grips_are_rows) {
      drawonable->Draw_Segment(colours.back, x + 5, y + line, x + 10, y + line, copy_function);
    } else {
      drawonable->Draw_Segment(colours.back, x + line, y + 5, x + line, y + 10, copy_function);
    }
  }
}

// The thumb table matters in the Macintosh branch alone; the other two looks draw the box at the
// indicator's real size.
void Draw_Indicator(const Qv_Object& indicator, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                    const Macintosh_Thumb& thumb) {
  const Painted painted = Read(indicator, x_offset, y_offset);
  const Qv_Widget_Rect& r = painted.rect;
  switch (painted.look) {
    case Qv_MOTIF_LOOK:
      qv_draw_motif_box(r.left, r.top, r.width, r.height, false, painted.record, drawonable);
      return;
    case Qv_WINDOWS_LOOK:
      qv_draw_windows_arrow_box(r, false, painted.record, drawonable);
      return;
    case Qv_MACINTOSH_LOOK:
      if (painted.active) Draw_Macintosh_Thumb(painted, thumb, drawonable);
      return;
    default:
      Qv_Fatal_Error("Unknown Look parameter");
  }
}

void draw_v_indicator(Qv_Object indicator, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Draw_Indicator(indicator, drawonable, x_offset, y_offset, vertical_thumb);
}

void draw_h_indicator(Qv_Object indicator, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Draw_Indicator(indicator, drawonable, x_offset, y_offset, horizontal_thumb);
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> scroll_draw(draw_scroll_bar, "scroll_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> v_scroll_indicator_draw(draw_v_indicator, "v_scroll_indicator_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> h_scroll_indicator_draw(draw_h_indicator, "h_scroll_indicator_draw");

// Refers to the live array, so a reference kept by the caller sees a later release as well.
const Qv_Image_Array& qv_scroll_trough_stipple() { return trough_stipple; }

// Rows of 16 bits, top row first. A stippled brush paints the pattern's
// clear bits in the style's colour and leaves its set bits alone, so the
// painted rows 0, 2, 4 and 6 are stored clear and the others set.
void qv_make_scroll_trough_stipple() {
  // Two bytes to a row, of which the 8 pixel wide pattern uses the first. Odd rows 1, 3, 5 and 7
  // therefore set bytes 2, 6, 10 and 14.
  std::uint8_t rows[16] = {};
  for (int row = 1; row < 8; row += 2) rows[2 * row] = 0xFF;
  trough_stipple = Qv_Image_Array(rows, 8, 8);
}

void qv_release_scroll_trough_stipple() { trough_stipple = Qv_Image_Array(); }
