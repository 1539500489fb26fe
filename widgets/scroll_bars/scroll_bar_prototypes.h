// The prototypes of scroll bars, their arrows and indicators, and the
// up-down counter, and the start-up of the scroll-widget family.
//
// "Qv_Scroll_Arrow", from Qv_Graphical_Object: an arrow button drawn by
// scroll_arrow_draw; ARROW_DIRECTION 0 (up); INTERIM_SELECTED false while
// not pressed; WIDGET_LOOK and ACTIVE from the owner. "Qv_Scroll_Indicator",
// from Qv_Graphical_Object: the thumb, its draw method set per bar.
//
// "Scroll_Bar", from Widget_Group, the base of both bars (no handle):
// VALUE 50 between VALUE_1 0 and VALUE_2 100, PERCENT_VISIBLE 0.2,
// SMALL_INCREMENT 1, LARGE_INCREMENT 10, INITIAL_DELAY 500 ms and
// REPEAT_DELAY 50 ms for the auto-repeat, ACTIVE from
// the command, ACTIVE_2 true, KEY_SELECTED false, FILL_STYLE
// Qv_Quarvel_Purple, drawn by scroll_draw. Its parts: ~SCROLL_ARROW1~
// ("Scroll_Arrow1", pointing up), ~SCROLL_ARROW2~ ("Scroll_Arrow2",
// pointing down), ~SCROLL_INDICATOR~ ("Scroll_Indicator") and COMMAND
// ("Scroll_Command", VALUE 50, LABEL "Scrollbar").
//
// "Vertical_Scroll_Bar" is as wide as its look's narrow side and 200 high;
// "Horizontal_Scroll_Bar" is 200 wide, its arrows point left and right and
// its indicator is named "H_Scroll_Indicator". Each lays out its parts in
// LAYOUT and places its indicator by VALUE. "Qv_Vertical_Up_Down_Counter",
// from the vertical bar, keeps only the two arrows, stacked.
#pragma once

#include <initializer_list>

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"

// Null before the start-up.
extern Qv_Object Qv_Scroll_Arrow;
extern Qv_Object Qv_Scroll_Indicator;
extern Qv_Object Qv_Vertical_Scroll_Bar;
extern Qv_Object Qv_Horizontal_Scroll_Bar;
extern Qv_Object Qv_Vertical_Up_Down_Counter;

// Makes the stipple of the Macintosh trough, the prototypes above and then
// the scrolling group (widgets/scrolling/).
void Qv_Set_Up_Scroll_Widgets();
// Destroys the prototypes (unless already gone), lets go of their handles
// and of the stipple.
void Qv_Clean_Up_Scroll_Widgets();
// Gives the object's slots of the keys the demon bits of the redraw demons,
// so that a change repaints the object.
void qv_set_redraw_demon_bits(const Qv_Object& object, std::initializer_list<Qv_Slot_Key> keys);
