/*
 * Draws, masks and hit-tests the five standard shapes and builds their prototypes. Each shape has
 * one helper that reads the slots, adds the offsets and calls the drawonable; a small draw
 * function and a small mask function call it with different drawing functions. Registered wrappers
 * around those functions are stored in the prototypes' slots. Lines also get a hit test of their
 * own, and rounded rectangles a formula that keeps DRAW_RADIUS up to date.
 * Qv_Create_Standard_Shapes needs Qv_Graphical_Object, the standard styles and the line webs to be
 * ready before it runs.
 */
#include "graphics/shapes/standard_shapes.h"

#include <algorithm>
#include <cstdint>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/line_webs.h"
#include "graphics/shapes/segment_geometry.h"
#include "graphics/shapes/shape_support.h"
#include "values_objects/constraints/formula.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"

// These stay empty objects until Qv_Create_Standard_Shapes assigns them, so instances can be
// created from them only after that call.
Qv_Object Qv_Line;
Qv_Object Qv_Arrow_Line;
Qv_Object Qv_Rectangle;
Qv_Object Qv_Arc;
Qv_Object Qv_Roundtangle;

// Works from the smaller side with integer division. For a box of 40 by 30 the side is 30: radius
// 20 is cut to 15, -1 gives 6, -2 gives 7, -3 gives 10 and -4 gives 0.
int Qv_Draw_Radius(int radius, int width, int height) {
  const int side = std::min(width, height);
  // Half the side is the limit because two corners share each side: with side 30, two radii of 15
  // just meet in the middle.
  if (radius >= 0) return std::min(radius, side / 2);
  switch (radius) {
    case -1: return side / 5;
    case -2: return side / 4;
    case -3: return side / 3;
    default: return 0;
  }
}

namespace {

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
Qv_Style Style(const Qv_Object& object, Qv_Slot_Key key) { return Qv_Style(object.Get(key)); }

// ---- draw and mask methods ---------------------------------------------------

void Draw_Line(const Qv_Object& line, Qv_Drawonable* drawonable, int x_offset, int y_offset, int function) {
  // The slots hold owner coordinates; the offsets move them to the drawonable's at drawing time,
  // so the slots themselves are not changed.
  drawonable->Draw_Segment(Style(line, LINE_STYLE), Int(line, X1) + x_offset, Int(line, Y1) + y_offset,
                           Int(line, X2) + x_offset, Int(line, Y2) + y_offset, function);
}

// Draws three segments that all end at (x2, y2), the tip: the shaft and the two strokes of the
// head. An arrow therefore points from the first end to the second.
void Draw_Arrow_Line(const Qv_Object& line, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                     int function) {
  const Qv_Style style = Style(line, LINE_STYLE);
  const int x1 = Int(line, X1) + x_offset;
  const int y1 = Int(line, Y1) + y_offset;
  const int x2 = Int(line, X2) + x_offset;
  const int y2 = Int(line, Y2) + y_offset;
  // The corners are computed from ends that already include the offsets, so they come out in the
  // drawonable's coordinates and must not be shifted again.
  const Qv_Arrow_Head head =
      Qv_Arrow_Head_Corners(x1, y1, x2, y2, Int(line, HEAD_LENGTH), Int(line, HEAD_WIDTH));
  drawonable->Draw_Segment(style, x1, y1, x2, y2, function);
  drawonable->Draw_Segment(style, head.left_x, head.left_y, x2, y2, function);
  drawonable->Draw_Segment(style, head.right_x, head.right_y, x2, y2, function);
}

void Draw_Rectangle(const Qv_Object& box, Qv_Drawonable* drawonable, int x_offset, int y_offset, int function) {
  drawonable->Draw_Rect(Style(box, LINE_STYLE), Style(box, FILL_STYLE), Int(box, LEFT) + x_offset,
                        Int(box, TOP) + y_offset, Int(box, WIDTH), Int(box, HEIGHT), function);
}

void Draw_Arc(const Qv_Object& arc, Qv_Drawonable* drawonable, int x_offset, int y_offset, int function) {
  const int width = Int(arc, WIDTH);
  const int height = Int(arc, HEIGHT);
  // An arc without a positive width and height leaves no mark, neither when drawn nor when masked.
  if (width <= 0 || height <= 0) return;
  constexpr int Pie_Slice = 1;
  drawonable->Draw_Arc_Shape(Style(arc, LINE_STYLE), Style(arc, FILL_STYLE), Int(arc, LEFT) + x_offset,
                             Int(arc, TOP) + y_offset, width, height, Int(arc, ANGLE1), Int(arc, ANGLE2),
                             function, Pie_Slice);
}

void Draw_Roundtangle(const Qv_Object& box, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                      int function) {
  // Reads DRAW_RADIUS, not RADIUS: the formula has already turned the negative codes into pixels
  // and applied the limit. The one value serves both corner directions, so the corners are round
  // and not oval.
  const int radius = Int(box, DRAW_RADIUS);
  drawonable->Draw_Round_Rect(Style(box, LINE_STYLE), Style(box, FILL_STYLE), Int(box, LEFT) + x_offset,
                              Int(box, TOP) + y_offset, Int(box, WIDTH), Int(box, HEIGHT), radius, radius,
                              function);
}

// Draw and mask functions come in pairs that share a helper and differ only in the drawing
// function, 0 or Qv_Mask_Draw_Function. A change to a shape's geometry belongs in the helper, so
// that its mask keeps covering what is drawn.
void line_draw(Qv_Object line, Qv_Drawonable* drawonable, int x, int y) { Draw_Line(line, drawonable, x, y, 0); }
void line_mask(Qv_Object line, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Line(line, drawonable, x, y, Qv_Mask_Draw_Function);
}
void arrow_line_draw(Qv_Object line, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Arrow_Line(line, drawonable, x, y, 0);
}
void arrow_line_mask(Qv_Object line, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Arrow_Line(line, drawonable, x, y, Qv_Mask_Draw_Function);
}
void rectangle_draw(Qv_Object box, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Rectangle(box, drawonable, x, y, 0);
}
void rectangle_mask(Qv_Object box, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Rectangle(box, drawonable, x, y, Qv_Mask_Draw_Function);
}
void arc_draw(Qv_Object arc, Qv_Drawonable* drawonable, int x, int y) { Draw_Arc(arc, drawonable, x, y, 0); }
void arc_mask(Qv_Object arc, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Arc(arc, drawonable, x, y, Qv_Mask_Draw_Function);
}
void roundtangle_draw(Qv_Object box, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Roundtangle(box, drawonable, x, y, 0);
}
void roundtangle_mask(Qv_Object box, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Roundtangle(box, drawonable, x, y, Qv_Mask_Draw_Function);
}

using Draw_Wrapper = Qv_Registered_Method<Qv_Draw_Method_Type>;
// The prototypes' slots are given the addresses of these wrappers, so they are objects at
// namespace scope that last as long as the program runs.
Draw_Wrapper line_draw_wrapper(line_draw, "line_draw");
Draw_Wrapper line_mask_wrapper(line_mask, "line_mask");
Draw_Wrapper arrow_line_draw_wrapper(arrow_line_draw, "arrow_line_draw");
Draw_Wrapper arrow_line_mask_wrapper(arrow_line_mask, "arrow_line_mask");
Draw_Wrapper rectangle_draw_wrapper(rectangle_draw, "rectangle_draw");
Draw_Wrapper rectangle_mask_wrapper(rectangle_mask, "rectangle_mask");
Draw_Wrapper arc_draw_wrapper(arc_draw, "arc_draw");
Draw_Wrapper arc_mask_wrapper(arc_mask, "arc_mask");
Draw_Wrapper roundtangle_draw_wrapper(roundtangle_draw, "roundtangle_draw");
Draw_Wrapper roundtangle_mask_wrapper(roundtangle_mask, "roundtangle_mask");

// ---- hit test and formula ------------------------------------------------------

Qv_Object line_point_in_obj(Qv_Object line, int x, int y, Qv_Object reference) {
  // An invisible line is never hit; the empty object means no hit.
  if (!static_cast<bool>(line.Get(VISIBLE))) return Qv_Object();
  // The ends are in the owner's coordinates: the point is taken there, in
  // 64 bits, so that ends and box anywhere in the int range test soundly.
  std::int64_t px = x;
  std::int64_t py = y;
  // With the owner as reference the point can be used as it is. Otherwise the conversion rewrites
  // x and y relative to the line's box, and adding LEFT and TOP brings them back to the owner's
  // coordinates, where the ends are: own x 5 with LEFT 20 gives 25.
  if (line.Get_Owner_Object(Qv_Get_Errors_As_Values) != reference) {
    Qv_Convert_To_Own_Coordinates(line, reference, x, y);
    // Widening comes before the addition: x and LEFT of 2000000000 each add up to 4000000000,
    // which an int cannot hold.
    px = std::int64_t{x} + Int(line, LEFT);
    py = std::int64_t{y} + Int(line, TOP);
  }
  // The reach depends on the drawn thickness as well as on HIT_THRESHOLD; a line without a style
  // counts with thickness 0.
  const int distance = Qv_Hit_Distance(Int(line, HIT_THRESHOLD), Qv_Object_Line_Thickness(line));
  const bool hit =
      Qv_Point_Hits_Line(px, py, Int(line, X1), Int(line, Y1), Int(line, X2), Int(line, Y2), distance);
  return hit ? line : Qv_Object();
}
Qv_Registered_Method<Qv_Point_In_Method_Type> line_point_in_obj_wrapper(line_point_in_obj, "line_point_in_obj");

// Computes DRAW_RADIUS from the three slots it reads. With the default RADIUS of -1, a box of 50
// by 30 gets 30 / 5 = 6.
int compute_draw_radius(const Qv_Object& self) {
  return Qv_Draw_Radius(Int(self, RADIUS), Int(self, WIDTH), Int(self, HEIGHT));
}
const Qv_Formula compute_draw_radius_formula(compute_draw_radius, "compute_draw_radius");

// ---- the prototypes ------------------------------------------------------------

void Make_Line() {
  Qv_Line = Qv_Graphical_Object.Create("Qv_Line");
  const Qv_Object& line = Qv_Line;
  Qv_Add_Prototype_Slot(line, AS_LINE, true);
  // The style carries the extent bits here because a thicker or thinner line covers a different
  // area, so the old and the new one must both be repainted.
  Qv_Add_Prototype_Slot(line, LINE_STYLE, Qv_Black, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(line, INTERNAL_DRAW_METHOD, &line_draw_wrapper);
  Qv_Add_Prototype_Slot(line, INTERNAL_MASK_METHOD, &line_mask_wrapper);
  for (Qv_Slot_Key key : {X1, Y1, X2, Y2}) Qv_Add_Prototype_Slot(line, key, 0, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(line, LEFT, 0);
  Qv_Add_Prototype_Slot(line, TOP, 0);
  Qv_Add_Prototype_Slot(line, WIDTH, 1);
  Qv_Add_Prototype_Slot(line, HEIGHT, 1);
  Qv_Add_Prototype_Slot(line, HIT_THRESHOLD, 0);
  Qv_Add_Prototype_Slot(line, INTERNAL_POINT_IN_OBJ_METHOD, &line_point_in_obj_wrapper);
  // The webs go in last, once the end points and the box slots exist with their starting values.
  line.Set(X1, Qv_Line_X_Web.Make_Constraint());
  line.Set(Y1, Qv_Line_Y_Web.Make_Constraint());
}

// Made from Qv_Line, so the style slot, HIT_THRESHOLD and the hit test are inherited; the draw and
// mask methods are replaced by those that add the head.
void Make_Arrow_Line() {
  Qv_Arrow_Line = Qv_Line.Create("Qv_Arrow_Line");
  const Qv_Object& arrow = Qv_Arrow_Line;
  Qv_Add_Prototype_Slot(arrow, HEAD_LENGTH, 5, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(arrow, HEAD_WIDTH, 3, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(arrow, INTERNAL_DRAW_METHOD, &arrow_line_draw_wrapper);
  Qv_Add_Prototype_Slot(arrow, INTERNAL_MASK_METHOD, &arrow_line_mask_wrapper);
  // The line's webs must not be inherited: the arrow line has its own.
  for (Qv_Slot_Key key : {X1, Y1, X2, Y2, LEFT, TOP, WIDTH, HEIGHT}) arrow.Disinherit_Slot(key);
  // Disinheriting took these slots away from the arrow line, so they are created afresh here, with
  // their demon bits, before its own webs are attached to X1 and Y1.
  for (Qv_Slot_Key key : {X1, Y1, X2, Y2}) Qv_Add_Prototype_Slot(arrow, key, 0, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(arrow, LEFT, -5);
  Qv_Add_Prototype_Slot(arrow, TOP, -5);
  Qv_Add_Prototype_Slot(arrow, WIDTH, 5);
  Qv_Add_Prototype_Slot(arrow, HEIGHT, 5);
  arrow.Set(X1, Qv_Arrow_Line_X_Web.Make_Constraint());
  arrow.Set(Y1, Qv_Arrow_Line_Y_Web.Make_Constraint());
}

// Shared by the rectangle, arc and rounded rectangle. Their area is set by LEFT, TOP, WIDTH and
// HEIGHT whatever the style, so repainting the area as last drawn is enough.
void Add_Styles(const Qv_Object& shape) {
  Qv_Add_Prototype_Slot(shape, FILL_STYLE, Qv_Black, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(shape, LINE_STYLE, Qv_Black, Qv_Appearance_Demon_Bits);
}

void Make_Rectangle() {
  Qv_Rectangle = Qv_Graphical_Object.Create("Qv_Rectangle");
  Add_Styles(Qv_Rectangle);
  Qv_Add_Prototype_Slot(Qv_Rectangle, INTERNAL_DRAW_METHOD, &rectangle_draw_wrapper);
  Qv_Add_Prototype_Slot(Qv_Rectangle, INTERNAL_MASK_METHOD, &rectangle_mask_wrapper);
}

void Make_Arc() {
  Qv_Arc = Qv_Graphical_Object.Create("Qv_Arc");
  // The angles get the extent bits, unlike the styles added below, so changing one repaints both
  // the old and the new area.
  Qv_Add_Prototype_Slot(Qv_Arc, ANGLE1, 0, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(Qv_Arc, ANGLE2, 360, Qv_Extent_Demon_Bits);
  Add_Styles(Qv_Arc);
  Qv_Add_Prototype_Slot(Qv_Arc, INTERNAL_DRAW_METHOD, &arc_draw_wrapper);
  Qv_Add_Prototype_Slot(Qv_Arc, INTERNAL_MASK_METHOD, &arc_mask_wrapper);
}

void Make_Roundtangle() {
  Qv_Roundtangle = Qv_Graphical_Object.Create("Qv_Roundtangle");
  Qv_Add_Prototype_Slot(Qv_Roundtangle, RADIUS, -1, Qv_Extent_Demon_Bits);
  // The constraint carries demon bits of its own, so a radius recomputed after a change of RADIUS
  // or of the box also leads to a repaint.
  Qv_Add_Prototype_Slot(Qv_Roundtangle, DRAW_RADIUS, compute_draw_radius_formula.Make_Constraint(),
                        Qv_Extent_Demon_Bits);
  Add_Styles(Qv_Roundtangle);
  Qv_Add_Prototype_Slot(Qv_Roundtangle, INTERNAL_DRAW_METHOD, &roundtangle_draw_wrapper);
  Qv_Add_Prototype_Slot(Qv_Roundtangle, INTERNAL_MASK_METHOD, &roundtangle_mask_wrapper);
}

}  // namespace

// Make_Line has to come before Make_Arrow_Line, which creates its prototype from Qv_Line. The
// other three depend only on Qv_Graphical_Object.
void Qv_Create_Standard_Shapes() {
  Make_Line();
  Make_Arrow_Line();
  Make_Rectangle();
  Make_Arc();
  Make_Roundtangle();
}
