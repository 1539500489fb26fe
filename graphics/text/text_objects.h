// Texts and bitmaps: Qv_Text shows one line of characters in a font, with an
// optional insertion cursor and horizontal scrolling that keeps the cursor
// in view; Qv_Hidden_Text draws every character as one replacement character
// (for passwords) while measuring the real ones, and masks only what it
// draws; Qv_Bitmap shows an image in colour or as a two-colour mask. Their
// sizes are formulas that measure on the surface that shows them.
#pragma once

#include "values_objects/objects/object.h"

class Qv_Drawonable;

extern Qv_Object Qv_Text;
extern Qv_Object Qv_Hidden_Text;
extern Qv_Object Qv_Bitmap;

// Makes Qv_Text, Qv_Hidden_Text (from Qv_Text) and Qv_Bitmap, in that order.
void Qv_Create_Text_Prototypes();

// Draws the text object with the characters in place of its TEXT: clipped to
// its box, scrolled left by X_OFFSET, with the cursor when CURSOR_INDEX is 0
// or more; in mask drawing when mask is set.
void Qv_Draw_Text_Object(const Qv_Object& text, Qv_Drawonable* drawonable, int x_offset, int y_offset,
                         const char* characters, bool mask);

// The scroll of a text box after a change, from the previous scroll, the box
// width, the width of the whole text, the cursor index (negative: none), the
// cursor's offset and the width of the characters before the cursor. A box
// whose text no longer fills it scrolls back as far as the text allows; a
// cursor left of the view goes to the left edge, one right of it to the
// right edge.
int Qv_Text_Scroll(int previous, int box_width, int text_width, int cursor_index, int cursor_offset,
                   int width_before_cursor);
