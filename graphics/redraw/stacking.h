// Stacking: the order of a graphical part among its siblings is its place in
// the owner's GRAPHICAL_PARTS (the drawing order, bottom first); windows are
// stacked by the window system instead. Also the measuring of text on the
// surface an object is shown on.
#pragma once

#include "values_objects/objects/object.h"

class Qv_Drawonable;
class Qv_Font;

// Puts the object right above (or below) the reference, a sibling of the
// same kind; misuse stops the program.
void Qv_Move_Object(const Qv_Object& object, const Qv_Object& reference, bool above);
// Puts the object on top of (or below) all its siblings.
void Qv_To_Top(const Qv_Object& object);
void Qv_To_Bottom(const Qv_Object& object);

// The screen the object is shown on, or Qv_Screen.
Qv_Object Qv_Screen_Of_Object(const Qv_Object& object);
// The object's drawonable (Qv_Screen's for the null object), or the screen's
// when it has none.
Qv_Drawonable* Qv_Drawonable_For_Measuring(const Qv_Object& object);
// Width of the text (length -1: up to its end) in the font.
int Qv_Text_Width(const Qv_Object& object, const Qv_Font& font, const char* text, int length);
void Qv_Font_Metrics(const Qv_Object& object, const Qv_Font& font, int& max_char_width, int& average_char_width,
                     int& ascent, int& descent);
