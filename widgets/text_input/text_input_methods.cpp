/*
 * Computes the layout, text and style of text input widgets, and draws, hit-tests, starts and
 * commits them. The box position and height of a widget come from its label and its text part,
 * while the text part takes its place, width and style from the widget that owns it. VALUE and the
 * shown text are derived from each other, so a change on either side reaches the other. An edit
 * begins in start_text_widget, and text_input_command_do later hands the widget's VALUE to the
 * widget's own command. The objects at the end make these functions available for slots.
 */
#include "widgets/text_input/text_input_methods.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/text/text_edit_operations.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"
#include "widgets/formulas/label_formulas.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/box_drawing.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

// For slots that may or may not exist yet, so the same call serves the first write and later ones.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// A missing slot then reads as a zero value and raises no error, so callers must check the type or
// Valid() before using the result.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
// A read with this flag does not tie the running formula to the slot, so a change of that slot
// alone does not recompute the formula.
constexpr int no_dependency = Qv_Get_Bypass_Context;
constexpr int copy_function = 0;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

Qv_Widget_Look Look_Of(const Qv_Object& widget, int flags = 0) {
  return Qv_Checked_Look(widget.Get(WIDGET_LOOK, flags));
}

// Returns an invalid object when the widget has no text part, so each caller checks Valid() first.
Qv_Object Text_Part_Of(const Qv_Object& widget) {
  return Qv_Object_In(widget.Get(INTERNAL_TEXT_WIDGET_TEXT_OBJ, missing_as_zero));
}

// The drawonable of the widget's window, or null when the widget has no
// window or the window has no drawable surface yet.
Qv_Drawonable* Window_Surface(const Qv_Object& widget) {
  const Qv_Object window = Qv_Object_In(widget.Get(WINDOW, missing_as_zero));
  if (!window.Valid() || window.Get(INTERNAL_DRAWONABLE, missing_as_zero).Payload() == 0) return nullptr;
  return Qv_Window_Drawonable(window);
}

struct Text_Size {
  int width = 0;
  int ascent = 0;
  int descent = 0;
};

// The length is taken with strlen, so the characters must end in a null and must not be a null
// pointer; callers pass them through Characters first.
Text_Size Measure(Qv_Drawonable* drawonable, const Qv_Font& font, const char* characters) {
  Text_Size size;
  int left_bearing = 0, right_bearing = 0;
  drawonable->Text_Extents(font, characters, static_cast<int>(std::strlen(characters)), size.width, size.ascent,
                           size.descent, left_bearing, right_bearing);
  return size;
}

const char* Characters(const Qv_String& string) { return string.Text() != nullptr ? string.Text() : ""; }

// A string label is measured in the widget's font, an object used as label counts with its own
// WIDTH, and anything else takes no room.
int label_width(const Qv_Object& widget, Qv_Drawonable* drawonable) {
  const Qv_Value& label = widget.Get(INTERNAL_REAL_STRING_OR_OBJ, missing_as_zero);
  if (label.Type() == Qv_STRING_ID) {
    const Qv_String text(label);
    return Measure(drawonable, Qv_Font(widget.Get(LABEL_FONT, no_dependency)), Characters(text)).width;
  }
  const Qv_Object object = Qv_Object_In(label);
  return object.Valid() ? Int(object, WIDTH) : 0;
}

// A label 30 wide gives 30 + 2 + 2 = 34 in Motif and 32 in the other looks. Motif's extra 2 is the
// thickness of the key-selection frame, so the text part does not move when the frame appears.
// Draw_Label uses the same gap of 2 after the label, and the two must stay in step.
int box_left(const Qv_Object& widget) {
  Qv_Drawonable* drawonable = Window_Surface(widget);
  if (drawonable == nullptr) return 10;
  const int motif_margin = Look_Of(widget) == Qv_MOTIF_LOOK ? 2 : 0;
  return label_width(widget, drawonable) + motif_margin + 2;
}

// Takes the larger of what the label and the text need. For a string label and a text 13 high that
// is max(8, 4 + 13 + 6) = 23 in Motif and 19 otherwise; the 4 is the frame's 2 pixels above and
// below.
int input_height(const Qv_Object& widget) {
  if (Window_Surface(widget) == nullptr) return 10;
  const int k = Look_Of(widget) == Qv_MOTIF_LOOK ? 4 : 0;
  const Qv_Object label_object = Qv_Object_In(widget.Get(INTERNAL_REAL_STRING_OR_OBJ, missing_as_zero));
  const int base = label_object.Valid() ? Int(label_object, HEIGHT) + k : 8;
  const Qv_Object text = Text_Part_Of(widget);
  if (!text.Valid()) return base;
  return std::max(base, k + Int(text, HEIGHT) + 6);
}

// Carries what the user typed from the text part up to the widget, and gives an empty string while
// there is no text part.
Qv_Value text_part_value(const Qv_Object& widget) {
  const Qv_Object text = Text_Part_Of(widget);
  if (!text.Valid()) return Qv_Value("");
  return Qv_Value(Qv_String(text.Get(TEXT)));
}

// The way back, from the widget's VALUE to its text part. A string passes unchanged, and any other
// value is printed, so 42 becomes "42".
Qv_Value widget_value_text(const Qv_Object& text) {
  const Qv_Object widget = text.Get_Owner_Object();
  if (!widget.Valid()) return Qv_Value("");
  const Qv_Value& value = widget.Get(VALUE, missing_as_zero);
  if (value.Type() == Qv_STRING_ID) return value;
  return qv_printed_label(value);
}

int value_left(const Qv_Object& text) {
  const Qv_Object widget = text.Get_Owner_Object();
  if (!widget.Valid()) return 0;
  return Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT) + 3;
}

// Centres the text in the widget: heights 23 and 13 give 5. An odd remainder goes below the text.
int value_top(const Qv_Object& text) {
  const Qv_Object widget = text.Get_Owner_Object();
  if (!widget.Valid()) return 0;
  return (Int(widget, HEIGHT) - Int(text, HEIGHT)) / 2;
}

// The 6 leaves 3 pixels on each side of the text, matching the 3 added in value_left. With a WIDTH
// of 150 and the box at 34, Motif gives 150 - 34 - 6 - 2 = 108.
int value_width(const Qv_Object& text) {
  const Qv_Object widget = text.Get_Owner_Object();
  if (!widget.Valid()) return 100;
  const int motif_margin = Look_Of(widget) == Qv_MOTIF_LOOK ? 2 : 0;
  return Int(widget, WIDTH) - Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT) - 6 - motif_margin;
}

Qv_Value value_style(const Qv_Object& text) {
  const Qv_Object widget = text.Get_Owner_Object();
  if (!widget.Valid()) return Qv_Value(Qv_Black);
  // Only Motif puts the text on the widget's own colour, so only there can a dark colour call for
  // white text. The other looks have a white box and keep the dark styles.
  bool light = true;
  if (Look_Of(widget, no_dependency) == Qv_MOTIF_LOOK) {
    const Computed_Colors_Record record(widget.Get(INTERNAL_STYLE_RECORD, no_dependency));
    light = record->light;
  }
  if (static_cast<bool>(widget.Get(ACTIVE))) return Qv_Value(light ? Qv_Black : Qv_White);
  return Qv_Value(light ? Qv_Widget_Gray_Stipple : Qv_Widget_White_Stipple);
}

// The horizontal span that the label leaves for the entry box; the vertical extent is passed on
// separately.
struct Box {
  int left;
  int width;
};

// Draws the label and returns the room to its right. A label 30 wide at x 10 in a width of 150
// leaves the box at 42 with width 118.
Box Draw_Label(const Qv_Value& label, const Qv_Font& label_font, int x, int y, int w, int h,
               Qv_Drawonable* drawonable) {
  if (label.Type() == Qv_STRING_ID) {
    const Qv_String text(label);
    const char* characters = Characters(text);
    const Text_Size size = Measure(drawonable, label_font, characters);
    // Keeps a long label inside the widget. The pop below must follow before the function returns,
    // or later drawing would stay clipped.
    drawonable->Clip_Push_Rect(x, y, w, h);
    drawonable->Draw_String(Qv_Black, characters, static_cast<int>(std::strlen(characters)), label_font, x,
                            y + (h - size.ascent - size.descent) / 2, copy_function, Qv_No_Style, false);
    drawonable->Clip_Pop();
    return {x + size.width + 2, w - size.width - 2};
  }
  // The conversion relies on draw_text_input having stopped on any type but string or object. A
  // null object takes no room except the gap of 2.
  const Qv_Object object(label);
  if (!object.Valid()) return {x + 2, w - 2};
  const int width = Int(object, WIDTH);
  // An object is drawn at its own LEFT and TOP plus the offset, so both are subtracted here to
  // place it at x and centred in h.
  Qv_Draw_Object(object, drawonable, x - Int(object, LEFT), y + (h - Int(object, HEIGHT)) / 2 - Int(object, TOP));
  return {x + width + 2, w - width - 2};
}

void Draw_Entry_Box(Qv_Widget_Look look, Box box, int y, int h, const Computed_Colors_Record& record,
                    Qv_Drawonable* drawonable) {
  switch (look) {
    case Qv_MOTIF_LOOK: qv_draw_motif_box(box.left, y, box.width, h, true, record, drawonable); return;
    // Two rings of edges, the second inset by 1 inside the first, give the sunken border, and the
    // white ground fills what is left inside them.
    case Qv_WINDOWS_LOOK: {
      Qv_Widget_Rect rect{box.left, y, box.width, h};
      qv_draw_box_edges(rect.left, rect.top, rect.width, rect.height, record->back, record->high, drawonable);
      rect = qv_inset_rect(rect, 1);
      qv_draw_box_edges(rect.left, rect.top, rect.width, rect.height, record->shad, record->fore, drawonable);
      rect = qv_inset_rect(rect, 1);
      drawonable->Draw_Rect(Qv_No_Style, Qv_White, rect.left, rect.top, rect.width, rect.height, copy_function);
      return;
    }
    case Qv_MACINTOSH_LOOK:
      drawonable->Draw_Rect(Qv_Black, Qv_White, box.left, y, box.width, h, copy_function);
      return;
  }
  // Each case returns, so only a look outside the three gets here.
  Qv_Fatal_Error("Unknown Look parameter");
}

void draw_text_input(Qv_Object widget, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  // The widget's unshrunk origin is kept apart from x and y, because the text part is placed
  // relative to it whether or not the frame is drawn.
  const int own_x = Int(widget, LEFT) + x_offset;
  const int own_y = Int(widget, TOP) + y_offset;
  int x = own_x, y = own_y, w = Int(widget, WIDTH), h = Int(widget, HEIGHT);
  const bool key_selected = static_cast<bool>(widget.Get(KEY_SELECTED));
  const Qv_Font label_font(widget.Get(LABEL_FONT));
  const Computed_Colors_Record record(widget.Get(INTERNAL_STYLE_RECORD));
  const Qv_Widget_Look look = Look_Of(widget);
  const Qv_Value& label = widget.Get(INTERNAL_REAL_STRING_OR_OBJ, missing_as_zero);
  // This check has to come before Draw_Label, which treats whatever is not a string as an object.
  if (label.Type() != Qv_STRING_ID && label.Type() != Qv_OBJECT_ID) {
    Qv_Fatal_Error("String slot of widget should have string or object value");
  }
  if (look == Qv_MOTIF_LOOK && key_selected) {
    drawonable->Draw_Rect(Qv_Key_Border_Line, Qv_No_Style, x, y, w, h, copy_function);
    // Moves the label and box inside the frame, 2 pixels on each side, so width and height lose 4.
    x += 2;
    y += 2;
    w -= 4;
    h -= 4;
  }
  const Box box = Draw_Label(label, label_font, x, y, w, h, drawonable);
  Draw_Entry_Box(look, box, y, h, record, drawonable);
  const Qv_Object text = Text_Part_Of(widget);
  if (text.Valid()) Qv_Draw_Object(text, drawonable, own_x, own_y);
}

// Tells the interactor what a press would edit: the text part for a point in the box, and no
// object for the label or a point outside the widget. With the box at 34, x 34 in the widget still
// counts as label and 35 as box.
Qv_Object in_text_input(Qv_Object, Qv_Object widget, Qv_Object window, int x, int y) {
  if (!Qv_Point_Inside_Owners(widget, x, y, window)) return Qv_Object();
  if (!Qv_Hit_Test_Object(widget, x, y, window).Valid()) return Qv_Object();
  int own_x = x, own_y = y;
  // The point arrives in the window's coordinates, while the box position is relative to the
  // widget, so copies are converted before the comparison.
  Qv_Convert_To_Own_Coordinates(widget, window, own_x, own_y);
  if (own_x > Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT)) return Text_Part_Of(widget);
  return Qv_Object();
}

// Runs as the action of the text interactor's command. It finds the widget as the owner of the
// modified text and copies the widget's VALUE into the command in its COMMAND part. Without a
// modified text or an owner it does nothing.
void text_input_command_do(Qv_Object command) {
  const Qv_Object text = Qv_Object_In(command.Get(OBJECT_MODIFIED, missing_as_zero));
  const Qv_Object widget = text.Valid() ? text.Get_Owner_Object() : Qv_Object();
  if (!widget.Valid()) return;
  const Qv_Value value = widget.Get(VALUE, missing_as_zero);
  const Qv_Value& widget_command = widget.Get(COMMAND, missing_as_zero);
  const Qv_Object widget_command_object = Qv_Object_In(widget_command);
  if (!widget_command_object.Valid()) {
    std::cout << "**No widget for " << command << " in " << widget << std::endl;
    return;
  }
  // An object of another kind in COMMAND is a fatal error, and the program stops before anything
  // is written into it.
  if (!widget_command_object.Derives_From(Qv_Command)) {
    std::cerr << "** Quarvel_Error: " << "Qv_COMMAND slot of widget " << widget
              << " must contain an Qv_Command object, but it contains" << widget_command << std::endl;
    Qv_Abort_On_Object(widget, COMMAND);
  }
  // The former value must be saved before the next line overwrites it.
  widget_command_object.Set(OLD_VALUE, widget_command_object.Get(VALUE, missing_as_zero), create_or_set);
  widget_command_object.Set(VALUE, value, create_or_set);
}

// A zero value means "edit what is there" and leaves VALUE alone; a nonzero one replaces it before
// the edit starts.
void start_text_widget(Qv_Object widget, Qv_Value value) {
  if (value.Is_Nonzero()) widget.Set(VALUE, value, create_or_set);
  const Qv_Object text = Text_Part_Of(widget);
  Qv_Explicit_Start(widget.Get_Slot_Object(INTERNAL_INTERACTOR), text, Qv_Default_Start_Char, Qv_Object(), 0, 0,
                    true);
  // With the pending delete set, the first typed character replaces the whole text, so "new" typed
  // over "old" leaves "new".
  if (static_cast<bool>(widget.Get(WANT_PENDING_DELETE, missing_as_zero)) && text.Valid()) {
    Qv_Text_Set_Pending_Delete(text, true);
  }
}

}  // namespace

// These stand outside the unnamed namespace so that other files can put them into slots, while the
// functions they wrap stay private to this one.
Qv_Formula text_widget_box_left(box_left, "text_widget_box_left");
Qv_Formula get_text_input_height(input_height, "get_text_input_height");
Qv_Formula get_text_part_value(text_part_value, "get_text_part_value");
Qv_Formula get_text_widget_value(widget_value_text, "get_text_widget_value");
Qv_Formula text_widget_value_left(value_left, "text_widget_value_left");
Qv_Formula text_widget_value_top(value_top, "text_widget_value_top");
Qv_Formula text_widget_value_width(value_width, "text_widget_value_width");
Qv_Formula text_widget_value_style(value_style, "text_widget_value_style");

// The template argument fixes the signature of each kind of method, so a function with other
// parameters does not compile here.
Qv_Registered_Method<Qv_Draw_Method_Type> text_input_draw(draw_text_input, "text_input_draw");
Qv_Registered_Method<Qv_Where_Method_Type> text_input_in(in_text_input, "text_input_in");
Qv_Registered_Method<Qv_Object_Method_Type> text_input_command_inter_do(text_input_command_do,
                                                                        "text_input_command_inter_do");
Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> text_widget_start_method(start_text_widget,
                                                                                  "text_widget_start_method");
