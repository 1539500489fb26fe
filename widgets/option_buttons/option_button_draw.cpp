/*
 * Draws an option button as a face with a label and an indicator at its right end. The draw method
 * gathers the button's slots into one record, then branches on the look: Motif and Windows leave
 * the face to the shared button painter and add a box or an arrow on top, while Macintosh draws
 * everything itself. Indicators are placed by counting back from the right edge, in the room that
 * the button's width formula adds to the pop-up's width, so the two must change together.
 */
#include "widgets/option_buttons/option_button_draw.h"

#include <cstring>
#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_update.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_painter.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scroll_bars/scroll_arrow_draw.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int copy_function = 0;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
bool Bool(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<bool>(object.Get(key)); }

// The face and label of the Motif and Windows looks, as the button painter
// draws a button that is neither pressed nor the default.
void Draw_Face(const Qv_Object& button, const Qv_Box_And_Label& painted, Qv_Drawonable* drawonable) {
  // A copy is changed, so the caller's record keeps its values for the indicator drawn next.
  Qv_Box_And_Label face = painted;
  face.kind = Qv_BUTTON_KIND;
  face.alignment = Qv_LEFT_ALIGN;
  // Menu items have this slot too, so the label starts as far in as the text of an entry does.
  face.text_offset = Int(button, INTERNAL_MENU_ITEM_LEFT_OFFSET);
  qv_draw_box_and_label(face, drawonable);
}

void Draw_Macintosh(const Qv_Object& button, const Qv_Box_And_Label& painted, Qv_Drawonable* drawonable) {
  int x = painted.rect.left, y = painted.rect.top, w = painted.rect.width, h = painted.rect.height;
  // Room for the fringe takes 4 pixels from each side: a 100 by 30 button at 0, 0 is drawn as 92
  // by 22 at 4, 4.
  if (painted.fringe) {
    x += 4;
    y += 4;
    w -= 8;
    h -= 8;
  }
  // The shadow comes first because the white box then covers all of it but the part that reaches
  // one pixel further right and down.
  drawonable->Draw_Rect(Qv_Black, Qv_No_Style, x + 3, y + 3, w - 3, h - 3, copy_function);
  drawonable->Draw_Rect(Qv_Black, Qv_White, x, y, w - 1, h - 1, copy_function);
  // From here x and y lie one pixel inside the box while w and h still measure all of it, which
  // the sums below allow for.
  x += 1;
  y += 1;
  // An inactive button greys its text and its triangle; a label object is drawn without this
  // style.
  const Qv_Style& style = painted.active ? Qv_Black : Qv_Widget_Gray_Stipple;
  if (painted.label_text.Type() == Qv_STRING_ID) {
    const Qv_String text(painted.label_text);
    const char* characters = text.Text() != nullptr ? text.Text() : "";
    const int length = static_cast<int>(std::strlen(characters));
    int width = 0, ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
    drawonable->Text_Extents(painted.font, characters, length, width, ascent, descent, left_bearing, right_bearing);
    // Centred by height: with h 22, ascent 11 and descent 3 the text starts (22 - 3 - 14) / 2 = 2
    // pixels below y.
    drawonable->Draw_String(style, characters, length, painted.font, x + Int(button, INTERNAL_MENU_ITEM_LEFT_OFFSET),
                            y + (h - 3 - ascent - descent) / 2, copy_function, Qv_No_Style, false);
  } else if (painted.label_object.Valid()) {
    const Qv_Object& object = painted.label_object;
    // Centred in what remains after 20 pixels are kept for the triangle: with w 92 and an object
    // 30 wide, LEFT becomes (92 - 3 - 30 - 20) / 2 = 19. The object's own position is overwritten
    // at each drawing.
    qv_set_while_drawing(object, LEFT, (w - 3 - Int(object, WIDTH) - 20) / 2);
    qv_set_while_drawing(object, TOP, (h - 3 - Int(object, HEIGHT)) / 2 + 2);
    Qv_Draw_Object(object, drawonable, x, y);
  }
  const int row = y + (h - 9) / 2;
  // A triangle pointing down: six rows, each starting one pixel further right and spanning two
  // less, from 10 down to 0, where the last row is its tip.
  for (int i = 0; i < 6; ++i) {
    drawonable->Draw_Segment(style, x + w - 18 + i, row + i, x + w - 18 + i + (10 - 2 * i), row + i, copy_function);
  }
}

void draw_option_button(Qv_Object button, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  Qv_Box_And_Label painted;
  painted.rect = {Int(button, LEFT) + x_offset, Int(button, TOP) + y_offset, Int(button, WIDTH), Int(button, HEIGHT)};
  painted.active = Bool(button, ACTIVE);
  painted.key_selected = Bool(button, KEY_SELECTED);
  painted.fringe = Bool(button, LEAVE_ROOM_FOR_FRINGE);
  painted.font = Qv_Font(button.Get(FONT));
  painted.colours = Computed_Colors_Record(button.Get(INTERNAL_STYLE_RECORD));
  painted.look = Qv_Checked_Look(button.Get(WIDGET_LOOK));
  // A missing label is allowed: it matches none of the branches, and the button is drawn without
  // one.
  const Qv_Value& label = button.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
  if (label.Type() == Qv_STRING_ID) {
    painted.label_text = label;
  } else if (label.Type() == Qv_OBJECT_ID) {
    painted.label_object = Qv_Object(label);
  } else if (label.Has_Value()) {
    std::cerr << "** Quarvel_Error: " << "String slot of widget " << button
              << " should have string or object type, but value is " << label << std::endl;
    Qv_Abort_On_Object(button, INTERNAL_REAL_STRING_OR_OBJ);
  }
  const Qv_Widget_Rect& rect = painted.rect;
  switch (painted.look) {
    case Qv_MOTIF_LOOK:
      Draw_Face(button, painted, drawonable);
      // The box has a fixed size, so it is clipped to the button in case the button is smaller.
      // The pop must come before the return, or the clip would stay on for later drawing.
      drawonable->Clip_Push_Rect(rect.left, rect.top, rect.width, rect.height);
      // In a button 30 high the box, 12 by 8, starts 11 pixels down and leaves 12 pixels free to
      // its right.
      qv_draw_motif_box(rect.left + rect.width - 24, rect.top + (rect.height - 8) / 2, 12, 8, false, painted.colours,
                        drawonable);
      drawonable->Clip_Pop();
      return;
    case Qv_WINDOWS_LOOK:
      Draw_Face(button, painted, drawonable);
      // The arrow takes the last 16 pixels over the full height, the same 16 the width formula
      // adds for this look.
      qv_draw_windows_arrow({rect.left + rect.width - 16, rect.top, 16, rect.height}, Qv_SCROLL_ARROW_DOWN, false,
                            painted.colours, drawonable);
      return;
    case Qv_MACINTOSH_LOOK:
      Draw_Macintosh(button, painted, drawonable);
      return;
  }
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> option_button_draw(draw_option_button, "option_button_draw");
