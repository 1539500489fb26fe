/*
 * Paints a button, check box or radio button from one Qv_Box_And_Label, and holds the
 * look-dependent sizes and styles that other code shares. qv_draw_box_and_label works from the
 * outside in: rings and face, or the box at one side, take their part off a single rectangle, and
 * the label is placed in what is left. Styles are kept in one static record, made on first use and
 * dropped together by qv_release_painter_styles.
 */
#include "widgets/buttons/button_painter.h"

#include <cstring>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_update.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int copy_function = 0;
constexpr int mask_function = 7;

struct Painter_Styles {
  Qv_Style black[3];     // "black", 1 to 3 pixels thick
  Qv_Style light_gray;   // "ltgray", 3 pixels thick
  Qv_Style key_ring;     // black on a 50 per cent grey stipple
  Qv_Style window_default_outline;
};
Painter_Styles styles;

Qv_Style Named(const char* colour, int thickness) {
  Qv_Style_Properties properties;
  properties.thickness = thickness;
  return Qv_Style(colour, properties);
}

const Qv_Style& Key_Ring() {
  if (!Qv_Handle_Is_Set(styles.key_ring)) styles.key_ring = Qv_Style::Gray_Stipple_Style(50, Qv_Stippled_Fill);
  return styles.key_ring;
}

const Qv_Style& Window_Default_Outline() {
  if (!Qv_Handle_Is_Set(styles.window_default_outline)) {
    Qv_Style_Properties properties;
    properties.thickness = 1;
    styles.window_default_outline = Qv_Style(0, 0, 0, properties);
  }
  return styles.window_default_outline;
}

[[noreturn]] void Unknown_Look() { Qv_Fatal_Error("Unknown Look parameter"); }

int Function(bool mask) { return mask ? mask_function : copy_function; }

int Rounded(float value) { return static_cast<int>(value + 0.5f); }

// Draws what surrounds the face and shrinks the caller's rect to the face itself. In the Motif and
// Macintosh looks the amount taken off each side must be half of qv_button_fringe_size for the
// same flags, or the size formulas and the drawing drift apart. The rings use copy_function
// whatever widget.mask holds.
void Draw_Button_Rings(Qv_Widget_Rect& rect, const Qv_Box_And_Label& widget, bool depressed,
                       Qv_Drawonable* drawonable) {
  switch (widget.look) {
    case Qv_MOTIF_LOOK:
      if (widget.key_selected) {
        drawonable->Draw_Rect(Qv_Key_Border_Line, Qv_No_Style, rect.left, rect.top, rect.width, rect.height,
                              copy_function);
      }
      // With fringe the room for the key border is kept even when no border is drawn, so the face
      // stays put when key selection changes. Without fringe the face moves in by 2 on each side.
      if (widget.fringe || widget.key_selected) rect = qv_inset_rect(rect, 2);
      if (widget.is_default) {
        qv_draw_motif_box(rect.left, rect.top, rect.width, rect.height, true, widget.colours, drawonable);
      }
      if (widget.fringe || widget.is_default) rect = qv_inset_rect(rect, 5);
      break;
    case Qv_WINDOWS_LOOK:
      // This outline takes its pixel from the button's own area, since the Windows fringe size is
      // 0. While the button is pressed it is left out and the face fills the whole rect.
      if (widget.is_default && !depressed) {
        drawonable->Draw_Rect(Window_Default_Outline(), Qv_No_Style, rect.left, rect.top, rect.width,
                              rect.height, copy_function);
        rect = qv_inset_rect(rect, 1);
      }
      break;
    case Qv_MACINTOSH_LOOK:
      if (widget.is_default) {
        const Qv_Style& ring = widget.active ? qv_black_line(3) : qv_light_gray_ring();
        drawonable->Draw_Round_Rect(ring, Qv_No_Style, rect.left, rect.top, rect.width, rect.height, 8, 8,
                                    copy_function);
      }
      if (widget.fringe || widget.is_default) rect = qv_inset_rect(rect, 4);
      break;
    default:
      Unknown_Look();
  }
}

// The box of a check box or radio button, and the room left for the label.
void Draw_Box(Qv_Widget_Rect& rect, const Qv_Box_And_Label& widget, Qv_Drawonable* drawonable) {
  // The box is centred in height with integer division: 15 in a height of 34 starts 19 / 2 = 9
  // pixels down.
  const Qv_Widget_Rect box{widget.box_on_left ? rect.left : rect.left + rect.width - widget.box_width,
                           rect.top + (rect.height - widget.box_height) / 2, widget.box_width,
                           widget.box_height};
  if (widget.kind == Qv_RADIO_BUTTON_KIND) {
    qv_draw_radio_box(box, widget.look, widget.selected, widget.interim, widget.colours, widget.mask,
                      drawonable);
  } else {
    qv_draw_check_box(box, widget.look, widget.selected, widget.interim, widget.colours, widget.mask,
                      drawonable);
  }
  // The left edge moves only when the box stands there, but the width shrinks either way. From 73
  // with a box of 15 and a gap of 5, the label gets 53 pixels, starting at 20 or at 0.
  if (widget.box_on_left) rect.left += widget.box_width + widget.text_offset;
  rect.width -= widget.box_width + widget.text_offset;
}

// Draws the label inside the rect; returns whether there is a label box.
bool Draw_Label(const Qv_Widget_Rect& rect, const Qv_Box_And_Label& widget, bool depressed,
                Qv_Drawonable* drawonable, Qv_Widget_Rect& label_box) {
  if (widget.label_text.Type() == Qv_STRING_ID) {
    const Qv_String text(widget.label_text);
    const char* characters = text.Text() != nullptr ? text.Text() : "";
    const int length = static_cast<int>(std::strlen(characters));
    int width = 0, ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
    drawonable->Text_Extents(widget.font, characters, length, width, ascent, descent, left_bearing,
                             right_bearing);
    int x = rect.left + (rect.width - width) / 2;
    if (widget.alignment == Qv_LEFT_ALIGN) x = rect.left + widget.text_offset;
    if (widget.alignment == Qv_RIGHT_ALIGN) x = rect.left + rect.width - width - 2;
    const int y = rect.top + (rect.height - ascent - descent) / 2;
    const Qv_Style style = qv_label_style(widget.active, depressed, widget.colours, widget.look, widget.kind);
    drawonable->Draw_String(style, characters, length, widget.font, x, y, Function(widget.mask), Qv_No_Style,
                            false);
    label_box = {x, y, width, ascent + descent};
    return true;
  }
  const Qv_Object& object = widget.label_object;
  if (!object.Valid()) return false;
  const int width = static_cast<int>(object.Get(WIDTH));
  const int height = static_cast<int>(object.Get(HEIGHT));
  // LEFT and TOP are set relative to rect, because rect.left and rect.top go to Qv_Draw_Object as
  // offsets. An object 20 wide in a rect of 60 gets LEFT 20.
  qv_set_while_drawing(object, LEFT, (rect.width - width) / 2);
  qv_set_while_drawing(object, TOP, (rect.height - height) / 2);
  bool whitened = false;
  // A pressed Macintosh button has a black face on which a black line would vanish, so the line is
  // white for this one drawing. Comparing Data() limits the swap to Qv_Black itself; other line
  // styles keep their colour.
  if (widget.look == Qv_MACINTOSH_LOOK && depressed) {
    const Qv_Value& line = object.Get(LINE_STYLE, Qv_Get_Errors_As_Values);
    if (line.Type() == Qv_Style_Type() && Qv_Style(line).Data() == Qv_Black.Data()) {
      qv_set_while_drawing(object, LINE_STYLE, Qv_White);
      whitened = true;
    }
  }
  Qv_Draw_Object(object, drawonable, rect.left, rect.top);
  if (whitened) qv_set_while_drawing(object, LINE_STYLE, Qv_Black);
  label_box = {rect.left + static_cast<int>(object.Get(LEFT)), rect.top + static_cast<int>(object.Get(TOP)),
               width, height};
  return true;
}

void Draw_Key_Ring(Qv_Widget_Rect rect, const Qv_Box_And_Label& widget, bool depressed, bool has_label,
                   const Qv_Widget_Rect& label_box, Qv_Drawonable* drawonable) {
  if (widget.kind == Qv_BUTTON_KIND) {
    rect = qv_inset_rect(rect, 2);
    if (depressed) {
      // A pressed rect was shifted by 1 but not made smaller. For an area 50 wide from 0, the
      // inset gives 3 to 49 instead of 2 to 48, and taking 1 off the size brings the right and
      // bottom edges back.
      rect.width -= 1;
      rect.height -= 1;
    }
    drawonable->Draw_Rect(Key_Ring(), Qv_No_Style, rect.left, rect.top, rect.width, rect.height, copy_function);
  } else if (has_label) {
    drawonable->Draw_Rect(Key_Ring(), Qv_No_Style, label_box.left - 2, label_box.top - 1, label_box.width + 4,
                          label_box.height + 2, Function(widget.mask));
  }
}

}  // namespace

const Qv_Style& qv_black_line(int thickness) {
  // The thickness has to be 1, 2 or 3, as it picks the array element directly.
  Qv_Style& style = styles.black[thickness - 1];
  if (!Qv_Handle_Is_Set(style)) style = Named("black", thickness);
  return style;
}

const Qv_Style& qv_light_gray_ring() {
  if (!Qv_Handle_Is_Set(styles.light_gray)) styles.light_gray = Named("ltgray", 3);
  return styles.light_gray;
}

// Assigning a fresh record lets go of all handles at once. References handed out earlier by
// qv_black_line or qv_light_gray_ring then refer to unset styles, so fetch them anew after a
// release.
void qv_release_painter_styles() { styles = Painter_Styles(); }

// Changes a slot from inside a draw method. An equal value returns early and touches nothing.
// Otherwise Set comes first and the slot's queue entries are removed after it, so the change
// leaves no pending work behind; in the other order, entries made by Set would stay.
void qv_set_while_drawing(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value) {
  if (object.Get(key, Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context) == value) return;
  object.Set(key, value, Qv_Set_May_Create | Qv_Set_May_Exist);
  object.Get_Queue().Delete_Slot_Entries(object.Get_Slot(key).Record());
}

int qv_check_box_side(Qv_Widget_Look look) {
  switch (look) {
    case Qv_MOTIF_LOOK: return 15;
    case Qv_WINDOWS_LOOK: return 13;
    case Qv_MACINTOSH_LOOK: return 12;
  }
  Unknown_Look();
}

int qv_radio_button_diameter(Qv_Widget_Look look) {
  switch (look) {
    case Qv_MOTIF_LOOK: return 15;
    case Qv_WINDOWS_LOOK:
    case Qv_MACINTOSH_LOOK: return 12;
  }
  Unknown_Look();
}

// Totals for both sides: 4 and 10 are twice the Motif insets of 2 and 5 in Draw_Button_Rings, and
// 8 is twice the Macintosh inset of 4. With fringe and default both set, the 10 still counts once.
int qv_button_fringe_size(Qv_Widget_Look look, bool fringe, bool key_selected, bool is_default) {
  switch (look) {
    case Qv_MOTIF_LOOK: return (fringe || key_selected ? 4 : 0) + (fringe || is_default ? 10 : 0);
    case Qv_WINDOWS_LOOK: return 0;
    case Qv_MACINTOSH_LOOK: return fringe || is_default ? 8 : 0;
  }
  Unknown_Look();
}

Qv_Style qv_label_style(bool active, bool highlighted, const Computed_Colors_Record& colours,
                        Qv_Widget_Look look, int kind) {
  bool dark = true;
  if (kind == Qv_BUTTON_KIND || kind == Qv_MENU_ITEM_KIND) {
    switch (look) {
      case Qv_MOTIF_LOOK: dark = colours->light; break;
      case Qv_WINDOWS_LOOK: dark = colours->light || (highlighted && kind == Qv_MENU_ITEM_KIND); break;
      case Qv_MACINTOSH_LOOK: dark = !highlighted; break;
      default: Unknown_Look();
    }
  }
  if (active) return dark ? Qv_Black : Qv_White;
  return dark ? Qv_Widget_Gray_Stipple : Qv_Widget_White_Stipple;
}

// Returns how far the label area lies inside the face on each side. Button_Rings adds a fixed 10
// for this, so the result has to stay at 5 or less.
int qv_draw_button_face(const Qv_Widget_Rect& face, Qv_Widget_Look look, bool depressed,
                        const Computed_Colors_Record& colours, Qv_Drawonable* drawonable) {
  drawonable->Clip_Push_Rect(face.left, face.top, face.width, face.height);
  int inset = 0;
  switch (look) {
    case Qv_MOTIF_LOOK:
      qv_draw_motif_box(face.left, face.top, face.width, face.height, depressed, colours, drawonable);
      inset = 5;
      break;
    case Qv_WINDOWS_LOOK: {
      Qv_Widget_Rect rect = face;
      // Unpressed, each of the two nested edges uses two different styles. Pressed, the outer edge
      // is shad all round and the inner one back all round, which flattens the bevel. A face 60
      // wide leaves 56 for the fill after both insets.
      qv_draw_box_edges(rect.left, rect.top, rect.width, rect.height, depressed ? colours->shad : colours->high,
                        colours->shad, drawonable);
      rect = qv_inset_rect(rect, 1);
      qv_draw_box_edges(rect.left, rect.top, rect.width, rect.height, depressed ? colours->back : colours->fore,
                        colours->back, drawonable);
      rect = qv_inset_rect(rect, 1);
      drawonable->Draw_Rect(Qv_No_Style, colours->fore, rect.left, rect.top, rect.width, rect.height,
                            copy_function);
      inset = 2;
      break;
    }
    case Qv_MACINTOSH_LOOK:
      drawonable->Draw_Round_Rect(qv_black_line(1), depressed ? Qv_Black : Qv_White, face.left, face.top,
                                  face.width, face.height, 5, 5, copy_function);
      inset = 5;
      break;
    default:
      // The pop comes first because Unknown_Look does not return.
      drawonable->Clip_Pop();
      Unknown_Look();
  }
  drawonable->Clip_Pop();
  return inset;
}

void qv_draw_check_box(const Qv_Widget_Rect& box, Qv_Widget_Look look, bool selected, bool interim,
                       const Computed_Colors_Record& colours, bool mask, Qv_Drawonable* drawonable) {
  const bool on = selected || interim;
  const int function = Function(mask);
  drawonable->Clip_Push_Rect(box.left, box.top, box.width, box.height);
  switch (look) {
    case Qv_MOTIF_LOOK:
      // qv_draw_motif_box takes no drawing function, so the mask is a filled rectangle of the same
      // size instead.
      if (mask) {
        drawonable->Draw_Rect(Qv_No_Style, Qv_On_Bits, box.left, box.top, box.width, box.height, function);
      } else {
        qv_draw_motif_box(box.left, box.top, box.width, box.height, on, colours, drawonable);
      }
      break;
    case Qv_WINDOWS_LOOK: {
      Qv_Widget_Rect inner = box;
      // One pair of styles for each frame, outer frame first. Each pass moves in by one pixel, so
      // a 13 pixel box leaves 9 inside.
      const Qv_Style* frames[2][2] = {{&colours->back, &colours->high}, {&colours->shad, &colours->fore}};
      for (const auto& frame : frames) {
        if (mask) {
          drawonable->Draw_Rect(Qv_On_Bits, Qv_No_Style, inner.left, inner.top, inner.width, inner.height,
                                function);
        } else {
          qv_draw_box_edges(inner.left, inner.top, inner.width, inner.height, *frame[0], *frame[1], drawonable);
        }
        inner = qv_inset_rect(inner, 1);
      }
      drawonable->Draw_Rect(Qv_No_Style, interim ? colours->fore : Qv_White, inner.left, inner.top, inner.width,
                            inner.height, function);
      if (selected) {
        // The tick is laid out in ninths of the inner width. With a width of 9, m is 1 and the
        // corners lie 1, 3 and 7 pixels from the left; y runs over 3, 4 and 5 from the top, so
        // three strokes one pixel apart make the tick thick.
        const float m = static_cast<float>(inner.width) * 0.11111111f;
        const float left = static_cast<float>(inner.left);
        const float top = static_cast<float>(inner.top);
        const int x1 = Rounded(left + 2 * m - 1);
        const int x2 = Rounded(left + 4 * m - 1);
        const int x3 = Rounded(left + 8 * m - 1);
        for (float y = top + 4 * m - 1; y <= top + 6 * m - 1; y += 1) {
          drawonable->Draw_Polyline_3(qv_black_line(1), Qv_No_Style, x1, Rounded(y), x2, Rounded(y + 2 * m), x3,
                                      Rounded(y - 2 * m), function);
        }
      }
      break;
    }
    case Qv_MACINTOSH_LOOK:
      drawonable->Draw_Rect(qv_black_line(interim ? 2 : 1), Qv_White, box.left, box.top, box.width, box.height,
                            function);
      if (selected) {
        const int l = box.left, t = box.top, w = box.width, h = box.height;
        drawonable->Draw_Segment(qv_black_line(1), l, t, l + w, t + h, function);
        drawonable->Draw_Segment(qv_black_line(1), l, t + h - 1, l + w - 1, t, function);
      }
      break;
    default:
      drawonable->Clip_Pop();
      Unknown_Look();
  }
  drawonable->Clip_Pop();
}

void qv_draw_radio_box(const Qv_Widget_Rect& box, Qv_Widget_Look look, bool selected, bool interim,
                       const Computed_Colors_Record& colours, bool mask, Qv_Drawonable* drawonable) {
  constexpr int pie_slice = 1;
  const bool on = selected || interim;
  const int function = Function(mask);
  // Both uses pass the box already inset by 1, so a 12 pixel box gives a ring of 10 and a dot of
  // 4.
  const auto draw_dot = [&](const Qv_Widget_Rect& ring) {
    const Qv_Widget_Rect dot = qv_inset_rect(ring, 3);
    drawonable->Draw_Arc_Shape(Qv_No_Style, mask ? Qv_On_Bits : Qv_Black, dot.left, dot.top, dot.width,
                               dot.height, 0, 360, function, pie_slice);
  };
  drawonable->Clip_Push_Rect(box.left, box.top, box.width, box.height);
  switch (look) {
    case Qv_MOTIF_LOOK: {
      const Qv_Style& upper = on ? colours->shad : colours->high;
      const Qv_Style& lower = on ? colours->high : colours->shad;
      const Qv_Style& fill = on ? colours->back : colours->fore;
      const int l = box.left, t = box.top;
      const int r = box.left + box.width - 1, b = box.top + box.height - 1;
      const int my = t + (box.height + 1) / 2 - 1, mx = l + (box.width + 1) / 2 - 1;
      // Each half of the diamond is drawn twice, the second time one pixel further in and with the
      // fill, which gives an edge of two pixels. Swapping upper and lower when on makes the
      // diamond look pressed in.
      drawonable->Draw_Polyline_3(upper, Qv_No_Style, l, my, mx, t, r, my, function);
      drawonable->Draw_Polyline_3(upper, fill, l + 1, my, mx, t + 1, r - 1, my, function);
      drawonable->Draw_Polyline_3(lower, Qv_No_Style, l, my, mx, b, r, my, function);
      drawonable->Draw_Polyline_3(lower, fill, l + 1, my, mx, b - 1, r - 1, my, function);
      break;
    }
    case Qv_WINDOWS_LOOK: {
      // Two half circles, from 45 and from 225 degrees, split the ring on a diagonal so that its
      // sides can differ in colour like a bevel.
      drawonable->Draw_Arc_Shape(colours->back, Qv_No_Style, box.left, box.top, box.width, box.height, 45, 180,
                                 function, pie_slice);
      drawonable->Draw_Arc_Shape(colours->high, Qv_No_Style, box.left, box.top, box.width, box.height, 225, 180,
                                 function, pie_slice);
      const Qv_Widget_Rect ring = qv_inset_rect(box, 1);
      const Qv_Style& fill = interim ? colours->fore : Qv_White;
      drawonable->Draw_Arc_Shape(colours->shad, fill, ring.left, ring.top, ring.width, ring.height, 45, 180,
                                 function, pie_slice);
      drawonable->Draw_Arc_Shape(colours->fore, fill, ring.left, ring.top, ring.width, ring.height, 225, 180,
                                 function, pie_slice);
      if (selected) draw_dot(ring);
      break;
    }
    case Qv_MACINTOSH_LOOK:
      drawonable->Draw_Arc_Shape(qv_black_line(interim ? 2 : 1), Qv_White, box.left, box.top, box.width,
                                 box.height, 0, 360, function, pie_slice);
      if (selected) draw_dot(qv_inset_rect(box, 1));
      break;
    default:
      drawonable->Clip_Pop();
      Unknown_Look();
  }
  drawonable->Clip_Pop();
}

void qv_draw_box_and_label(const Qv_Box_And_Label& widget, Qv_Drawonable* drawonable) {
  const bool depressed = widget.interim || widget.selected;
  Qv_Widget_Rect rect = widget.rect;
  if (widget.kind == Qv_RADIO_BUTTON_KIND || widget.kind == Qv_CHECK_BOX_KIND) {
    Draw_Box(rect, widget, drawonable);
  } else if (widget.kind == Qv_BUTTON_KIND) {
    Draw_Button_Rings(rect, widget, depressed, drawonable);
    // The face is painted while the argument is evaluated, and its inset then reduces rect to the
    // label area. A Motif button 100 wide with fringe has a face of 86 and leaves 76 for the
    // label.
    rect = qv_inset_rect(rect, qv_draw_button_face(rect, widget.look, depressed, widget.colours, drawonable));
  } else {
    Qv_Fatal_Error("Switch statement is not complete");
  }
  // Set before the shift below, so a pressed label moves right and down by one pixel without
  // leaving the inside of the face.
  drawonable->Clip_Push_Rect(rect.left, rect.top, rect.width, rect.height);
  if (depressed && widget.look == Qv_WINDOWS_LOOK && widget.kind == Qv_BUTTON_KIND) {
    rect.left += 1;
    rect.top += 1;
  }
  Qv_Widget_Rect label_box;
  const bool has_label = Draw_Label(rect, widget, depressed, drawonable, label_box);
  // Follows Draw_Label because it needs label_box and has to lie over the label. A Motif button
  // shows key selection in Draw_Button_Rings instead.
  if (widget.look == Qv_WINDOWS_LOOK && widget.key_selected) {
    Draw_Key_Ring(rect, widget, depressed, has_label, label_box, drawonable);
  }
  drawonable->Clip_Pop();
}
