// The painter that buttons, check boxes and radio buttons share: the rings
// and face of a button, or the small box of a check box or radio button,
// then the label (a text or a graphical object) clipped to the room left.
// Option buttons and menu items use its pieces too.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"
#include "widgets/looks/box_drawing.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"

class Qv_Drawonable;

enum Qv_Box_Kind : int {
  Qv_BUTTON_KIND = 0,
  Qv_RADIO_BUTTON_KIND = 1,
  Qv_CHECK_BOX_KIND = 2,
  Qv_MENU_ITEM_KIND = 3,  // only for qv_label_style
};

// Everything the painter needs, read from a widget's slots by its draw
// method. The label is label_text when that is a string value, else
// label_object when that is valid, else there is none.
struct Qv_Box_And_Label {
  Qv_Widget_Rect rect;
  Qv_Value label_text;
  Qv_Object label_object;
  bool interim = false;
  bool selected = false;  // SELECTED and FINAL_FEEDBACK_WANTED
  bool active = true;
  bool key_selected = false;
  bool is_default = false;  // buttons only
  bool fringe = false;      // buttons only
  Qv_Font font;
  Computed_Colors_Record colours;
  Qv_Widget_Look look = Qv_MOTIF_LOOK;
  int kind = Qv_BUTTON_KIND;
  int box_width = 0;
  int box_height = 0;
  bool box_on_left = false;
  int alignment = 0;  // a Qv_Alignment payload
  int text_offset = 0;
  bool mask = false;
};

// Draws the widget on the drawonable. A kind other than the three widgets
// stops with "Switch statement is not complete". The label object's LEFT,
// TOP and (Macintosh, pressed) LINE_STYLE are set while it is drawn; those
// sets leave no redraw pending.
void qv_draw_box_and_label(const Qv_Box_And_Label& widget, Qv_Drawonable* drawonable);

// The style of a text label: Qv_Black or Qv_White when active, the grey or
// white stipple when not, dark or light by look, kind and highlight.
Qv_Style qv_label_style(bool active, bool highlighted, const Computed_Colors_Record& colours,
                        Qv_Widget_Look look, int kind);
// The room a button's rings take on each side, beyond its face.
int qv_button_fringe_size(Qv_Widget_Look look, bool fringe, bool key_selected, bool is_default);
// The face of a button; returns how far the label sits inside it.
int qv_draw_button_face(const Qv_Widget_Rect& rect, Qv_Widget_Look look, bool depressed,
                        const Computed_Colors_Record& colours, Qv_Drawonable* drawonable);
void qv_draw_check_box(const Qv_Widget_Rect& box, Qv_Widget_Look look, bool selected, bool interim,
                       const Computed_Colors_Record& colours, bool mask, Qv_Drawonable* drawonable);
void qv_draw_radio_box(const Qv_Widget_Rect& box, Qv_Widget_Look look, bool selected, bool interim,
                       const Computed_Colors_Record& colours, bool mask, Qv_Drawonable* drawonable);

// The side of a check box's box and the diameter of a radio button's, by look.
int qv_check_box_side(Qv_Widget_Look look);
int qv_radio_button_diameter(Qv_Widget_Look look);

// The black outline styles of the Macintosh look, one to three pixels
// thick, and its inactive default ring; made on first use.
const Qv_Style& qv_black_line(int thickness);
const Qv_Style& qv_light_gray_ring();
// Lets go of the styles the painter made.
void qv_release_painter_styles();

// Sets a slot of an object being drawn by its owner's painter without
// leaving the demons of the change pending, so that drawing a widget does
// not schedule another redraw of it.
void qv_set_while_drawing(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value);
