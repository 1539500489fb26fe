/*
 * Builds a prototype rectangle and the method that draws it. The draw method takes position, size,
 * selection, colours and look from the object's slots on each call, and the look picks one of
 * three ways to paint. FILL_STYLE is not read while drawing: a formula turns it into the colours
 * record, and the draw method uses that record's shades. The prototype must be created before
 * objects can be made from it.
 */
#include "widgets/looks/border_rectangle.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/shape_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/box_drawing.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"

Qv_Object Qv_Border_Rectangle;

namespace {

constexpr int copy_function = 0;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

void draw_border_rectangle(Qv_Object box, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const int left = Int(box, LEFT) + x_offset;
  const int top = Int(box, TOP) + y_offset;
  const int width = Int(box, WIDTH);
  const int height = Int(box, HEIGHT);
  const bool selected = static_cast<bool>(box.Get(SELECTED));
  const Computed_Colors_Record record(box.Get(INTERNAL_STYLE_RECORD));
  // The check stops the program on a value that is not one of the three looks, so the switch needs
  // no default branch.
  switch (Qv_Checked_Look(box.Get(WIDGET_LOOK))) {
    case Qv_MOTIF_LOOK:
      qv_draw_motif_box(left, top, width, height, selected, record, drawonable);
      break;
    case Qv_WINDOWS_LOOK:
      // The order matters because each rectangle covers part of the one before. At 40 by 30, the
      // last outline spans columns 0 to 38 and rows 0 to 28, so the first outline stays visible
      // only in column 39 and row 29.
      drawonable->Draw_Rect(record->high, Qv_No_Style, left, top, width, height, copy_function);
      drawonable->Draw_Rect(record->high, record->fore, left + 1, top + 1, width - 2, height - 2,
                            copy_function);
      drawonable->Draw_Rect(record->back, Qv_No_Style, left, top, width - 1, height - 1, copy_function);
      break;
    case Qv_MACINTOSH_LOOK:
      // Neither the record nor SELECTED plays a part here, so this look is the same for every fill
      // style.
      drawonable->Draw_Rect(Qv_Black, Qv_White, left, top, width, height, copy_function);
      break;
  }
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> border_rectangle_draw(draw_border_rectangle,
                                                                "border_rectangle_draw");

void Qv_Create_Border_Rectangle() {
  Qv_Border_Rectangle = Qv_Graphical_Object.Create("Border_Rectangle");
  Qv_Border_Rectangle.Set(SELECTED, false, Qv_Set_May_Create | Qv_Set_May_Exist)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(),
           Qv_Set_May_Create | Qv_Set_May_Exist)
      .Set(WIDTH, 50)
      .Set(HEIGHT, 50)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, Qv_Set_May_Create | Qv_Set_May_Exist)
      .Set(INTERNAL_DRAW_METHOD, &border_rectangle_draw)
      .Set(WIDGET_LOOK, Qv_Default_Widget_Look.Make_Constraint(), Qv_Set_May_Create | Qv_Set_May_Exist);
  // The colours record is not listed: it is computed from FILL_STYLE, whose own bits already cause
  // the redraw.
  for (Qv_Slot_Key key : {SELECTED, WIDGET_LOOK, FILL_STYLE}) {
    Qv_Border_Rectangle.Get_Slot(key).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  }
}
