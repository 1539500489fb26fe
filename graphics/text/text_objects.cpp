/*
 * Builds the prototypes for one-line texts, hidden texts and bitmaps out of formulas and draw
 * methods. Formulas compute the size, the caret's offset and the scroll by measuring on a screen
 * or drawonable; the draw methods then read those slots and do no layout of their own. Plain and
 * hidden texts share one drawing routine and differ in the characters they give it. Each draw
 * method has a mask twin that takes the same path with another drawing function. The scroll
 * formula starts from its own last value, so its result depends on what came before and not just
 * on the current slots.
 */
#include "graphics/text/text_objects.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/redraw/stacking.h"
#include "graphics/shapes/shape_support.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/handle.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/styles/font.h"

Qv_Object Qv_Text;
Qv_Object Qv_Hidden_Text;
Qv_Object Qv_Bitmap;

// The order of the tests matters: closing a gap at the right end comes before any look at the
// cursor, and a negative index then keeps the scroll as it is. The last two tests move the view
// just far enough to reach a cursor outside it.
int Qv_Text_Scroll(int previous, int box_width, int text_width, int cursor_index, int cursor_offset,
                   int width_before_cursor) {
  // With a box of 100, a text of 150 and a previous scroll of 80, just 70 of the text is left to
  // show, so the scroll goes back to 50. A text narrower than the box goes back to 0.
  if (previous > 0 && text_width - previous < box_width) return std::max(text_width - box_width, 0);
  if (cursor_index < 0) return previous;
  if (cursor_offset < previous) return cursor_offset == 0 ? 0 : width_before_cursor;
  // With a box of 100 and the cursor at the end of a text 150 wide, the offset is 149 and the
  // width before it 150. The scroll becomes 50, which puts the caret at 99, inside the box.
  if (cursor_offset > previous + box_width) return std::max(width_before_cursor - box_width, 0);
  return previous;
}

namespace {

constexpr int Missing_Allowed = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
// The most replacement characters a hidden text draws.
constexpr int Most_Hidden_Characters = 249;

// The characters of TEXT, or null when it holds no string.
const char* Characters(const Qv_Value& value) {
  // A string value with a zero payload has no data to read, so it is treated like a value of
  // another type.
  if (value.Type() != Qv_STRING_ID || value.Payload() == 0) return nullptr;
  return Qv_String(value).Text();
}
// Null counts as length 0, so callers can pass on the result of Characters unchecked.
int Length(const char* characters) { return characters != nullptr ? static_cast<int>(std::strlen(characters)) : 0; }

// The screen that shows the object, with WINDOW and the OWNER chain read
// as dependencies of the running formula; Qv_Screen when there is none.
Qv_Object Screen_In_Formula(const Qv_Object& self) {
  Qv_Object screen = Qv_Object_In(self.Get(WINDOW, Missing_Allowed));
  while (screen.Valid() && !Qv_Is_Screen(screen)) {
    screen = Qv_Object_In(screen.Get(OWNER, Missing_Allowed));
  }
  return screen.Valid() ? screen : Qv_Screen;
}

// Measured on the drawonable being drawn on, to give the caret its length; the HEIGHT formula
// measures on the screen instead.
int Ascent_Plus_Descent(Qv_Drawonable* drawonable, const Qv_Font& font) {
  int max_width = 0;
  int average_width = 0;
  int ascent = 0;
  int descent = 0;
  drawonable->Font_Metrics(font, max_width, average_width, ascent, descent);
  return ascent + descent;
}

// ---- formulas --------------------------------------------------------------------

int compute_string_width(const Qv_Object& self) {
  // TEXT and FONT are both read before the early return, so the formula depends on both even while
  // there is no string.
  const char* characters = Characters(self.Get(TEXT));
  const Qv_Font font(self.Get(FONT));
  if (characters == nullptr) return 10;
  // An empty or very narrow text still gets a box 10 wide, the same as a text without a string.
  return std::max(10, Qv_Text_Width(Screen_In_Formula(self), font, characters, -1));
}

// TEXT is not read: the height follows from the font and the screen alone, so an empty text is as
// tall as a full one.
int compute_string_height(const Qv_Object& self) {
  const Qv_Font font(self.Get(FONT));
  int max_width = 0;
  int average_width = 0;
  int ascent = 0;
  int descent = 0;
  Qv_Font_Metrics(Screen_In_Formula(self), font, max_width, average_width, ascent, descent);
  return ascent + descent;
}

// The characters before the cursor (at most all of them) and their count.
struct Cursor_Place {
  const char* characters;
  int length;
  int before;
};
// Callers must deal with a negative index first, as it would pass through unchanged. An index of 9
// in a text of 5 characters gives 5 before the cursor.
Cursor_Place Place_Of(const Qv_Object& self, int index) {
  const char* characters = Characters(self.Get(TEXT));
  const int length = Length(characters);
  return {characters, length, std::min(index, length)};
}

// The caret's offset after `before` of the characters: the width they take,
// one less at the end of a text that is not empty, so that the caret stays
// inside a box as wide as the whole text.
int Caret_Offset(const Qv_Object& self, const char* characters, int before, int length) {
  const Qv_Font font(self.Get(FONT));
  Qv_Drawonable* drawonable = Qv_Object_Drawonable_In_Formula(self);
  const int width =
      characters != nullptr && drawonable != nullptr ? drawonable->Text_Width(font, characters, before) : 0;
  // With a text 60 wide, a caret after the last character lands at 59. An empty text fails the
  // first test and keeps 0.
  return before > 0 && before == length ? width - 1 : width;
}

int compute_cursor_offset(const Qv_Object& self) {
  const int index = self.Get(CURSOR_INDEX);
  if (index < 0) return 0;
  const Cursor_Place place = Place_Of(self, index);
  return Caret_Offset(self, place.characters, place.before, place.length);
}

// The caret of a hidden text sits where the replacement characters before it
// put it when drawn as a plain text.
int compute_cursor_offset_for_hidden(const Qv_Object& self) {
  const int index = self.Get(CURSOR_INDEX);
  if (index < 0) return 0;
  const Cursor_Place place = Place_Of(self, index);
  // One replacement stands for each character before the cursor. The length passed on below is
  // still that of TEXT, so the rule for a caret at the end works as it does for a plain text.
  const std::string replacements(static_cast<std::size_t>(place.before),
                                 static_cast<char>(self.Get(START_CHAR)));
  return Caret_Offset(self, replacements.c_str(), place.before, place.length);
}

int compute_string_offset(const Qv_Object& self) {
  // The slot's own last value is the previous scroll that the new one is worked out from. Anything
  // but an int counts as 0, as on a first run.
  const Qv_Value& own = self.Get(X_OFFSET, Missing_Allowed | Qv_Get_Bypass_Context);
  const int previous = own.Type() == Qv_INT_ID ? static_cast<int>(own) : 0;
  const char* characters = Characters(self.Get(TEXT));
  // Without a string there is nothing to scroll, so the old scroll is dropped.
  if (characters == nullptr) return 0;
  const int index = self.Get(CURSOR_INDEX);
  const int box_width = self.Get(WIDTH);
  const Qv_Font font(self.Get(FONT));
  Qv_Drawonable* drawonable = Qv_Object_Drawonable_In_Formula(self);
  // Without a drawonable nothing can be measured, so the scroll stays where it was.
  if (drawonable == nullptr) return previous;
  const int length = Length(characters);
  const int text_width = drawonable->Text_Width(font, characters, length);
  // The cursor's place is read (and depended on) only when it decides.
  if (index < 0 || (previous > 0 && text_width - previous < box_width)) {
    // The two zeros are not looked at: Qv_Text_Scroll makes these same two tests first and returns
    // before it reaches the cursor's offset. A change to the condition here or there must be made
    // in both places.
    return Qv_Text_Scroll(previous, box_width, text_width, index, 0, 0);
  }
  const int cursor_offset = self.Get(CURSOR_OFFSET);
  // The index can lie past the end of the text, while the measured count must not.
  const int width_before = drawonable->Text_Width(font, characters, std::min(index, length));
  return Qv_Text_Scroll(previous, box_width, text_width, index, cursor_offset, width_before);
}

// Measures both sides and answers one, so that the WIDTH and HEIGHT formulas share the same rules.
// An unset image gives 0.
int Image_Side(const Qv_Object& self, bool width) {
  const Qv_Image_Array image(self.Get(IMAGE));
  if (!Qv_Handle_Is_Set(image)) return 0;
  Qv_Drawonable* drawonable = Qv_Object_Drawonable_In_Formula(self);
  int image_width = 0;
  int image_height = 0;
  if (drawonable != nullptr) {
    drawonable->Image_Size(image, image_width, image_height);
  } else {
    // An object without a drawonable still gets a size, because the image can report one itself.
    image.Image_Size(image_width, image_height);
  }
  return width ? image_width : image_height;
}
int compute_bitmap_width(const Qv_Object& self) { return Image_Side(self, true); }
int compute_bitmap_height(const Qv_Object& self) { return Image_Side(self, false); }

// The prototypes below take their constraints from these objects, so they have to be constructed
// before Qv_Create_Text_Prototypes runs.
const Qv_Formula compute_string_width_formula(compute_string_width, "compute_string_width");
const Qv_Formula compute_string_height_formula(compute_string_height, "compute_string_height");
const Qv_Formula compute_cursor_offset_formula(compute_cursor_offset, "compute_cursor_offset");
const Qv_Formula compute_cursor_offset_for_hidden_formula(compute_cursor_offset_for_hidden,
                                                          "compute_cursor_offset_for_hidden");
const Qv_Formula compute_string_offset_formula(compute_string_offset, "compute_string_offset");
const Qv_Formula compute_bitmap_width_formula(compute_bitmap_width, "compute_bitmap_width");
const Qv_Formula compute_bitmap_height_formula(compute_bitmap_height, "compute_bitmap_height");

// ---- drawing ---------------------------------------------------------------------

void Draw_Own_Text(const Qv_Object& text, Qv_Drawonable* drawonable, int x, int y, bool mask) {
  const char* characters = Characters(text.Get(TEXT, Missing_Allowed));
  // A text without a string draws nothing at all, not even its caret.
  if (characters == nullptr) return;
  Qv_Draw_Text_Object(text, drawonable, x, y, characters, mask);
}

void text_draw(Qv_Object text, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Own_Text(text, drawonable, x, y, false);
}
void text_mask(Qv_Object text, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Own_Text(text, drawonable, x, y, true);
}

// Draws one START_CHAR for each character of TEXT (at most
// Most_Hidden_Characters). The mask goes through here too, so it covers the
// replacements and never shows the shapes of the real characters.
void Draw_Replacements(const Qv_Object& text, Qv_Drawonable* drawonable, int x, int y, bool mask) {
  const char* characters = Characters(text.Get(TEXT, Missing_Allowed));
  if (characters == nullptr) return;
  // A text of 300 characters is drawn as 249 replacements, a shorter one with as many as it has
  // characters.
  const int count = std::min(Length(characters), Most_Hidden_Characters);
  const std::string replacement(static_cast<std::size_t>(count), static_cast<char>(text.Get(START_CHAR)));
  Qv_Draw_Text_Object(text, drawonable, x, y, replacement.c_str(), mask);
}

void hidden_text_draw(Qv_Object text, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Replacements(text, drawonable, x, y, false);
}
void hidden_text_mask(Qv_Object text, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Replacements(text, drawonable, x, y, true);
}

// Drawing and masking share this code and differ in the function they pass. An unset image is
// skipped, which agrees with the size of 0 that the formulas give it.
void Draw_Bitmap(const Qv_Object& bitmap, Qv_Drawonable* drawonable, int x, int y, int function) {
  const Qv_Image_Array image(bitmap.Get(IMAGE));
  if (!Qv_Handle_Is_Set(image)) return;
  drawonable->Draw_Image_Part(static_cast<int>(bitmap.Get(LEFT)) + x, static_cast<int>(bitmap.Get(TOP)) + y,
                              -1, -1, image, 0, 0, Qv_Style(bitmap.Get(LINE_STYLE)),
                              Qv_Style(bitmap.Get(FILL_STYLE)), static_cast<bool>(bitmap.Get(DRAW_MONOCHROME)),
                              function);
}
void bitmap_draw(Qv_Object bitmap, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Bitmap(bitmap, drawonable, x, y, 0);
}
void bitmap_mask(Qv_Object bitmap, Qv_Drawonable* drawonable, int x, int y) {
  Draw_Bitmap(bitmap, drawonable, x, y, Qv_Mask_Draw_Function);
}

using Draw_Wrapper = Qv_Registered_Method<Qv_Draw_Method_Type>;
// The prototypes' slots are given the addresses of these wrappers, so the wrappers must outlive
// the objects; at namespace scope they do.
Draw_Wrapper text_draw_wrapper(text_draw, "text_draw");
Draw_Wrapper text_mask_wrapper(text_mask, "text_mask");
Draw_Wrapper hidden_text_draw_wrapper(hidden_text_draw, "hidden_text_draw");
Draw_Wrapper hidden_text_mask_wrapper(hidden_text_mask, "hidden_text_mask");
Draw_Wrapper bitmap_draw_wrapper(bitmap_draw, "bitmap_draw");
Draw_Wrapper bitmap_mask_wrapper(bitmap_mask, "bitmap_mask");

// ---- the prototypes --------------------------------------------------------------

void Make_Text() {
  Qv_Text = Qv_Graphical_Object.Create("Qv_Text");
  const Qv_Object& text = Qv_Text;
  Qv_Add_Prototype_Slot(text, FONT, static_cast<Qv_Value>(Qv_Default_Font), Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(text, TEXT, "", Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(text, WIDTH, compute_string_width_formula.Make_Constraint());
  Qv_Add_Prototype_Slot(text, HEIGHT, compute_string_height_formula.Make_Constraint());
  // A negative index means no cursor, so a new text shows no caret.
  Qv_Add_Prototype_Slot(text, CURSOR_INDEX, -1, Qv_Appearance_Demon_Bits);
  // The plain 0 goes in before the constraint because compute_string_offset reads this slot for
  // its previous scroll.
  Qv_Add_Prototype_Slot(text, X_OFFSET, 0);
  text.Set(X_OFFSET, compute_string_offset_formula.Make_Constraint());
  Qv_Add_Prototype_Slot(text, CURSOR_OFFSET, compute_cursor_offset_formula.Make_Constraint());
  Qv_Add_Prototype_Slot(text, LINE_STYLE, Qv_Line_2, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(text, FILL_STYLE, Qv_No_Style, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(text, INVERT, false, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(text, PENDING_DELETE, false);
  Qv_Add_Prototype_Slot(text, INTERNAL_DRAW_METHOD, &text_draw_wrapper);
  Qv_Add_Prototype_Slot(text, INTERNAL_MASK_METHOD, &text_mask_wrapper);
}

// Replaces the caret formula and the two draw methods and inherits the rest from Qv_Text, so WIDTH
// and HEIGHT still come from the plain text's formulas and TEXT keeps the real characters.
void Make_Hidden_Text() {
  Qv_Hidden_Text = Qv_Text.Create("Qv_Hidden_Text");
  const Qv_Object& hidden = Qv_Hidden_Text;
  Qv_Add_Prototype_Slot(hidden, START_CHAR, Qv_Value('*'), Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(hidden, CURSOR_OFFSET, compute_cursor_offset_for_hidden_formula.Make_Constraint());
  Qv_Add_Prototype_Slot(hidden, INTERNAL_DRAW_METHOD, &hidden_text_draw_wrapper);
  Qv_Add_Prototype_Slot(hidden, INTERNAL_MASK_METHOD, &hidden_text_mask_wrapper);
}

// IMAGE starts as a default Qv_Image_Array. As long as the image is unset, the formulas make the
// bitmap 0 by 0 and its draw methods do nothing.
void Make_Bitmap() {
  Qv_Bitmap = Qv_Graphical_Object.Create("Qv_Bitmap");
  const Qv_Object& bitmap = Qv_Bitmap;
  Qv_Add_Prototype_Slot(bitmap, LINE_STYLE, Qv_Black, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(bitmap, FILL_STYLE, Qv_No_Style, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(bitmap, DRAW_MONOCHROME, false, Qv_Appearance_Demon_Bits);
  Qv_Add_Prototype_Slot(bitmap, IMAGE, static_cast<Qv_Value>(Qv_Image_Array()), Qv_Extent_Demon_Bits);
  Qv_Add_Prototype_Slot(bitmap, WIDTH, compute_bitmap_width_formula.Make_Constraint());
  Qv_Add_Prototype_Slot(bitmap, HEIGHT, compute_bitmap_height_formula.Make_Constraint());
  Qv_Add_Prototype_Slot(bitmap, INTERNAL_DRAW_METHOD, &bitmap_draw_wrapper);
  Qv_Add_Prototype_Slot(bitmap, INTERNAL_MASK_METHOD, &bitmap_mask_wrapper);
}

}  // namespace

// The box, the scroll and the caret come from the object's slots, while the characters come from
// the caller. This is how a hidden text draws its replacements with everything else unchanged. The
// characters must end in a null, since their length is counted here.
void Qv_Draw_Text_Object(const Qv_Object& text, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                         const char* characters, bool mask) {
  const int x = static_cast<int>(text.Get(LEFT)) + x_offset;
  const int y = static_cast<int>(text.Get(TOP)) + y_offset;
  const int width = text.Get(WIDTH);
  const int height = text.Get(HEIGHT);
  const Qv_Value& scroll_value = text.Get(X_OFFSET, Missing_Allowed);
  // A scroll that is not an int is drawn as no scroll.
  const int scroll = scroll_value.Type() == Qv_INT_ID ? static_cast<int>(scroll_value) : 0;
  const Qv_Style line_style(text.Get(LINE_STYLE));
  const Qv_Style fill_style(text.Get(FILL_STYLE));
  const Qv_Font font(text.Get(FONT));
  const bool invert = text.Get(INVERT);
  const int function = mask ? Qv_Mask_Draw_Function : 0;

  // The string is drawn in full from a start that may lie left of the box, so the clip must be in
  // place before it.
  drawonable->Clip_Push_Rect(x, y, width, height);
  drawonable->Draw_String(line_style, characters, Length(characters), font, x - scroll, y, function, fill_style,
                          invert);
  if (static_cast<int>(text.Get(CURSOR_INDEX)) >= 0) {
    // With the box at x 15, a scroll of 30 and a caret offset of 50, the string starts at -15 and
    // the caret stands at 35. The scroll must be taken off both, or the caret would drift away
    // from its character.
    const int cursor_x = x - scroll + static_cast<int>(text.Get(CURSOR_OFFSET));
    drawonable->Draw_Segment(line_style, cursor_x, y, cursor_x, y + Ascent_Plus_Descent(drawonable, font),
                             function);
  }
  // Balances the push above; a return added in between would leave the text's clip on the
  // drawonable.
  drawonable->Clip_Pop();
}

// Qv_Graphical_Object must exist by now, and Qv_Text must come before the hidden text that is
// created from it.
void Qv_Create_Text_Prototypes() {
  Make_Text();
  Make_Hidden_Text();
  Make_Bitmap();
}
