/*
 * Paints menus and their items straight from their slots: nothing is kept between two drawings
 * except the two check mark styles, which have to be made before a checked item is drawn. A menu
 * paints its frame first and then lets the aggregate's draw method paint the items over it. An
 * item paints from back to front, so each step may cover the one before: highlight, check mark,
 * label, accelerator. The look and the colour record are read once per call and handed to the
 * helpers, which draw inside the rectangle worked out from the item's slots and the offsets.
 */
#include "widgets/menus/menu_drawing.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/window/window_update.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_painter.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/box_drawing.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

Qv_Style Qv_Inactive_Check_Style;
Qv_Style Qv_Selected_Macintosh_Check_Style;

namespace {

constexpr int copy_function = 0;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
bool Bool(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<bool>(object.Get(key)); }

// Adds the offsets handed to the draw method to LEFT and TOP only: LEFT 10 with an x_offset of 40
// gives 50, while the size stays as the slots have it.
Qv_Widget_Rect Rect_Of(const Qv_Object& object, int x_offset, int y_offset) {
  return {Int(object, LEFT) + x_offset, Int(object, TOP) + y_offset, Int(object, WIDTH), Int(object, HEIGHT)};
}

// One number serves as red, green and blue, so 0.5 gives a middle grey and 1.0 gives white.
Qv_Style Check_Style(float grey) {
  Qv_Style_Properties properties;
  properties.thickness = 2;
  return Qv_Style(grey, grey, grey, properties);
}

void draw_menu(Qv_Object menu, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Widget_Rect frame = Rect_Of(menu, x_offset, y_offset);
  const Computed_Colors_Record colours(menu.Get(INTERNAL_STYLE_RECORD));
  switch (Qv_Checked_Look(menu.Get(WIDGET_LOOK))) {
    case Qv_MOTIF_LOOK:
      qv_draw_motif_box(frame.left, frame.top, frame.width, frame.height, false, colours, drawonable);
      break;
    case Qv_WINDOWS_LOOK: {
      qv_draw_box_edges(frame.left, frame.top, frame.width, frame.height, colours->fore, colours->shad, drawonable);
      // Both insets are measured from the frame, not from each other: the second edge pair lies 1
      // pixel in and the face 2, so the face starts just inside the two edge pairs.
      const Qv_Widget_Rect inner = qv_inset_rect(frame, 1);
      qv_draw_box_edges(inner.left, inner.top, inner.width, inner.height, colours->high, colours->back, drawonable);
      const Qv_Widget_Rect face = qv_inset_rect(frame, 2);
      drawonable->Draw_Rect(Qv_No_Style, colours->fore, face.left, face.top, face.width, face.height, copy_function);
      break;
    }
    case Qv_MACINTOSH_LOOK:
      // The bar prototype may still be null when a plain menu is drawn, so it is tested before the
      // derivation. A bar of 200 by 20 at 0, 0 gets a rectangle of 202 by 21 at -1, -1: its left,
      // top and right lines fall just outside the frame and only the bottom line, in row 19, lies
      // within it.
      if (Qv_Menu_Bar.Valid() && menu.Derives_From(Qv_Menu_Bar)) {
        drawonable->Draw_Rect(Qv_Black, Qv_White, frame.left - 1, frame.top - 1, frame.width + 2, frame.height + 1,
                              copy_function);
      } else {
        // The shadow has to come before the body. In a frame of 100 by 60 it spans columns 3 to 99
        // and the white body columns 0 to 98, so only its last column and last row stay visible.
        // Drawn afterwards, its top and left lines would cross the body.
        drawonable->Draw_Rect(Qv_Black, Qv_No_Style, frame.left + 3, frame.top + 3, frame.width - 3,
                              frame.height - 3, copy_function);
        drawonable->Draw_Rect(Qv_Black, Qv_White, frame.left, frame.top, frame.width - 1, frame.height - 1,
                              copy_function);
      }
      break;
  }
  // The method is taken from the aggregate prototype because the menu's own slot holds this
  // function, and calling that would recurse without end.
  const Qv_Draw_Method draw_parts(Qv_Aggregate.Get(INTERNAL_DRAW_METHOD));
  draw_parts(menu, drawonable, x_offset, y_offset);
}

// The rows fit the separator heights that menu_line_height gives: rows 0 and 1 of 2 in Motif, 3
// and 4 of 9 in Windows, 8 of 16 in Macintosh. Changing one side alone moves the line off the
// middle or out of the item. Both end points belong to the line, hence the - 1: left 2 and width
// 100 end at 101.
void Draw_Separator(const Qv_Widget_Rect& rect, Qv_Widget_Look look, const Computed_Colors_Record& colours,
                    Qv_Drawonable* drawonable) {
  const int x1 = rect.left, x2 = rect.left + rect.width - 1, y = rect.top;
  switch (look) {
    case Qv_MOTIF_LOOK:
      drawonable->Draw_Segment(colours->shad, x1, y, x2, y, copy_function);
      drawonable->Draw_Segment(colours->high, x1, y + 1, x2, y + 1, copy_function);
      break;
    case Qv_WINDOWS_LOOK:
      drawonable->Draw_Segment(colours->back, x1, y + 3, x2, y + 3, copy_function);
      drawonable->Draw_Segment(colours->high, x1, y + 4, x2, y + 4, copy_function);
      break;
    case Qv_MACINTOSH_LOOK: {
      Qv_Style_Properties properties;
      properties.thickness = 1;
      const Qv_Style grey("grey", properties);
      drawonable->Draw_Segment(grey, x1, y + 8, x2, y + 8, copy_function);
      break;
    }
  }
}

// Covers the whole item, so it has to run before anything else of the item is drawn. The black
// Macintosh fill is the reason why check marks and black label objects turn white on a highlighted
// item.
void Draw_Highlight(const Qv_Object& item, const Qv_Widget_Rect& rect, Qv_Widget_Look look,
                    const Computed_Colors_Record& colours, Qv_Drawonable* drawonable) {
  switch (look) {
    case Qv_MOTIF_LOOK:
      qv_draw_motif_box(rect.left, rect.top, rect.width, rect.height, false, colours, drawonable);
      break;
    case Qv_WINDOWS_LOOK:
      drawonable->Draw_Rect(Qv_No_Style, Qv_Style(item.Get(MENU_SELECTED_COLOR)), rect.left, rect.top, rect.width,
                            rect.height, copy_function);
      break;
    case Qv_MACINTOSH_LOOK:
      drawonable->Draw_Rect(Qv_No_Style, Qv_Black, rect.left, rect.top, rect.width, rect.height, copy_function);
      break;
  }
}

void Draw_Check_Mark(const Qv_Widget_Rect& rect, bool active, bool highlighted, Qv_Widget_Look look,
                     Qv_Drawonable* drawonable) {
  Qv_Style style = Qv_Line_2;
  // Inactive is tested first and wins: an inactive item that is highlighted in the Macintosh look
  // still gets the grey mark.
  if (!active) {
    style = Qv_Inactive_Check_Style;
  } else if (look == Qv_MACINTOSH_LOOK && highlighted) {
    style = Qv_Selected_Macintosh_Check_Style;
  }
  const int x = rect.left, y = rect.top, h = rect.height;
  // The mark is centred in the height and at most 12 high. A height of 20 gives 12, with points at
  // y + 10, y + 16 and y + 4; a height of 10 gives 6, with points at y + 5, y + 8 and y + 2.
  const int mark = std::min(h - 4, 12);
  drawonable->Clip_Push_Rect(rect.left, rect.top, rect.width, rect.height);
  drawonable->Draw_Polyline_3(style, Qv_No_Style, x + 2, y + h / 2, x + 5, y + (h + mark) / 2, x + 10,
                              y + (h - mark) / 2, copy_function);
  drawonable->Clip_Pop();
}

// The value must hold a string; both callers test the type first. The pushed clip keeps a long
// text inside the item and has to be popped again before returning.
void Draw_Text(const Qv_Value& text_value, const Qv_Font& font, const Qv_Style& style, int x, int y,
               const Qv_Widget_Rect& clip, Qv_Drawonable* drawonable) {
  const Qv_String text(text_value);
  const char* characters = text.Text() != nullptr ? text.Text() : "";
  drawonable->Clip_Push_Rect(clip.left, clip.top, clip.width, clip.height);
  drawonable->Draw_String(style, characters, static_cast<int>(std::strlen(characters)), font, x, y, copy_function,
                          Qv_No_Style, false);
  drawonable->Clip_Pop();
}

// LEFT and TOP become positions within the item, and the item's corner is passed as the drawing
// offset: left 15 in an item at 42 puts the object at 57. The two slots keep these values
// afterwards; only the line style is put back.
void Draw_Label_Object(const Qv_Object& object, const Qv_Widget_Rect& rect, int left, int top, bool whiten,
                       Qv_Drawonable* drawonable) {
  qv_set_while_drawing(object, LEFT, left);
  qv_set_while_drawing(object, TOP, top);
  bool whitened = false;
  if (whiten) {
    // Only a line style that is Qv_Black is exchanged, so coloured objects keep their colour. An
    // object without the slot yields an error value, which fails the type test.
    const Qv_Value& line = object.Get(LINE_STYLE, Qv_Get_Errors_As_Values);
    if (line.Type() == Qv_Style_Type() && Qv_Style(line).Data() == Qv_Black.Data()) {
      qv_set_while_drawing(object, LINE_STYLE, Qv_White);
      whitened = true;
    }
  }
  drawonable->Clip_Push_Rect(rect.left, rect.top, rect.width, rect.height);
  Qv_Draw_Object(object, drawonable, rect.left, rect.top);
  drawonable->Clip_Pop();
  // Without this the object would stay white and vanish against the white body once the highlight
  // is gone.
  if (whitened) qv_set_while_drawing(object, LINE_STYLE, Qv_Black);
}

void draw_menu_item(Qv_Object item, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Widget_Rect rect = Rect_Of(item, x_offset, y_offset);
  const bool active = Bool(item, ACTIVE);
  // SELECTED alone does not highlight an item; it counts only together with FINAL_FEEDBACK_WANTED.
  const bool highlighted = Bool(item, INTERIM_SELECTED) || (Bool(item, SELECTED) && Bool(item, FINAL_FEEDBACK_WANTED));
  const bool checked = item.Get(CHECKED_ITEM, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Is_Nonzero();
  const Qv_Font font(item.Get(FONT));
  const Computed_Colors_Record colours(item.Get(INTERNAL_STYLE_RECORD));
  const Qv_Widget_Look look = Qv_Checked_Look(item.Get(WIDGET_LOOK));

  const Qv_Value& label = item.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
  // The type alone decides, so an integer 0 is a separator too. Returning here means that a
  // separator shows no highlight, check mark or accelerator.
  if (label.Type() == Qv_INT_ID || label.Type() == Qv_BOOL_ID) {
    Draw_Separator(rect, look, colours, drawonable);
    return;
  }
  if (label.Type() != Qv_STRING_ID && label.Type() != Qv_OBJECT_ID) {
    std::cerr << "** Quarvel_Error: " << "String slot of widget " << item
              << " should have string or object type, but value is " << label << std::endl;
    Qv_Abort_On_Object(item, INTERNAL_REAL_STRING_OR_OBJ);
  }
  const Qv_Value& accelerator = item.Get(INTERNAL_ACCELERATOR_STRING, Qv_Get_Errors_As_Values);
  if (highlighted) Draw_Highlight(item, rect, look, colours, drawonable);
  const int left = Int(item, INTERNAL_MENU_ITEM_LEFT_OFFSET);
  const int top = Int(item, INTERNAL_MENU_ITEM_TOP_OFFSET);
  if (checked) Draw_Check_Mark(rect, active, highlighted, look, drawonable);
  const Qv_Style text_style = qv_label_style(active, highlighted, colours, look, Qv_MENU_ITEM_KIND);
  if (label.Type() == Qv_STRING_ID) {
    Draw_Text(label, font, text_style, rect.left + left, rect.top + top, rect, drawonable);
  } else if (const Qv_Object object(label); object.Valid()) {
    Draw_Label_Object(object, rect, left, top, look == Qv_MACINTOSH_LOOK && highlighted, drawonable);
  }
  if (accelerator.Type() == Qv_STRING_ID) {
    const Qv_String text(accelerator);
    const char* characters = text.Text() != nullptr ? text.Text() : "";
    // The text is measured first because it is aligned on the right: in an item at 2 of width 120,
    // a text 30 wide starts at 87 and ends at 117.
    int width = 0, ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
    drawonable->Text_Extents(font, characters, static_cast<int>(std::strlen(characters)), width, ascent, descent,
                             left_bearing, right_bearing);
    Draw_Text(accelerator, font, text_style, rect.left + rect.width - width - 5, rect.top + top, rect, drawonable);
  }
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> menu_draw(draw_menu, "menu_draw");
Qv_Registered_Method<Qv_Draw_Method_Type> menu_mask(qv_generic_mask, "menu_mask");
Qv_Registered_Method<Qv_Draw_Method_Type> menu_item_draw(draw_menu_item, "menu_item_draw");

void qv_make_check_mark_styles() {
  Qv_Inactive_Check_Style = Check_Style(0.5f);
  Qv_Selected_Macintosh_Check_Style = Check_Style(1.0f);
}

// Assigning empty styles lets go of the two made at the start-up; checked items must not be drawn
// after this.
void qv_release_check_mark_styles() {
  Qv_Inactive_Check_Style = Qv_Style();
  Qv_Selected_Macintosh_Check_Style = Qv_Style();
}
