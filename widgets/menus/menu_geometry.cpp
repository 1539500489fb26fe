/*
 * Works out menu sizes from the inside outwards, as functions that read slots and are wrapped at
 * the end into formulas for the prototypes to install. The look gives the offsets; the offsets and
 * the measured label give an item's size; the far edges of the visible items and the border give
 * the menu's size. Text can be measured only with a drawonable, so until the item's window has one
 * the text sizes are placeholders.
 */
#include "widgets/menus/menu_geometry.h"

#include <algorithm>
#include <cstring>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/commands/command.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

struct Per_Look {
  int motif;
  int windows;
  int macintosh;
};

// The three numbers stand in the order Motif, Windows, Macintosh, so {5, 3, 2} gives 3 in the
// Windows look. The return after the switch only serves a value that matches no case.
int By_Look(const Qv_Object& object, const Per_Look& numbers) {
  switch (Qv_Checked_Look(object.Get(WIDGET_LOOK))) {
    case Qv_MOTIF_LOOK: return numbers.motif;
    case Qv_WINDOWS_LOOK: return numbers.windows;
    case Qv_MACINTOSH_LOOK: return numbers.macintosh;
  }
  return numbers.motif;
}

// Only the direct owner counts. An item without an owner, or one asked before the bar prototype
// exists, is treated as an item of an ordinary menu.
bool In_Menu_Bar(const Qv_Object& item) {
  const Qv_Object owner = item.Get_Owner_Object();
  return owner.Valid() && Qv_Menu_Bar.Valid() && owner.Derives_From(Qv_Menu_Bar);
}

int top_offset(const Qv_Object& item) { return By_Look(item, {5, 3, 2}); }
int bottom_offset(const Qv_Object& item) { return By_Look(item, {5, 5, 4}); }
// Outside a bar the 15 or 22 pixels also hold the check mark, whose strokes end 10 pixels into the
// item; a smaller offset would let the label run into it.
int left_offset(const Qv_Object& item) {
  return In_Menu_Bar(item) ? By_Look(item, {5, 6, 11}) : By_Look(item, {15, 22, 15});
}
int accelerator_offset(const Qv_Object& item) { return By_Look(item, {16, 9, 11}); }
int right_offset(const Qv_Object& item) {
  return In_Menu_Bar(item) ? By_Look(item, {5, 5, 10}) : By_Look(item, {5, 19, 6});
}
int border_size(const Qv_Object& menu) { return By_Look(menu, {2, 3, 1}); }
int line_height(const Qv_Object& menu) { return By_Look(menu, {2, 9, 16}); }

Qv_Value checked_from_command(const Qv_Object& item) {
  const Qv_Value& command_value = item.Get(COMMAND, Qv_Get_Errors_As_Values);
  // COMMAND may hold something other than an object, so the type is tested before the conversion.
  // A value that is no command gives no value, which the drawing code takes as not checked.
  if (!Qv_Object::Value_Is_Object(command_value)) return Qv_Value();
  const Qv_Object command(command_value);
  if (!command.Valid() || !command.Derives_From(Qv_Command)) return Qv_Value();
  return command.Get(CHECKED_ITEM, Qv_Get_Errors_As_Values);
}

// The item window's drawonable, read so that the formula runs again once
// the window has one; null before.
Qv_Drawonable* Drawonable_Of(const Qv_Object& item) {
  item.Get(FONT);
  return Qv_Object_Drawonable_In_Formula(item);
}

// Descent and bearings are measured but dropped. Item heights therefore ignore the parts of
// letters below the baseline, and the bottom offset has to leave room for them.
struct Extents {
  int width = 0;
  int ascent = 0;
};

Extents Text_Extents(Qv_Drawonable* drawonable, const Qv_Object& item, const Qv_Value& text_value) {
  const Qv_String text(text_value);
  const char* characters = text.Text() != nullptr ? text.Text() : "";
  Extents extents;
  int descent = 0, left_bearing = 0, right_bearing = 0;
  drawonable->Text_Extents(Qv_Font(item.Get(FONT)), characters, static_cast<int>(std::strlen(characters)),
                           extents.width, extents.ascent, descent, left_bearing, right_bearing);
  return extents;
}

bool Is_Separator_Label(const Qv_Value& label) {
  return label.Type() == Qv_INT_ID || label.Type() == Qv_BOOL_ID;
}

// With Motif offsets and an ascent of 12 the height is 5 + 12 + 5 = 22. A separator takes the
// menu's line height without any offsets, or 0 if it has no owner. Only a string needs the
// drawonable; an object label is measured by its own HEIGHT even before there is a window.
int item_height(const Qv_Object& item) {
  const int top = static_cast<int>(item.Get(INTERNAL_MENU_ITEM_TOP_OFFSET));
  const int bottom = static_cast<int>(item.Get(INTERNAL_MENU_ITEM_BOT_OFFSET));
  const Qv_Value& label = item.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
  if (Is_Separator_Label(label)) {
    const Qv_Object menu = item.Get_Owner_Object();
    return menu.Valid() ? static_cast<int>(menu.Get(INTERNAL_MENU_LINE_HEIGHT)) : 0;
  }
  if (label.Type() == Qv_STRING_ID) {
    Qv_Drawonable* drawonable = Drawonable_Of(item);
    if (drawonable == nullptr) return 10;
    return top + Text_Extents(drawonable, item, label).ascent + bottom;
  }
  if (label.Type() == Qv_OBJECT_ID) {
    const Qv_Object object(label);
    if (object.Valid()) return top + static_cast<int>(object.Get(HEIGHT)) + bottom;
  }
  return 10;
}

// In a Windows menu a label 60 wide gives 60 + 19 + 22 = 101; an accelerator 30 wide adds 30 + 9,
// which makes 140. The gap is added only when there is an accelerator text, and that is looked up
// only when COMMAND holds an object.
int item_width(const Qv_Object& item) {
  Qv_Drawonable* drawonable = Drawonable_Of(item);
  const int left = static_cast<int>(item.Get(INTERNAL_MENU_ITEM_LEFT_OFFSET));
  const int gap = static_cast<int>(item.Get(INTERNAL_MENU_ITEM_ACCEL_OFFSET));
  const int right = static_cast<int>(item.Get(INTERNAL_MENU_ITEM_RIGHT_OFFSET));
  if (drawonable == nullptr) return 20;
  int accelerator = 0;
  const Qv_Value& command_value = item.Get(COMMAND, Qv_Get_Errors_As_Values);
  if (Qv_Object::Value_Is_Object(command_value)) {
    const Qv_Object command(command_value);
    // The width goes by the type of the command, whereas item_height goes by the type of the
    // label. A command derived from Qv_Menu_Line_Command gives 0 whatever its label is.
    if (command.Valid() && command.Derives_From(Qv_Menu_Line_Command)) return 0;
    const Qv_Value& text = item.Get(INTERNAL_ACCELERATOR_STRING, Qv_Get_Errors_As_Values);
    if (text.Type() == Qv_STRING_ID) accelerator = Text_Extents(drawonable, item, text).width + gap;
  }
  const Qv_Value& label = item.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
  if (label.Type() == Qv_STRING_ID) return Text_Extents(drawonable, item, label).width + right + left + accelerator;
  if (label.Type() == Qv_OBJECT_ID) {
    const Qv_Object object(label);
    if (object.Valid()) return static_cast<int>(object.Get(WIDTH)) + right + left + accelerator;
  }
  return 20;
}

// Serves both directions, with LEFT and WIDTH or TOP and HEIGHT. Item positions already include
// the near border, so only the far one is added: Motif items at 2 with widths 80 and 101 reach
// 103, and the menu is 105 wide. Without visible parts only the border, and the Macintosh pixel,
// remain.
int Menu_Extent(const Qv_Object& menu, Qv_Slot_Key start, Qv_Slot_Key size) {
  const Qv_Value& parts_value = menu.Get(GRAPHICAL_PARTS, Qv_Get_Errors_As_Values);
  // A missing or wrong parts value is treated as an empty list, so a menu without items still gets
  // a size.
  Qv_Value_List parts = Qv_Value_List::Is_List(parts_value) ? Qv_Value_List(parts_value) : Qv_Value_List();
  int extent = 0;
  // One walk of a handle of its own: Get_Nth would walk from the head for
  // every part.
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object part(parts.Get());
    if (!static_cast<bool>(part.Get(VISIBLE))) continue;
    extent = std::max(extent, static_cast<int>(part.Get(start)) + static_cast<int>(part.Get(size)));
  }
  // The extra Macintosh pixel is the column or row of the shadow that draw_menu leaves visible
  // beside the body.
  return extent + static_cast<int>(menu.Get(INTERNAL_MENU_BORDER)) + By_Look(menu, {0, 0, 1});
}

int width_of_menu(const Qv_Object& menu) { return Menu_Extent(menu, LEFT, WIDTH); }
int height_of_menu(const Qv_Object& menu) { return Menu_Extent(menu, TOP, HEIGHT); }

}  // namespace

Qv_Formula menu_item_top_offset(top_offset, "menu_item_top_offset");
Qv_Formula menu_item_bot_offset(bottom_offset, "menu_item_bot_offset");
Qv_Formula menu_item_left_offset(left_offset, "menu_item_left_offset");
Qv_Formula menu_item_accel_offset(accelerator_offset, "menu_item_accel_offset");
Qv_Formula menu_item_right_offset(right_offset, "menu_item_right_offset");
Qv_Formula qv_checked_from_command(checked_from_command, "qv_checked_from_command");
Qv_Formula menu_item_width(item_width, "menu_item_width");
Qv_Formula menu_item_height(item_height, "menu_item_height");
Qv_Formula menu_border_size(border_size, "menu_border_size");
Qv_Formula menu_line_height(line_height, "menu_line_height");
Qv_Formula menu_width(width_of_menu, "menu_width");
Qv_Formula menu_height(height_of_menu, "menu_height");
