// The three core prototypes from which every drawn thing descends:
// Qv_Graphical_Object (shapes, texts, bitmaps, groups, maps), Qv_Window
// (top-level and nested windows) and Qv_Screen (the one screen object, to
// which applications add their top-level windows). Their slots, formulas and
// demons are made by Qv_Create_Core_Prototypes during start-up.
#pragma once

#include "values_objects/objects/demons.h"
#include "values_objects/objects/object.h"

extern Qv_Object Qv_Screen;
extern Qv_Object Qv_Window;
extern Qv_Object Qv_Graphical_Object;

// The demon queue of windows and graphical objects (the screen's, which is
// the root's); run at every display update.
extern Qv_Demon_Queue Qv_Graphics_Demon_Queue;

class Qv_Drawonable;
// The mask of every graphical object ("generic_mask"): its rectangle filled
// in Qv_On_Bits. Widgets whose mask is the same register it again under
// their own name.
void qv_generic_mask(Qv_Object object, Qv_Drawonable* drawonable, int x_offset, int y_offset);

// Builds Qv_Screen, Qv_Window and Qv_Graphical_Object in that order and makes
// Qv_Graphics_Demon_Queue share the screen's queue. Needs the graphics slot
// names and the desktop drawonable.
void Qv_Create_Core_Prototypes();

// Type check 1 of graphical objects (on LEFT and TOP): accepts an int or an
// error value; anything else writes "** Quarvel error, Expected int type in
// Object but got <value>" and is refused.
const char* Qv_Int_Type_Check(const Qv_Value& value);

// Whether the object derives from Qv_Graphical_Object, Qv_Window or Qv_Screen.
bool Qv_Is_Graphical_Object(const Qv_Object& object);
bool Qv_Is_Window(const Qv_Object& object);
bool Qv_Is_Screen(const Qv_Object& object);
