#include "widgets/selection/selection_handles.h"

#include <cstdint>
#include <cstdlib>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/maps.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/enum_type.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"
#include "windows_layer/drawing/rectangle.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"

using namespace qv_selection;

namespace {

constexpr int grow = 4;  // how far the handles' box lies outside the object's

// Whether the object and its owners up to the screen are visible. Each
// VISIBLE and OWNER is read with a dependency, so a formula asking this runs
// again when any of them changes.
bool Shown_On_Screen(const Qv_Object& object) {
  for (Qv_Object current = object; current.Valid(); current = Object_Slot(current, OWNER)) {
    if (current == Qv_Screen || current.Get_Prototype() == Qv_Screen) return true;
    if (!current.Get(VISIBLE, missing_as_zero).Is_Nonzero()) return false;
  }
  return false;
}

// ---- the operated-on group's place in the map ---------------------------------
// Nearly every selected object is a part of the widget's OPERATES_ON group,
// so the handles map keeps in a formula slot of its own what each handles
// part would otherwise work out again from the owners of its item and of
// the map: the group, whether it is shown up to the screen, and the offset
// that converting a point of the group into the map adds. A handles part of
// such an object reads that one slot (one dependency) instead.

// Points within this distance of the origin convert by a plain sum.
constexpr int exact_range = 1 << 29;

struct Group_Place {
  Qv_Object group;  // null: no place is kept
  bool shown = false;
  int dx = 0, dy = 0;
};

Qv_Slot_Key Group_Place_Key() {
  static const Qv_Slot_Key key = Qv_Register_Slot_Name("~HANDLES_GROUP_PLACE~");
  return key;
}

bool Has_Owner(Qv_Object object, const Qv_Object& owner) {
  for (; object.Valid(); object = Object_Slot(object, OWNER)) {
    if (object == owner) return true;
  }
  return false;
}

// "handles_group_place" (the handles map): the list of the operated-on
// group, whether it is shown and the offset, or 0 when converting its parts'
// points is not a plain sum: the group translates points otherwise than by
// its own place (a scrolling group), the map lies inside it, or the
// conversion fails or saturates near the exact range.
Qv_Value handles_group_place(const Qv_Object& map) {
  const Qv_Object group = Object_Slot(Object_Slot(map, OWNER), OPERATES_ON);
  const Qv_Method_Wrapper* by_own_place = &generic_translate_coordinates_wrapper;
  if (!group.Valid() || !(group.Get(INTERNAL_TRANSLATE_COORDINATES_METHOD, missing_as_zero) == by_own_place)) {
    return Qv_Value(0);
  }
  if (Has_Owner(map, group)) return Qv_Value(0);
  int dx = 0, dy = 0, low_x = 0, low_y = 0, high_x = 0, high_y = 0;
  if (!Qv_Convert_Coordinates(group, 0, 0, map, dx, dy) ||
      !Qv_Convert_Coordinates(group, -exact_range, -exact_range, map, low_x, low_y) ||
      !Qv_Convert_Coordinates(group, exact_range, exact_range, map, high_x, high_y)) {
    return Qv_Value(0);
  }
  const auto plain = [](int converted, int point, int offset) {
    return static_cast<std::int64_t>(converted) == static_cast<std::int64_t>(point) + offset;
  };
  if (!plain(low_x, -exact_range, dx) || !plain(low_y, -exact_range, dy) || !plain(high_x, exact_range, dx) ||
      !plain(high_y, exact_range, dy)) {
    return Qv_Value(0);
  }
  Qv_Value_List place;
  place.Add(group, true, false);
  place.Add(Shown_On_Screen(group) ? 1 : 0, true, false);
  place.Add(dx, true, false);
  place.Add(dy, true, false);
  return place;
}

// The place the item's handles part may use: the map's, when the item is a
// graphical part of the group it keeps; else a null group.
Group_Place Place_For(const Qv_Object& item, const Qv_Object& map) {
  if (!map.Valid()) return {};
  const Qv_Value& value = map.Get(Group_Place_Key(), missing_as_zero);
  if (!Qv_Value_List::Is_List(value)) return {};
  Group_Place place;
  int index = 0;
  For_Each_Item(Qv_Value_List(value), [&](const Qv_Value& entry) {
    if (index == 0) place.group = Qv_Object_In(entry);
    if (index == 1) place.shown = entry.Is_Nonzero();
    if (index == 2) place.dx = static_cast<int>(entry);
    if (index == 3) place.dy = static_cast<int>(entry);
    ++index;
  });
  if (!place.group.Valid() || Object_Slot(item, OWNER) != place.group || !Qv_Is_Graphical_Object(item)) return {};
  return place;
}

// Shown_On_Screen of an item of the place's group.
bool Shown_In(const Qv_Object& item, const Group_Place& place) {
  return place.shown && item.Get(VISIBLE, missing_as_zero).Is_Nonzero();
}

Qv_Formula handles_group_place_formula(handles_group_place, "handles_group_place");

// Sets the part's slot that its formula sets beside its own to 0; a slot
// already 0 (a new part, before it has an item) is left as it is.
void Set_To_Zero(const Qv_Object& part, Qv_Slot_Key key) {
  if (part.Get(key, missing_as_zero | Qv_Get_Bypass_Context).Is_Nonzero()) part.Set(key, 0);
}

int handles_left(const Qv_Object& part) {
  const Qv_Object item = Object_Slot(part, ITEM);
  const Qv_Object owner = item.Valid() ? part.Get_Owner_Object() : Qv_Object();
  const Group_Place place = item.Valid() ? Place_For(item, owner) : Group_Place();
  if (!item.Valid() || !(place.group.Valid() ? Shown_In(item, place) : Shown_On_Screen(item))) {
    Set_To_Zero(part, TOP);
    return 0;
  }
  // The conversion reads the places of the item and its owners (or the
  // group's place kept by the map), so the box follows the item wherever it
  // moves.
  int x = -grow, y = -grow;
  if (place.group.Valid()) {
    const Qv_Translate_Coordinates_Method translate(item.Get(INTERNAL_TRANSLATE_COORDINATES_METHOD));
    translate(item, Qv_Object(), -grow, -grow, x, y);
    if (std::abs(x) <= exact_range && std::abs(y) <= exact_range) {
      part.Set(TOP, y + place.dy);
      return x + place.dx;
    }
    x = -grow;
    y = -grow;
  }
  if (owner.Valid()) Qv_Convert_Coordinates(item, -grow, -grow, owner, x, y);
  part.Set(TOP, y);
  return x;
}

int handles_width(const Qv_Object& part) {
  const Qv_Object item = Object_Slot(part, ITEM);
  const Group_Place place = item.Valid() ? Place_For(item, part.Get_Owner_Object()) : Group_Place();
  if (!item.Valid() || !(place.group.Valid() ? Shown_In(item, place) : Shown_On_Screen(item))) {
    Set_To_Zero(part, HEIGHT);
    return 0;
  }
  part.Set(HEIGHT, Int_Slot(item, HEIGHT) + 2 * grow);
  return Int_Slot(item, WIDTH) + 2 * grow;
}

bool Is_Line(const Qv_Object& item) { return item.Get(AS_LINE, missing_as_zero).Is_Nonzero(); }

// What the handles parts of one widget draw with: the widget's FILL_STYLE,
// and the closest-point style with the object and handle it highlights.
struct Widget_Styles {
  Qv_Object map;           // the map drawing its parts with these, or null
  Qv_Style fill;           // FILL_STYLE, for a part without one
  Qv_Style highlight;      // SELECT_CLOSEST_POINT_STYLE; none: nothing is highlighted
  Qv_Object closest;       // SELECT_CLOSEST_POINT_OBJ, while there is a highlight
  Qv_Move_Grow_Where_Attach where = Qv_ATTACH_WHERE_HIT;
};

Widget_Styles Read_Widget_Styles(const Qv_Object& widget) {
  Widget_Styles styles;
  if (!widget.Valid()) return styles;
  styles.fill = Qv_Style(widget.Get(FILL_STYLE, missing_as_zero));
  const Qv_Value& highlight = widget.Get(SELECT_CLOSEST_POINT_STYLE, missing_as_zero);
  if (!highlight.Is_Nonzero()) return styles;
  styles.highlight = Qv_Style(highlight);
  styles.closest = Object_Slot(widget, SELECT_CLOSEST_POINT_OBJ);
  if (styles.closest.Valid()) {
    Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type> where(Qv_ATTACH_WHERE_HIT);
    where = widget.Get(SELECT_CLOSEST_POINT_WHERE, missing_as_zero);
    styles.where = where;
  }
  return styles;
}

// The styles of the widget whose handles map is drawing its parts: read
// once for the whole map instead of again for every part (no part's drawing
// changes them).
const Widget_Styles* drawing_map_styles = nullptr;

class Drawing_Map_Scope {
 public:
  explicit Drawing_Map_Scope(const Widget_Styles& styles) : outer_(drawing_map_styles) {
    drawing_map_styles = &styles;
  }
  ~Drawing_Map_Scope() { drawing_map_styles = outer_; }
  Drawing_Map_Scope(const Drawing_Map_Scope&) = delete;
  Drawing_Map_Scope& operator=(const Drawing_Map_Scope&) = delete;

 private:
  const Widget_Styles* outer_;
};

struct Handle_Styles {
  const Qv_Style* normal;
  const Qv_Style* highlight;
  Qv_Move_Grow_Where_Attach highlighted = Qv_ATTACH_WHERE_HIT;

  const Qv_Style& For(Qv_Move_Grow_Where_Attach where) const {
    return where == highlighted ? *highlight : *normal;
  }
};

struct Handle_Square {
  Qv_Move_Grow_Where_Attach where;
  int x, y;  // its top-left corner
};

// Each square filled with its style and outlined in white, in order (the
// squares of a small box overlap). The outline covers the square's border,
// so one outlined box paints the same pixels as the square filled whole and
// then outlined; the squares of one style in a row are drawn in one call.
void Draw_Squares(const Handle_Square* squares, int count, Qv_Drawonable* drawonable, const Handle_Styles& styles) {
  Qv_Rect boxes[8];
  // No handle of the part is highlighted (every part but at most one):
  // all its squares in one call.
  if (styles.highlighted == Qv_ATTACH_WHERE_HIT) {
    for (int i = 0; i < count; ++i) {
      boxes[i] = Qv_Rect::From_Size(squares[i].x, squares[i].y, Qv_HANDLE_SIZE, Qv_HANDLE_SIZE);
    }
    drawonable->Draw_Rects(Qv_White, *styles.normal, boxes, count, 0);
    return;
  }
  for (int first = 0; first < count;) {
    const Qv_Style& style = styles.For(squares[first].where);
    int end = first;
    for (; end < count && &styles.For(squares[end].where) == &style; ++end) {
      boxes[end - first] = Qv_Rect::From_Size(squares[end].x, squares[end].y, Qv_HANDLE_SIZE, Qv_HANDLE_SIZE);
    }
    drawonable->Draw_Rects(Qv_White, style, boxes, end - first, 0);
    first = end;
  }
}

void Draw_Rect_Handles(int l, int t, int w, int h, Qv_Drawonable* drawonable, const Handle_Styles& styles) {
  const int last = Qv_HANDLE_SIZE;
  const int middle = Qv_HANDLE_SIZE / 2;
  const Handle_Square squares[] = {
      {Qv_ATTACH_NW, l, t},
      {Qv_ATTACH_W, l, t + h / 2 - middle},
      {Qv_ATTACH_SW, l, t + h - last},
      {Qv_ATTACH_N, l + w / 2 - middle, t},
      {Qv_ATTACH_S, l + w / 2 - middle, t + h - last},
      {Qv_ATTACH_NE, l + w - last, t},
      {Qv_ATTACH_E, l + w - last, t + h / 2 - middle},
      {Qv_ATTACH_SE, l + w - last, t + h - last},
  };
  Draw_Squares(squares, 8, drawonable, styles);
}

void Draw_Line_Handles(int x1, int y1, int x2, int y2, Qv_Drawonable* drawonable, const Handle_Styles& styles) {
  const Handle_Square squares[] = {{Qv_ATTACH_END_1, x1 - grow, y1 - grow}, {Qv_ATTACH_END_2, x2 - grow, y2 - grow}};
  Draw_Squares(squares, 2, drawonable, styles);
}

void draw_handles(Qv_Object part, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Object item = Object_Slot(part, ITEM);
  if (!item.Valid()) return;
  const Qv_Object owner = Object_Slot(part, OWNER);
  Widget_Styles read_here;
  const Widget_Styles* widget = drawing_map_styles;
  if (widget == nullptr || widget->map != owner) {
    read_here = Read_Widget_Styles(Object_Slot(owner, OWNER));
    widget = &read_here;
  }
  const Qv_Style own_fill(part.Get(FILL_STYLE, missing_as_zero));
  Handle_Styles styles{own_fill.Get_Data() != nullptr ? &own_fill : &widget->fill, &widget->highlight};
  if (widget->closest == item) styles.highlighted = widget->where;
  if (Is_Line(item)) {
    int dx = 0, dy = 0;
    Qv_Convert_Coordinates(item.Get_Owner_Object(), 0, 0, Object_Slot(part, WINDOW), dx, dy);
    Draw_Line_Handles(Int_Slot(item, X1) + dx, Int_Slot(item, Y1) + dy, Int_Slot(item, X2) + dx,
                      Int_Slot(item, Y2) + dy, drawonable, styles);
    return;
  }
  Draw_Rect_Handles(Int_Slot(part, LEFT) + x_offset, Int_Slot(part, TOP) + y_offset, Int_Slot(part, WIDTH),
                    Int_Slot(part, HEIGHT), drawonable, styles);
}

// The map's parts drawn as the map prototype draws them, with the widget's
// styles read once for all of them.
void draw_handles_map(Qv_Object map, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Widget_Styles styles = Read_Widget_Styles(Object_Slot(map, OWNER));
  styles.map = map;
  const Drawing_Map_Scope scope(styles);
  const Qv_Draw_Method draw_parts(Qv_Map.Get(INTERNAL_DRAW_METHOD));
  draw_parts(map, drawonable, x_offset, y_offset);
}

bool In_Line_Handle(const Qv_Object& part, const Qv_Object& item, int hx, int hy) {
  int px = hx, py = hy;
  Qv_Convert_Coordinates(part, hx, hy, item.Get_Owner_Object(), px, py);
  const auto near = [&](Qv_Slot_Key kx, Qv_Slot_Key ky) {
    const int dx = px - Int_Slot(item, kx), dy = py - Int_Slot(item, ky);
    return dx >= -grow && dx <= grow && dy >= -grow && dy <= grow;
  };
  return near(X1, Y1) || near(X2, Y2);
}

bool In_Rect_Handle(const Qv_Object& part, int hx, int hy) {
  const int w = Int_Slot(part, WIDTH), h = Int_Slot(part, HEIGHT);
  const int middle = Qv_HANDLE_SIZE / 2;
  const bool top = hy <= Qv_HANDLE_SIZE;
  const bool middle_row = hy >= h / 2 - middle && hy <= h / 2 + middle;
  const bool bottom = hy > h - Qv_HANDLE_SIZE;
  const bool any_row = top || middle_row || bottom;
  if (hx <= Qv_HANDLE_SIZE) return any_row;
  if (hx >= w / 2 - middle && hx <= w / 2 + middle) return top || bottom;
  if (hx > w - Qv_HANDLE_SIZE) return any_row;
  return false;
}

Qv_Object handle_under_point(Qv_Object, Qv_Object widget, Qv_Object window, int x, int y) {
  if (!Qv_Point_Inside_Owners(widget, x, y, window)) return Qv_Object();
  const Qv_Value_List parts = List_Slot(Object_Slot(widget, FEEDBACK_OBJECT), GRAPHICAL_PARTS);
  for (const Qv_Object& part : Objects_Of(parts)) {
    int hx = 0, hy = 0;
    if (!part.Valid() || !Qv_Convert_Coordinates(window, x, y, part, hx, hy)) continue;
    const Qv_Object item = Object_Slot(part, ITEM);
    if (!item.Valid() || !Qv_Hit_Test_Object(part, x, y, window).Valid()) continue;
    if (Is_Line(item) ? In_Line_Handle(part, item, hx, hy) : In_Rect_Handle(part, hx, hy)) return item;
  }
  return Qv_Object();
}

Qv_Object closest_select_point(Qv_Object widget, Qv_Object object, Qv_Object window, int x, int y) {
  int ox = x, oy = y;
  Qv_Convert_Coordinates(window, x, y, object.Get_Owner_Object(), ox, oy);
  const Qv_Move_Grow_Where_Attach where = qv_closest_handle_of(object, ox, oy);
  const Qv_Object previous_object = Object_Slot(widget, SELECT_CLOSEST_POINT_OBJ);
  const Qv_Value previous_where = widget.Get(SELECT_CLOSEST_POINT_WHERE, missing_as_zero);
  const Qv_Value where_value = Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>(where);
  widget.Set(SELECT_CLOSEST_POINT_OBJ, object, create_or_set);
  widget.Set(SELECT_CLOSEST_POINT_WHERE, where_value, create_or_set);
  const bool same = previous_object == object && previous_where.Type() == where_value.Type() &&
                    previous_where.Payload() == where_value.Payload();
  return same ? Qv_Object() : object;
}

}  // namespace

Qv_Formula selections_handles_lt(handles_left, "selections_handles_lt");
Qv_Formula selections_handles_wh(handles_width, "selections_handles_wh");
Qv_Registered_Method<Qv_Draw_Method_Type> selection_handles_draw(draw_handles, "selection_handles_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> selection_handles_map_draw(draw_handles_map, "selection_handles_map_draw");
Qv_Registered_Method<Qv_Where_Method_Type> selection_handles_where_function(handle_under_point,
                                                                            "selection_handles_where_function");
Qv_Registered_Method<Qv_Where_Method_Type> Qv_Default_Closest_Select_Point(closest_select_point,
                                                                           "Qv_Default_Closest_Select_Point");

Qv_Move_Grow_Where_Attach qv_closest_handle_of(const Qv_Object& object, int x, int y) {
  if (Is_Line(object)) {
    const auto distance = [&](Qv_Slot_Key kx, Qv_Slot_Key ky) {
      const long long dx = Int_Slot(object, kx) - x, dy = Int_Slot(object, ky) - y;
      return dx * dx + dy * dy;
    };
    return distance(X1, Y1) < distance(X2, Y2) ? Qv_ATTACH_END_1 : Qv_ATTACH_END_2;
  }
  const int l = Int_Slot(object, LEFT), t = Int_Slot(object, TOP);
  const int w3 = Int_Slot(object, WIDTH) / 3, h3 = Int_Slot(object, HEIGHT) / 3;
  const int column = x > l + 2 * w3 ? 2 : x >= l + w3 ? 1 : 0;
  const int row = y > t + 2 * h3 ? 2 : y < t + h3 ? 0 : 1;
  // The middle cell answers the north-west handle, not the centre.
  static constexpr Qv_Move_Grow_Where_Attach cells[3][3] = {
      {Qv_ATTACH_NW, Qv_ATTACH_N, Qv_ATTACH_NE},
      {Qv_ATTACH_W, Qv_ATTACH_NW, Qv_ATTACH_E},
      {Qv_ATTACH_SW, Qv_ATTACH_S, Qv_ATTACH_SE},
  };
  return cells[row][column];
}

void qv_keep_handles_group_place(const Qv_Object& map) {
  map.Set(Group_Place_Key(), handles_group_place_formula.Make_Constraint(), create_or_set);
}
