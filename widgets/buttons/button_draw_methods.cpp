/*
 * Turns the slots of a button, check box or radio button into a flat record for the shared
 * painter, and works out how large each widget must be. Drawing runs from a registered method
 * through Read_Widget to qv_draw_box_and_label; the check box and radio button masks take the same
 * path with one flag set, while the button mask is built here from simple shapes. The size
 * formulas run separately through Measure_Label and Button_Rings. Their sums have to agree with
 * the insets the painter takes off, or labels get too little or too much room.
 */
#include "widgets/buttons/button_draw_methods.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/enum_type.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_painter.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int mask_function = 7;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
bool Bool(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<bool>(object.Get(key)); }

struct Label_Messages {
  const char* before_widget;
  const char* before_value;
};
constexpr Label_Messages button_label_message{"Label of widget ", " should have string or object value but it is "};
constexpr Label_Messages box_label_message{"String slot of widget ",
                                           " should have string or object type, but value is "};

// The painter's arguments from the widget's slots; buttons leave the box
// fields empty, check boxes and radio buttons pass no default or fringe.
Qv_Box_And_Label Read_Widget(const Qv_Object& widget, int x_offset, int y_offset, int kind,
                             const Label_Messages& messages) {
  Qv_Box_And_Label painted;
  painted.rect = {Int(widget, LEFT) + x_offset, Int(widget, TOP) + y_offset, Int(widget, WIDTH),
                  Int(widget, HEIGHT)};
  painted.interim = Bool(widget, INTERIM_SELECTED);
  // A selected widget looks selected only if it also wants final feedback; INTERIM_SELECTED alone
  // is enough to make it look pressed.
  painted.selected = Bool(widget, SELECTED) && Bool(widget, FINAL_FEEDBACK_WANTED);
  painted.active = Bool(widget, ACTIVE);
  painted.key_selected = Bool(widget, KEY_SELECTED);
  painted.font = Qv_Font(widget.Get(FONT));
  painted.colours = Computed_Colors_Record(widget.Get(INTERNAL_STYLE_RECORD));
  painted.kind = kind;
  Qv_Enum_Holder<Qv_Alignment_Type> alignment(Qv_CENTER_ALIGN);
  alignment = widget.Get(H_ALIGN);
  painted.alignment = alignment;
  painted.look = Qv_Checked_Look(widget.Get(WIDGET_LOOK));
  if (kind == Qv_BUTTON_KIND) {
    painted.is_default = Bool(widget, DEFAULT);
    painted.fringe = Bool(widget, LEAVE_ROOM_FOR_FRINGE);
  } else {
    painted.box_width = Int(widget, BOX_WIDTH);
    painted.box_height = Int(widget, BOX_HEIGHT);
    painted.box_on_left = Bool(widget, BOX_ON_LEFT);
    // The painter leaves this gap between box and label, and uses it again as the margin of left
    // aligned text: with a 15 pixel box on the left such text starts 15 + 5 + 5 = 25 pixels from
    // the widget's edge.
    painted.text_offset = 5;
  }
  // Asking for errors as values lets a failing label reach the last branch below, where the
  // message can name it before the stop.
  const Qv_Value& label = widget.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
  if (label.Type() == Qv_STRING_ID) {
    painted.label_text = label;
  } else if (label.Type() == Qv_OBJECT_ID) {
    painted.label_object = Qv_Object(label);
  } else {
    std::cerr << "** Quarvel_Error: " << messages.before_widget << widget << messages.before_value << label
              << std::endl;
    Qv_Abort_On_Object(widget, INTERNAL_REAL_STRING_OR_OBJ);
  }
  return painted;
}

void draw_button(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  qv_draw_box_and_label(Read_Widget(widget, x_offset, y_offset, Qv_BUTTON_KIND, button_label_message), drawonable);
}

void draw_check_box(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  qv_draw_box_and_label(Read_Widget(widget, x_offset, y_offset, Qv_CHECK_BOX_KIND, box_label_message), drawonable);
}

void draw_check_box_mask(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Qv_Box_And_Label painted = Read_Widget(widget, x_offset, y_offset, Qv_CHECK_BOX_KIND, box_label_message);
  painted.mask = true;
  qv_draw_box_and_label(painted, drawonable);
}

void draw_radio_button(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  qv_draw_box_and_label(Read_Widget(widget, x_offset, y_offset, Qv_RADIO_BUTTON_KIND, button_label_message),
                        drawonable);
}

void draw_radio_button_mask(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Qv_Box_And_Label painted = Read_Widget(widget, x_offset, y_offset, Qv_RADIO_BUTTON_KIND, button_label_message);
  painted.mask = true;
  qv_draw_box_and_label(painted, drawonable);
}

void Fill(Qv_Drawonable* drawonable, const Qv_Widget_Rect& rect) {
  drawonable->Draw_Rect(Qv_No_Style, Qv_On_Bits, rect.left, rect.top, rect.width, rect.height, mask_function);
}

// Corners of 5 by 5 match the Macintosh face drawn by qv_draw_button_face, so the mask follows its
// outline.
void Fill_Rounded(Qv_Drawonable* drawonable, const Qv_Widget_Rect& rect) {
  drawonable->Draw_Round_Rect(Qv_No_Style, Qv_On_Bits, rect.left, rect.top, rect.width, rect.height, 5, 5,
                              mask_function);
}

// Follows the geometry of the painter's Draw_Button_Rings in Qv_On_Bits, so the insets here must
// change along with those. The label is not read at all, since the painter clips it to the inside
// of the face.
void draw_button_mask(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Widget_Rect rect{Int(widget, LEFT) + x_offset, Int(widget, TOP) + y_offset, Int(widget, WIDTH),
                            Int(widget, HEIGHT)};
  const bool fringe = Bool(widget, LEAVE_ROOM_FOR_FRINGE);
  const bool is_default = Bool(widget, DEFAULT);
  const bool key_selected = Bool(widget, KEY_SELECTED);
  switch (Qv_Checked_Look(widget.Get(WIDGET_LOOK))) {
    case Qv_MOTIF_LOOK:
      if (!fringe) {
        Fill(drawonable, rect);
      } else if (is_default) {
        // The key border has the outer 2 pixels to itself. Without key selection nothing is drawn
        // there, so the mask begins at the default box inside them.
        Fill(drawonable, key_selected ? rect : qv_inset_rect(rect, 2));
      } else {
        // Room for the default box is kept but empty here, so only the border line and the face
        // count: the face starts 2 + 5 = 7 pixels in, and the gap between them stays out of the
        // mask.
        if (key_selected) {
          drawonable->Draw_Rect(Qv_Key_Border_Line, Qv_No_Style, rect.left, rect.top, rect.width, rect.height,
                                mask_function);
        }
        Fill(drawonable, qv_inset_rect(rect, 7));
      }
      break;
    case Qv_WINDOWS_LOOK:
      Fill(drawonable, rect);
      break;
    case Qv_MACINTOSH_LOOK:
      if (fringe || is_default) {
        if (is_default) {
          // With_Color_Of keeps the thickness of 3 and takes the colour of Qv_On_Bits, so the mask
          // ring is as thick as the visible one.
          drawonable->Draw_Round_Rect(qv_black_line(3).With_Color_Of(Qv_On_Bits), Qv_No_Style, rect.left,
                                      rect.top, rect.width, rect.height, 8, 8, mask_function);
        }
        Fill_Rounded(drawonable, qv_inset_rect(rect, 4));
      } else {
        Fill_Rounded(drawonable, rect);
      }
      break;
  }
}

// The label as the size formulas see it.
struct Measured_Label {
  enum Kind { none, text, object } kind = none;
  int width = 0;
  int height = 0;
};

// Gives the formulas one view of both label types. Unlike Read_Widget it accepts other label
// values and reports none for them, so a size can be computed before the label is usable.
Measured_Label Measure_Label(const Qv_Object& widget) {
  Measured_Label measured;
  const Qv_Value& label = widget.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
  if (label.Type() == Qv_OBJECT_ID) {
    const Qv_Object object(label);
    if (!object.Valid()) return measured;
    measured.kind = Measured_Label::object;
    measured.width = Int(object, WIDTH);
    measured.height = Int(object, HEIGHT);
    return measured;
  }
  if (label.Type() != Qv_STRING_ID) return measured;
  // A window without a drawonable ends the measuring before Qv_Object_Drawonable_In_Formula is
  // asked. If WINDOW holds no valid object this test is passed over, and the null check below
  // decides.
  const Qv_Value& window_value = widget.Get(WINDOW, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  if (Qv_Object::Value_Is_Object(window_value)) {
    const Qv_Object window(window_value);
    if (window.Valid() &&
        window.Get(INTERNAL_DRAWONABLE, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Payload() == 0) {
      return measured;
    }
  }
  Qv_Drawonable* drawonable = Qv_Object_Drawonable_In_Formula(widget);
  if (drawonable == nullptr) return measured;
  const Qv_Font font(widget.Get(FONT));
  const Qv_String string(label);
  const char* characters = string.Text() != nullptr ? string.Text() : "";
  const int length = static_cast<int>(std::strlen(characters));
  int width = 0, ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
  drawonable->Text_Extents(font, characters, length, width, ascent, descent, left_bearing, right_bearing);
  // The second call overwrites ascent and descent but puts the width of W aside, so an empty label
  // keeps its own width and still gets a full line's height.
  if (length == 0) {
    int w_width = 0;
    drawonable->Text_Extents(font, "W", 1, w_width, ascent, descent, left_bearing, right_bearing);
  }
  measured.kind = Measured_Label::text;
  measured.width = width;
  measured.height = ascent + descent;
  return measured;
}

// Space on both sides together: the fringe plus 10 for the edges of the face. A Motif button with
// fringe gives 4 + 10 + 10 = 24, which is twice the 2 + 5 + 5 pixels the painter takes off each
// side.
int Button_Rings(const Qv_Object& widget) {
  const Qv_Widget_Look look = Qv_Checked_Look(widget.Get(WIDGET_LOOK));
  return qv_button_fringe_size(look, Bool(widget, LEAVE_ROOM_FOR_FRINGE), Bool(widget, KEY_SELECTED),
                               Bool(widget, DEFAULT)) +
         10;
}

int width_of_button(const Qv_Object& widget) {
  const int rings = Button_Rings(widget);
  const Measured_Label label = Measure_Label(widget);
  const int margins = 2 * Int(widget, ITEM_OFFSET) + rings;
  switch (label.kind) {
    case Measured_Label::text: return label.width + 3 + margins;
    case Measured_Label::object: return label.width + margins;
    case Measured_Label::none: break;
  }
  return 20;
}

int height_of_button(const Qv_Object& widget) {
  const int rings = Button_Rings(widget);
  const Measured_Label label = Measure_Label(widget);
  const int margins = 2 * Int(widget, ITEM_OFFSET) + rings;
  switch (label.kind) {
    case Measured_Label::text: return label.height + margins;
    case Measured_Label::object:
      // In the Windows look an object 14 high with ITEM_OFFSET 5 gives 14 + 10 + 10 + 6 = 40,
      // where text of that height gives 34.
      return label.height + margins + (Qv_Checked_Look(widget.Get(WIDGET_LOOK)) == Qv_WINDOWS_LOOK ? 6 : 0);
    case Measured_Label::none: break;
  }
  return 10;
}

int width_of_check_box(const Qv_Object& widget) {
  const int box_width = Int(widget, BOX_WIDTH);
  const Measured_Label label = Measure_Label(widget);
  if (label.kind == Measured_Label::none) return box_width + 20;
  // With text 40 wide, ITEM_OFFSET 5 and a box of 15 this is 40 + 10 + 8 + 15 = 73. The painter
  // takes the box and its gap of 5 off again, which leaves 53 for the label.
  return label.width + 2 * Int(widget, ITEM_OFFSET) + 8 + box_width;
}

int height_of_check_box(const Qv_Object& widget) {
  const int box_height = Int(widget, BOX_HEIGHT);
  const Measured_Label label = Measure_Label(widget);
  if (label.kind == Measured_Label::none) return box_height + 4;
  // The taller of box and label decides: a box of 15 and ITEM_OFFSET 5 give 20 + 10 + 4 = 34
  // beside a label 20 high, and 15 + 10 + 4 = 29 beside one 12 high.
  return std::max(box_height, label.height) + 2 * Int(widget, ITEM_OFFSET) + 4;
}

int check_box_side(const Qv_Object& widget) { return qv_check_box_side(Qv_Checked_Look(widget.Get(WIDGET_LOOK))); }

int radio_diameter(const Qv_Object& widget) {
  return qv_radio_button_diameter(Qv_Checked_Look(widget.Get(WIDGET_LOOK)));
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> button_draw(draw_button, "button_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> button_mask(draw_button_mask, "button_mask");
Qv_Registered_Method<Qv_Draw_Method_Type> checkbox_draw(draw_check_box, "checkbox_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> checkbox_mask(draw_check_box_mask, "checkbox_mask");
Qv_Registered_Method<Qv_Draw_Method_Type> radio_button_draw(draw_radio_button, "radio_button_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> radio_button_mask(draw_radio_button_mask, "radio_button_mask");

Qv_Formula button_width(width_of_button, "button_width");
Qv_Formula button_height(height_of_button, "button_height");
Qv_Formula checkbox_width(width_of_check_box, "checkbox_width");
Qv_Formula checkbox_height(height_of_check_box, "checkbox_height");
// One function serves both formulas, which keeps the box square in each look.
Qv_Formula checkbox_box_width(check_box_side, "checkbox_box_width");
Qv_Formula checkbox_box_height(check_box_side, "checkbox_box_height");
Qv_Formula radio_button_diameter(radio_diameter, "radio_button_diameter");
