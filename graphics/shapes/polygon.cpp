/*
 * Defines the polygon prototype, the web that ties its points to its box, and its drawing and
 * hit-test methods. The web undoes recorded changes back to a known state, then replays them
 * forward on a local point list and box, and writes the results to the slots. Sizes come from
 * measuring on a drawonable, so a resize is first scaled by ratio and then refined by
 * Qv_Polygon_Fit_Bounds. Drawing and hit testing only read the slots and rely on points and box
 * agreeing.
 */
#include "graphics/shapes/polygon.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/segment_geometry.h"
#include "graphics/shapes/shape_support.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"

Qv_Object Qv_Polygon;

namespace {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

// The length a size spans for scaling: a size of 1 or less spans a quarter.
float Span(int size) { return size > 1 ? static_cast<float>(size - 1) : 0.25f; }

// Measures the points into the box; false (box untouched) without points or
// without a drawonable.
bool Measure(const Qv_Point_List& points, const Qv_Style& style, Qv_Drawonable* drawonable, Box& box) {
  if (points.Is_Empty() || drawonable == nullptr) return false;
  drawonable->Polygon_Bounds(points, style, box.left, box.top, box.width, box.height);
  return true;
}

// Works on a copy, so each trial of the search starts from the original points and inaccuracies of
// one trial do not carry over into the next.
Qv_Point_List Scaled(const Qv_Point_List& points, float x_factor, float y_factor, int x_origin, int y_origin) {
  Qv_Point_List scaled(points);
  scaled.Scale(x_factor, y_factor, x_origin, y_origin);
  return scaled;
}

// Bisection over one axis's scale factor.
struct Bracket {
  // The wanted factor is looked for between half and twice the estimate. An estimate of 2 gives
  // lower 1, upper 4 and a first trial of 2.5.
  float lower, upper, middle;
  explicit Bracket(float factor) : lower(factor / 2), upper(2 * factor), middle((lower + upper) / 2) {}
  // Moves the bound that the last trial proved too small or too large. When the size already
  // matches, both bounds and the middle stay put, so a fitted axis waits while the other one is
  // still being narrowed.
  void Narrow(int measured, int wanted) {
    if (measured < wanted) lower = middle;
    if (measured > wanted) upper = middle;
    middle = (lower + upper) / 2;
  }
};

}  // namespace

void Qv_Polygon_Fit_Bounds(Qv_Point_List& points, int left, int top, int width, int height,
                           const Qv_Style& style, Qv_Drawonable* drawonable) {
  const Box wanted{left, top, width, height};
  Box original;
  // An unmeasurable polygon, or one that already fits exactly, keeps its points unchanged.
  if (!Measure(points, style, drawonable, original) || original == wanted) return;
  // The estimate is a ratio of spans, not of sizes: growing from 51 to 101 gives 100 / 50 = 2.
  // Span never returns less than 0.25, so a flat polygon causes no division by zero; from width 1
  // to 11 the factor is 10 / 0.25 = 40.
  Bracket x(Span(width) / Span(original.width));
  Bracket y(Span(height) / Span(original.height));
  Qv_Point_List candidate = Scaled(points, x.middle, y.middle, original.left, original.top);
  Box measured;
  Measure(candidate, style, drawonable, measured);
  // Only the sizes are compared, since the position is corrected afterwards. The limit is needed
  // because some sizes cannot be reached: a single point does not grow at any factor.
  for (int adjustment = 0; adjustment < 16 && (measured.width != width || measured.height != height);
       ++adjustment) {
    x.Narrow(measured.width, width);
    y.Narrow(measured.height, height);
    candidate = Scaled(points, x.middle, y.middle, original.left, original.top);
    Measure(candidate, style, drawonable, measured);
  }
  // Uses the position measured for this very candidate, because scaling and the line style can
  // both shift the box away from the original corner.
  candidate.Translate(left - measured.left, top - measured.top);
  points = candidate;
}

namespace {

// ---- the web -------------------------------------------------------------------

bool created_in_left(Qv_Slot slot) { return slot.Key() == LEFT; }

void polygon_web_init(Qv_Slot slot, Qv_Web_Init& init) {
  const Qv_Object self = slot.Owning_Object();
  for (Qv_Slot_Key key : {POINT_LIST, LEFT, TOP, WIDTH, HEIGHT, LINE_STYLE}) init.Note_Input(self, key);
  // LEFT is an input but not listed as an output, because it is the slot that holds the web, as
  // created_in_left requires.
  for (Qv_Slot_Key key : {POINT_LIST, TOP, WIDTH, HEIGHT}) init.Add_Output(self, key);
}

[[noreturn]] void Unexpected_Slot(Qv_Slot_Key key) {
  const char* name = Qv_Find_Slot_Name(key);
  std::cerr << "** Quarvel_Error: " << "** Bug: unexpected slot in polygon_web_validate: "
            << (name != nullptr ? name : "") << std::endl;
  Qv_Fatal_Error();
}

// Points and box may both have changed, in any order, so the recorded order decides how they
// combine. The first loop walks backward to find a state where both agree; the second walks
// forward and carries that state to the present. Changes to the box made before the latest change
// of the points have no effect, since the new points determine the box.
void polygon_web_validate(Qv_Web_Events& events) {
  events.End();
  if (events.Get().Is_Null()) return;
  const Qv_Object self = events.Get().Owning_Object();
  Qv_Drawonable* drawonable = Qv_Object_Drawonable(self);
  Qv_Point_List points(self.Get(POINT_LIST));
  Qv_Style style(self.Get(LINE_STYLE));
  Box box{self.Get(LEFT), self.Get(TOP), self.Get(WIDTH), self.Get(HEIGHT)};
  bool box_measured = false;
  bool points_changed = false;
  bool rescaled = false;

  // Back to the state right after the latest change of the points, or, when
  // they did not change, to the state before every recorded change.
  bool found_points_change = false;
  for (; !events.Past_End(); events.Prev()) {
    const Qv_Slot_Key key = events.Get().Key();
    if (key == LEFT) {
      // The oldest event visited wins, as it overwrites what later ones restored. If LEFT went
      // from 10 to 25 to 40, box.left becomes 25 and then 10.
      box.left = events.Get_Prev_Value();
    } else if (key == TOP) {
      box.top = events.Get_Prev_Value();
    } else if (key == WIDTH) {
      box.width = events.Get_Prev_Value();
    } else if (key == HEIGHT) {
      box.height = events.Get_Prev_Value();
    } else if (key == LINE_STYLE) {
      style = Qv_Style(events.Get_Prev_Value());
    } else if (key == POINT_LIST) {
      // Measured with the style rolled back to the moment of this change; later style changes are
      // applied again in the forward pass.
      Measure(points, style, drawonable, box);
      box_measured = true;
      found_points_change = true;
      break;
    } else if (key != WINDOW && key != INTERNAL_DRAWONABLE) {
      Unexpected_Slot(key);
    }
  }

  // Forward again over the later changes, applying each to the points.
  if (found_points_change) {
    // The change of the points is already accounted for by the measurement above, so the replay
    // starts right after it.
    events.Move_Next();
  } else {
    events.Move_First();
  }
  for (; !events.Past_End(); events.Move_Next()) {
    const Qv_Slot_Key key = events.Get().Key();
    if (key == LEFT) {
      // Reads the present value, not the one the event recorded. In the example of LEFT going from
      // 10 to 40 by way of 25, the first event moves the points by 30 and the second by 0.
      const int left = self.Get(LEFT);
      points.Translate(left - box.left, 0);
      box.left = left;
      points_changed = true;
    } else if (key == TOP) {
      const int top = self.Get(TOP);
      points.Translate(0, top - box.top);
      box.top = top;
      points_changed = true;
    } else if (key == WIDTH) {
      const int width = self.Get(WIDTH);
      // Scaling about the box's corner leaves LEFT and TOP in place. A width going from 21 to 41
      // gives the factor 40 / 20 = 2; the line's thickness does not scale along, which is why a
      // fit follows after the loop.
      points.Scale(Span(width) / Span(box.width), 1, box.left, box.top);
      box.width = width;
      rescaled = points_changed = true;
    } else if (key == HEIGHT) {
      const int height = self.Get(HEIGHT);
      points.Scale(1, Span(height) / Span(box.height), box.left, box.top);
      box.height = height;
      rescaled = points_changed = true;
    } else if (key == LINE_STYLE || key == WINDOW || key == INTERNAL_DRAWONABLE) {
      // Here the box follows the points: a new style or surface can alter the measured size but
      // leaves the figure's shape alone.
      if (key == LINE_STYLE) style = Qv_Style(self.Get(LINE_STYLE));
      Measure(points, style, drawonable, box);
      box_measured = true;
    }
  }

  // Fitted once, after every change has been replayed, so that the search aims at the final box
  // and style.
  if (rescaled) Qv_Polygon_Fit_Bounds(points, box.left, box.top, box.width, box.height, style, drawonable);
  if (points_changed) self.Set(POINT_LIST, points);
  // Without a measurement the box slots already hold the values that the points were adjusted to,
  // so they need no writing.
  if (box_measured) {
    self.Set(LEFT, box.left);
    self.Set(TOP, box.top);
    self.Set(WIDTH, box.width);
    self.Set(HEIGHT, box.height);
  }
}

// ---- drawing and hit test --------------------------------------------------------

void Draw_Polygon(const Qv_Object& polygon, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                  int function) {
  // Limits drawing to the polygon's box. The matching Clip_Pop must be reached on every path, so
  // no early return may come in between.
  drawonable->Clip_Push_Rect(static_cast<int>(polygon.Get(LEFT)) + x_offset,
                             static_cast<int>(polygon.Get(TOP)) + y_offset, polygon.Get(WIDTH),
                             polygon.Get(HEIGHT));
  // The points use the same coordinates as LEFT and TOP, not ones relative to the box, hence the
  // same offsets.
  const Qv_Point_Array points(Qv_Point_List(polygon.Get(POINT_LIST)), x_offset, y_offset);
  drawonable->Draw_Point_List(Qv_Style(polygon.Get(LINE_STYLE)), Qv_Style(polygon.Get(FILL_STYLE)), points,
                              function);
  drawonable->Clip_Pop();
}

void polygon_draw(Qv_Object polygon, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Polygon(polygon, drawonable, x, y, 0);
}
void polygon_mask(Qv_Object polygon, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Polygon(polygon, drawonable, x, y, Qv_Mask_Draw_Function);
}
Qv_Registered_Method<Qv_Draw_Method_Type> polygon_draw_wrapper(polygon_draw, "polygon_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> polygon_mask_wrapper(polygon_mask, "polygon_mask");

// Returns the polygon when the point is near its outline or, unless SELECT_OUTLINE_ONLY is set,
// inside it; otherwise an empty object. The box is tested first to avoid walking the points for a
// distant position. With threshold 0 and thickness 1 the distance is 2, so x = -2 still passes
// that test.
Qv_Object polygon_point_in_obj(Qv_Object polygon, int x, int y, Qv_Object reference) {
  if (!static_cast<bool>(polygon.Get(VISIBLE))) return Qv_Object();
  Qv_Convert_To_Own_Coordinates(polygon, reference, x, y);
  const int distance =
      Qv_Hit_Distance(static_cast<int>(polygon.Get(HIT_THRESHOLD)), Qv_Object_Line_Thickness(polygon));
  if (x < -distance || x > static_cast<int>(polygon.Get(WIDTH)) + distance || y < -distance ||
      y > static_cast<int>(polygon.Get(HEIGHT)) + distance) {
    return Qv_Object();
  }
  Qv_Point_List points(polygon.Get(POINT_LIST));
  if (points.Is_Empty()) return Qv_Object();
  const int left = polygon.Get(LEFT);
  const int top = polygon.Get(TOP);
  const bool outline_only = static_cast<int>(polygon.Get(SELECT_OUTLINE_ONLY)) != 0;
  const bool winding = static_cast<int>(polygon.Get(SELECT_FULL_INTERIOR)) != 0;

  points.Move_First();
  int first_x = 0;
  int first_y = 0;
  points.Get(first_x, first_y);
  // After the conversion x and y are relative to the polygon's own corner, so the points must be
  // shifted to match.
  first_x -= left;
  first_y -= top;
  int previous_x = first_x;
  int previous_y = first_y;
  int crossings = 0;
  for (;;) {
    points.Move_Next();
    const bool closing = points.No_Current_Item();
    // The segment back to the first point is not tested in this mode. A list that repeats its
    // first point at the end has already had that side tested.
    if (closing && outline_only) return Qv_Object();
    int next_x = first_x;
    int next_y = first_y;
    if (!closing) {
      points.Get(next_x, next_y);
      next_x -= left;
      next_y -= top;
    }
    if (Qv_Point_Near_Segment(x, y, previous_x, previous_y, next_x, next_y, distance)) return polygon;
    crossings += Qv_Segment_Crossing(x, y, previous_x, previous_y, next_x, next_y);
    if (closing) {
      // The crossings are signed, so going round twice in one direction gives 2: inside by the
      // winding rule, outside by the even-odd rule. Every crossing adds 1 or -1, so the sum has
      // the same parity as the count, and comparing the remainder with 0 also works for negative
      // sums.
      const bool inside = winding ? crossings != 0 : crossings % 2 != 0;
      return inside ? polygon : Qv_Object();
    }
    previous_x = next_x;
    previous_y = next_y;
  }
}
Qv_Registered_Method<Qv_Point_In_Method_Type> polygon_point_in_obj_wrapper(polygon_point_in_obj,
                                                                          "polygon_point_in_obj");

}  // namespace

const Qv_Web Qv_Polygon_Web(created_in_left, polygon_web_init, polygon_web_validate);

void Qv_Create_Polygon_Prototype() {
  Qv_Polygon = Qv_Graphical_Object.Create("Qv_Polygon");
  const Qv_Object& polygon = Qv_Polygon;
  // The line style influences the measured box and so gets the extent bits, like POINT_LIST; the
  // fill style changes only the look.
  Qv_Add_Prototype_Slot(polygon, LINE_STYLE, Qv_Black, Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(polygon, FILL_STYLE, Qv_Black, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(polygon, INTERNAL_DRAW_METHOD, &polygon_draw_wrapper);
  Qv_Add_Prototype_Slot(polygon, INTERNAL_MASK_METHOD, &polygon_mask_wrapper);
  for (Qv_Slot_Key key : {WIDTH, HEIGHT, TOP, LEFT}) Qv_Add_Prototype_Slot(polygon, key, 0);
  Qv_Add_Prototype_Slot(polygon, POINT_LIST, static_cast<Qv_Value>(Qv_Point_List()), Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(polygon, HIT_THRESHOLD, 0);
  Qv_Add_Prototype_Slot(polygon, SELECT_OUTLINE_ONLY, 0);
  Qv_Add_Prototype_Slot(polygon, SELECT_FULL_INTERIOR, 0);
  Qv_Add_Prototype_Slot(polygon, INTERNAL_POINT_IN_OBJ_METHOD, &polygon_point_in_obj_wrapper);
  // Installed last, when the slots it declares exist, and replaces the plain 0 given to LEFT
  // above.
  polygon.Set(LEFT, Qv_Polygon_Web.Make_Constraint());
}
