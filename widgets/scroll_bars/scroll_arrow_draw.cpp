/*
 * Draws the arrow buttons of scroll bars in three looks. The registered method reads the arrow
 * object's slots into one Arrow record, checks the look and the direction, and hands the record to
 * the drawing for that look. Helpers turn the rectangle and direction into points, and the drawing
 * functions then paint from back to front, so the order of their calls matters. The Windows arrow
 * and its box are public functions that take plain values instead of an object, and the method
 * draws through them too.
 */
#include "widgets/scroll_bars/scroll_arrow_draw.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int copy_function = 0;

struct Point {
  int x;
  int y;
};

// A triangle and the edge of it drawn again in the lit style.
struct Bevelled_Triangle {
  // The lit edge joins corners[0] and corners[2] in each direction, which is the side that the
  // open three-point polyline does not draw. Keep that pairing when changing the order of the
  // corners.
  Point corners[3];
  Point edge_from;
  Point edge_to;
};

// The rectangle already includes the drawing offsets. Only the Macintosh drawing reads active.
struct Arrow {
  Qv_Widget_Rect rect;
  bool pressed;
  bool active;
  Qv_Scroll_Arrow_Direction direction;
  Computed_Colors_Record record;
};

void Draw_Segment(Qv_Drawonable* drawonable, const Qv_Style& style, Point from, Point to) {
  drawonable->Draw_Segment(style, from.x, from.y, to.x, to.y, copy_function);
}

void Draw_Triangle(Qv_Drawonable* drawonable, const Bevelled_Triangle& triangle, const Qv_Style& outline,
                   const Qv_Style& fill, const Qv_Style& lit) {
  const Point* c = triangle.corners;
  drawonable->Draw_Polyline_3(outline, fill, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, copy_function);
  // A polyline leaves out its last point, and a lit edge that ends there
  // leaves it out too: the corner is drawn on its own, before the lit edge,
  // which is drawn over it where it starts there.
  Draw_Segment(drawonable, outline, c[2], {c[2].x + 1, c[2].y});
  // Only the down arrow's lit edge starts at corners[2] and so covers the corner pixel; in the
  // other directions it ends there and the outline pixel stays.
  Draw_Segment(drawonable, lit, triangle.edge_from, triangle.edge_to);
}

// The outer and the inner triangle of a Motif arrow.
void Motif_Triangles(const Arrow& arrow, Bevelled_Triangle& outer, Bevelled_Triangle& inner) {
  // The inner triangle lies one pixel inside the outer one. For a 15 by 15 box at 0,0 the up arrow
  // has xm 7, an outer triangle (7,0), (13,13), (0,13) and an inner one (7,1), (12,12), (1,12).
  const int x = arrow.rect.left, y = arrow.rect.top, w = arrow.rect.width, h = arrow.rect.height;
  const int xm = x + w / 2;
  switch (arrow.direction) {
    case Qv_SCROLL_ARROW_UP:
      outer = {{{xm, y}, {x + w - 2, y + h - 2}, {x, y + h - 2}}, {xm, y}, {x, y + h - 2}};
      inner = {{{xm, y + 1}, {x + w - 3, y + h - 3}, {x + 1, y + h - 3}}, {xm, y + 1}, {x + 1, y + h - 3}};
      return;
    case Qv_SCROLL_ARROW_DOWN:
      outer = {{{xm, y + h - 1}, {x + 1, y}, {x + w - 1, y}}, {x + w - 1, y}, {xm, y + h - 1}};
      inner = {{{xm, y + h - 2}, {x + 2, y + 1}, {x + w - 2, y + 1}}, {x + w - 2, y + 1}, {xm, y + h - 2}};
      return;
    case Qv_SCROLL_ARROW_LEFT: {
      // The row halfway between the base's ends at y + 1 and y + h - 1. For h of 2 or more it
      // equals the right arrow's h / 2: with h 15, 13 / 2 + 1 is 7.
      const int ym = y + (h - 2) / 2 + 1;
      outer = {{{x, ym}, {x + w - 2, y + h - 1}, {x + w - 2, y + 1}}, {x, ym}, {x + w - 2, y + 1}};
      inner = {{{x + 1, ym}, {x + w - 3, y + h - 2}, {x + w - 3, y + 2}}, {x + 1, ym}, {x + w - 3, y + 2}};
      return;
    }
    case Qv_SCROLL_ARROW_RIGHT: {
      const int ym = y + h / 2;
      outer = {{{x, y + h - 1}, {x, y + 1}, {x + w - 1, ym}}, {x, y + h - 1}, {x + w - 1, ym}};
      inner = {{{x + 1, y + h - 2}, {x + 1, y + 2}, {x + w - 2, ym}}, {x + 1, y + h - 2}, {x + w - 2, ym}};
      return;
    }
  }
}

// Up and left arrows are lit from the top-left, down and right arrows
// shaded there; pressing swaps the two edges.
void Draw_Motif_Arrow(const Arrow& arrow, Qv_Drawonable* drawonable) {
  const Computed_Colors_Record_Data& colours = *arrow.record;
  const bool lit_first = arrow.direction == Qv_SCROLL_ARROW_UP || arrow.direction == Qv_SCROLL_ARROW_LEFT;
  // True when exactly both or neither hold. An up arrow at rest gives true == false, so the
  // outline is shad and the lit edge high; pressed, it gives true and the two swap. A down arrow
  // at rest gives false == false and starts out the other way round.
  const bool outline_is_high = lit_first == arrow.pressed;
  const Qv_Style& outline = outline_is_high ? colours.high : colours.shad;
  const Qv_Style& lit = outline_is_high ? colours.shad : colours.high;
  const Qv_Style& fill = arrow.pressed ? colours.back : colours.fore;
  Bevelled_Triangle outer{}, inner{};
  Motif_Triangles(arrow, outer, inner);
  // The outer triangle has no fill and only thickens the bevel to two lines; the inner one, drawn
  // after it, carries the fill.
  Draw_Triangle(drawonable, outer, outline, Qv_No_Style, lit);
  Draw_Triangle(drawonable, inner, outline, fill, lit);
}

// Segment i of the small triangle, from one point to the other.
void Windows_Triangle_Segment(const Arrow& arrow, int i, Point& from, Point& to) {
  // The offsets are fixed and the width is not used, so the triangle does not grow with the box.
  // Over i from 0 to 3 the up arrow's rows span 1, 3, 5 and 7 pixels, from x + 7 alone to x + 4
  // through x + 10. Down and right start at the wide end and narrow to the tip.
  const int x = arrow.rect.left, y = arrow.rect.top, h = arrow.rect.height;
  const int s = arrow.pressed ? 1 : 0;
  switch (arrow.direction) {
    case Qv_SCROLL_ARROW_UP:
      from = {x + 7 + s - i, y + 6 + s + i};
      to = {x + 7 + s + i, y + 6 + s + i};
      return;
    case Qv_SCROLL_ARROW_DOWN: {
      // A box 20 high moves the triangle down by 2. At 16 or less the shift stays 0, as a negative
      // one would push the triangle up.
      const int lower = h > 16 ? (h - 16) / 2 : 0;
      from = {x + 4 + s + i, y + 6 + s + i + lower};
      to = {x + 10 + s - i, y + 6 + s + i + lower};
      return;
    }
    case Qv_SCROLL_ARROW_LEFT:
      from = {x + 5 + s + i, y + 7 + s - i};
      to = {x + 5 + s + i, y + 7 + s + i};
      return;
    case Qv_SCROLL_ARROW_RIGHT:
      from = {x + 6 + s + i, y + 4 + s + i};
      to = {x + 6 + s + i, y + 10 + s - i};
      return;
  }
}

// A Macintosh arrow: the closed head, the stem open where it meets the
// head, and the joint painted over the head's base.
struct Macintosh_Arrow_Shape {
  Point head[3];
  Point stem[4];
  Point joint_from;
  Point joint_to;
};

Macintosh_Arrow_Shape Macintosh_Shape(const Arrow& arrow) {
  // Fixed offsets from the top-left corner again; width and height play no part. The joint lies on
  // the head's base between the two sides of the stem: for the up arrow on row y + 8, between x +
  // 5 and x + 9.
  const int x = arrow.rect.left, y = arrow.rect.top;
  switch (arrow.direction) {
    case Qv_SCROLL_ARROW_UP:
      return {{{x + 2, y + 8}, {x + 12, y + 8}, {x + 7, y + 3}},
              {{x + 5, y + 8}, {x + 5, y + 12}, {x + 9, y + 12}, {x + 9, y + 8}},
              {x + 6, y + 8},
              {x + 8, y + 8}};
    case Qv_SCROLL_ARROW_DOWN:
      return {{{x + 2, y + 7}, {x + 12, y + 7}, {x + 7, y + 12}},
              {{x + 5, y + 7}, {x + 5, y + 3}, {x + 9, y + 3}, {x + 9, y + 7}},
              {x + 6, y + 7},
              {x + 8, y + 7}};
    case Qv_SCROLL_ARROW_LEFT:
      return {{{x + 8, y + 2}, {x + 8, y + 12}, {x + 3, y + 7}},
              {{x + 8, y + 5}, {x + 12, y + 5}, {x + 12, y + 9}, {x + 8, y + 9}},
              {x + 8, y + 6},
              {x + 8, y + 8}};
    // Leaves the switch for the return below, so the function returns a shape on every path.
    case Qv_SCROLL_ARROW_RIGHT:
      break;
  }
  return {{{x + 7, y + 2}, {x + 7, y + 12}, {x + 12, y + 7}},
          {{x + 7, y + 5}, {x + 3, y + 5}, {x + 3, y + 9}, {x + 7, y + 9}},
          {x + 7, y + 6},
          {x + 7, y + 8}};
}

void Draw_Macintosh_Arrow(const Arrow& arrow, Qv_Drawonable* drawonable) {
  const Computed_Colors_Record_Data& colours = *arrow.record;
  const Qv_Widget_Rect& rect = arrow.rect;
  drawonable->Draw_Rect(Qv_Black, colours.fore, rect.left, rect.top, rect.width, rect.height, copy_function);
  if (arrow.active) {
    const Qv_Widget_Rect inner = qv_inset_rect(rect, 1);
    qv_draw_box_edges(inner.left, inner.top, inner.width, inner.height, colours.high, colours.back, drawonable);
  }
  // Inactive is tested first and wins over pressed. The arrow is then filled with the box's own
  // face colour, so only its shad outline stands out.
  const Qv_Style& fill = !arrow.active ? colours.fore : arrow.pressed ? Qv_Black : colours.back;
  const Macintosh_Arrow_Shape shape = Macintosh_Shape(arrow);
  const Point* h = shape.head;
  const Point* s = shape.stem;
  // The first point is given again at the end because a polyline does not close itself. The stem
  // is left open, and the joint must come last to paint over the base line between them.
  drawonable->Draw_Polyline_4(colours.shad, fill, h[0].x, h[0].y, h[1].x, h[1].y, h[2].x, h[2].y, h[0].x, h[0].y,
                              copy_function);
  drawonable->Draw_Polyline_4(colours.shad, fill, s[0].x, s[0].y, s[1].x, s[1].y, s[2].x, s[2].y, s[3].x, s[3].y,
                              copy_function);
  Draw_Segment(drawonable, fill, shape.joint_from, shape.joint_to);
}

void draw_scroll_arrow(Qv_Object arrow_object, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Arrow arrow;
  // LEFT and TOP are shifted by the offsets once, here, so the helpers can use the rectangle as it
  // is.
  arrow.rect = {static_cast<int>(arrow_object.Get(LEFT)) + x_offset, static_cast<int>(arrow_object.Get(TOP)) + y_offset,
                static_cast<int>(arrow_object.Get(WIDTH)), static_cast<int>(arrow_object.Get(HEIGHT))};
  arrow.active = static_cast<bool>(arrow_object.Get(ACTIVE));
  arrow.pressed = static_cast<bool>(arrow_object.Get(INTERIM_SELECTED));
  arrow.record = Computed_Colors_Record(arrow_object.Get(INTERNAL_STYLE_RECORD));
  const int look = Qv_Look_Number(arrow_object.Get(WIDGET_LOOK));
  // Both numbers are checked while still ints, before the casts. The switches on them have no
  // default case, so a value outside the range would otherwise draw nothing or the wrong arrow.
  if (look < Qv_MOTIF_LOOK || look > Qv_MACINTOSH_LOOK) Qv_Fatal_Error("Illegal look detected in scroll_arrow_draw");
  const int direction = static_cast<int>(arrow_object.Get(ARROW_DIRECTION));
  if (direction < Qv_SCROLL_ARROW_UP || direction > Qv_SCROLL_ARROW_RIGHT) {
    Qv_Fatal_Error("Bad Qv_Scroll_Arrow_Direction in arrow object");
  }
  arrow.direction = static_cast<Qv_Scroll_Arrow_Direction>(direction);
  switch (static_cast<Qv_Widget_Look>(look)) {
    case Qv_MOTIF_LOOK: Draw_Motif_Arrow(arrow, drawonable); return;
    case Qv_WINDOWS_LOOK:
      qv_draw_windows_arrow(arrow.rect, arrow.direction, arrow.pressed, arrow.record, drawonable);
      return;
    case Qv_MACINTOSH_LOOK: Draw_Macintosh_Arrow(arrow, drawonable); return;
  }
}

}  // namespace

// The function has internal linkage, so other files reach it through this object.
Qv_Registered_Method<Qv_Draw_Method_Type> scroll_arrow_draw(draw_scroll_arrow, "scroll_arrow_draw");

void qv_draw_windows_arrow(const Qv_Widget_Rect& rect, Qv_Scroll_Arrow_Direction direction, bool pressed,
                           const Computed_Colors_Record& record, Qv_Drawonable* drawonable) {
  // The true for active is only a filler, since the Windows triangle does not depend on it.
  const Arrow arrow{rect, pressed, true, direction, record};
  // The box fills its face, so it has to be drawn before the triangle.
  qv_draw_windows_arrow_box(rect, pressed, record, drawonable);
  for (int i = 0; i < 4; ++i) {
    Point from{}, to{};
    Windows_Triangle_Segment(arrow, i, from, to);
    // A segment leaves out its end point, and each row or column of the
    // triangle ends on one (the tip is a row of one pixel): the segment is
    // drawn one pixel on.
    if (from.y == to.y) {
      // The one-pixel tip of a left or right arrow comes here too, because its two ends share a
      // row. Going one pixel on in x draws the same single pixel as going on in y would.
      ++to.x;
    } else {
      ++to.y;
    }
    Draw_Segment(drawonable, Qv_Black, from, to);
  }
}

void qv_draw_windows_arrow_box(const Qv_Widget_Rect& rect, bool pressed, const Computed_Colors_Record& record,
                               Qv_Drawonable* drawonable) {
  const Computed_Colors_Record_Data& colours = *record;
  if (pressed) {
    // The same style on all sides makes the pressed box flat. The inner frame below is then fore
    // like the face and merges with it, leaving a single shad line around the button.
    qv_draw_box_edges(rect.left, rect.top, rect.width, rect.height, colours.shad, colours.shad, drawonable);
  } else {
    qv_draw_box_edges(rect.left, rect.top, rect.width, rect.height, colours.fore, Qv_Black, drawonable);
  }
  // Each layer lies one pixel inside the last: a 16 by 16 box at 0,0 has a 14 by 14 frame at 1,1
  // and a 12 by 12 face at 2,2.
  const Qv_Widget_Rect frame = qv_inset_rect(rect, 1);
  if (pressed) {
    qv_draw_box_edges(frame.left, frame.top, frame.width, frame.height, colours.fore, colours.fore, drawonable);
  } else {
    qv_draw_box_edges(frame.left, frame.top, frame.width, frame.height, colours.high, colours.back, drawonable);
  }
  const Qv_Widget_Rect face = qv_inset_rect(frame, 1);
  drawonable->Draw_Rect(Qv_No_Style, colours.fore, face.left, face.top, face.width, face.height, copy_function);
}
