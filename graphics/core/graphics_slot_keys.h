// The fixed slot keys of the graphics layer, and the keys of other layers
// that the graphics layer reads or writes before those layers name them.
// A key whose name is in tildes ("~RANK~") is an internal slot; its constant
// is spelled INTERNAL_ followed by the name without the tildes.
#pragma once

#include "values_objects/load_save/object_records.h"  // GRAPHICAL_PARTS, ITEM_PROTOTYPE, SAVE_OBJECT_METHOD, SLOTS_TO_SAVE
#include "values_objects/objects/slot_key.h"

// Registered with their names by Qv_Register_Graphics_Slot_Names.
inline constexpr Qv_Slot_Key LEFT = 100;
// LEFT and TOP are in the owner's coordinates: converting a point up to the owner adds them,
// converting down subtracts them.
inline constexpr Qv_Slot_Key TOP = 101;
inline constexpr Qv_Slot_Key WIDTH = 102;
inline constexpr Qv_Slot_Key HEIGHT = 103;
// Computed by formula: a window gives itself, a graphical object takes its owner's value.
inline constexpr Qv_Slot_Key WINDOW = 104;
// When false, the generic object test misses whatever the point is, and a group or window using it
// hides its parts from the search as well.
inline constexpr Qv_Slot_Key VISIBLE = 105;
inline constexpr Qv_Slot_Key FILL_STYLE = 106;
inline constexpr Qv_Slot_Key LINE_STYLE = 107;
inline constexpr Qv_Slot_Key TITLE = 108;
inline constexpr Qv_Slot_Key ICON_TITLE = 109;
inline constexpr Qv_Slot_Key MAX_WIDTH = 110;
inline constexpr Qv_Slot_Key MAX_HEIGHT = 111;
inline constexpr Qv_Slot_Key MIN_WIDTH = 112;
inline constexpr Qv_Slot_Key MIN_HEIGHT = 113;
inline constexpr Qv_Slot_Key USE_MAX_WIDTH = 114;
inline constexpr Qv_Slot_Key USE_MAX_HEIGHT = 115;
inline constexpr Qv_Slot_Key USE_MIN_WIDTH = 116;
inline constexpr Qv_Slot_Key USE_MIN_HEIGHT = 117;
inline constexpr Qv_Slot_Key ICONIFIED = 118;
inline constexpr Qv_Slot_Key QUERY_POSITION = 119;
inline constexpr Qv_Slot_Key QUERY_SIZE = 120;
inline constexpr Qv_Slot_Key OMIT_TITLE_BAR = 121;
// The left and top widths shift points of a top-level window when they are translated to its
// owner; a window inside another window ignores them.
inline constexpr Qv_Slot_Key LEFT_BORDER_WIDTH = 122;
inline constexpr Qv_Slot_Key TOP_BORDER_WIDTH = 123;
inline constexpr Qv_Slot_Key RIGHT_BORDER_WIDTH = 124;
inline constexpr Qv_Slot_Key BOTTOM_BORDER_WIDTH = 125;
inline constexpr Qv_Slot_Key CURSOR = 126;
inline constexpr Qv_Slot_Key SAVE_UNDER = 127;
inline constexpr Qv_Slot_Key CLIP_CHILDREN = 128;
inline constexpr Qv_Slot_Key CLIP = 129;
// 130 is skipped here, as 164, 178 and 179 are below. A gap does not show that a number is free,
// since the included header defines keys too and a key registered twice stops the program.
inline constexpr Qv_Slot_Key FLIP_BOOK_PARTS = 131;
// Nonzero makes a group or map count as a single object: Qv_Is_Searchable_Group turns false and a
// leaf search returns the group without entering its parts.
inline constexpr Qv_Slot_Key PRETEND_TO_BE_LEAF = 132;
// Starts at -1 on graphical objects and at 0 on windows and the screen.
inline constexpr Qv_Slot_Key INTERNAL_RANK = 133;
// 0 on the screen and one more per owner below it; -1 while the chain of owners does not reach the
// screen.
inline constexpr Qv_Slot_Key INTERNAL_OWNER_DEPTH = 134;
inline constexpr Qv_Slot_Key IS_COLOR = 135;
inline constexpr Qv_Slot_Key INTERNAL_OFFSCREEN_DRAWONABLE = 136;
// Holds a method wrapper, like the method slots numbered from 2000.
inline constexpr Qv_Slot_Key INTERNAL_DESTROY_WINDOW_METHOD = 137;
inline constexpr Qv_Slot_Key DOUBLE_BUFFER = 138;
inline constexpr Qv_Slot_Key X1 = 139;
inline constexpr Qv_Slot_Key Y1 = 140;
inline constexpr Qv_Slot_Key X2 = 141;
inline constexpr Qv_Slot_Key Y2 = 142;
inline constexpr Qv_Slot_Key HEAD_LENGTH = 143;
inline constexpr Qv_Slot_Key HEAD_WIDTH = 144;
inline constexpr Qv_Slot_Key TAIL_LENGTH = 145;
inline constexpr Qv_Slot_Key TAIL_WIDTH = 146;
inline constexpr Qv_Slot_Key LAYOUT = 147;
inline constexpr Qv_Slot_Key H_SPACING = 148;
inline constexpr Qv_Slot_Key V_SPACING = 149;
// H_ALIGN and V_ALIGN hold Qv_Alignment values, not plain ints; windows start with both centered.
inline constexpr Qv_Slot_Key H_ALIGN = 150;
inline constexpr Qv_Slot_Key V_ALIGN = 151;
inline constexpr Qv_Slot_Key FIXED_WIDTH = 152;
inline constexpr Qv_Slot_Key FIXED_HEIGHT = 153;
inline constexpr Qv_Slot_Key INDENT = 154;
// On windows MAX_RANK and MAX_SIZE start as the boolean false, not as a number, so look at the
// value before using it as one.
inline constexpr Qv_Slot_Key MAX_RANK = 155;
inline constexpr Qv_Slot_Key MAX_SIZE = 156;
inline constexpr Qv_Slot_Key LEFT_OFFSET = 157;
inline constexpr Qv_Slot_Key TOP_OFFSET = 158;
inline constexpr Qv_Slot_Key RIGHT_OFFSET = 159;
inline constexpr Qv_Slot_Key BOTTOM_OFFSET = 160;
inline constexpr Qv_Slot_Key ITEMS = 161;
inline constexpr Qv_Slot_Key ITEM = 162;
inline constexpr Qv_Slot_Key ITEM_METHOD = 163;
inline constexpr Qv_Slot_Key HIT_THRESHOLD = 165;
inline constexpr Qv_Slot_Key ANGLE1 = 166;
inline constexpr Qv_Slot_Key ANGLE2 = 167;
inline constexpr Qv_Slot_Key RADIUS = 168;
inline constexpr Qv_Slot_Key DRAW_RADIUS = 169;
inline constexpr Qv_Slot_Key TEXT = 170;
inline constexpr Qv_Slot_Key FONT = 171;
inline constexpr Qv_Slot_Key CURSOR_INDEX = 172;
inline constexpr Qv_Slot_Key CURSOR_OFFSET = 173;
inline constexpr Qv_Slot_Key INVERT = 174;
inline constexpr Qv_Slot_Key IMAGE = 175;
inline constexpr Qv_Slot_Key DRAW_MONOCHROME = 176;
inline constexpr Qv_Slot_Key POINT_LIST = 177;
inline constexpr Qv_Slot_Key SELECT_OUTLINE_ONLY = 180;
inline constexpr Qv_Slot_Key SELECT_FULL_INTERIOR = 181;
// 283 and 284 lie apart from the run above, between START_CHAR at 281 and INTERNAL_INTER_LIST at
// 290. Check the keys at the end of this list before adding one in this range.
inline constexpr Qv_Slot_Key X_OFFSET = 283;
inline constexpr Qv_Slot_Key Y_OFFSET = 284;
// The internal keys from here run from 2000 to 2020 without a gap, but others such as
// INTERNAL_RANK have low numbers, so a key's number does not tell whether it is internal.
inline constexpr Qv_Slot_Key INTERNAL_DRAW_METHOD = 2000;
inline constexpr Qv_Slot_Key INTERNAL_MASK_METHOD = 2001;
// Null on the window prototype; on the screen it is the desktop drawonable, stored as a local
// slot.
inline constexpr Qv_Slot_Key INTERNAL_DRAWONABLE = 2002;
inline constexpr Qv_Slot_Key INTERNAL_DRAW_BUFFER = 2003;
inline constexpr Qv_Slot_Key INTERNAL_MASK_BUFFER = 2004;
inline constexpr Qv_Slot_Key INTERNAL_SCREEN = 2005;
inline constexpr Qv_Slot_Key INTERNAL_TODO = 2006;
inline constexpr Qv_Slot_Key INTERNAL_INVALID_METHOD = 2007;
inline constexpr Qv_Slot_Key INTERNAL_PREV_STATE = 2008;
// Hit testing calls whatever wrapper is stored here. Replacing the standard one on a part also
// means that Qv_Hit_Test_Parts can no longer skip that part where it is not drawn.
inline constexpr Qv_Slot_Key INTERNAL_POINT_IN_OBJ_METHOD = 2009;
inline constexpr Qv_Slot_Key INTERNAL_POINT_IN_PART_METHOD = 2010;
inline constexpr Qv_Slot_Key INTERNAL_POINT_IN_LEAF_METHOD = 2011;
// The methods stored here turn a point in the object's coordinates into one in its owner's; the
// opposite direction is derived by subtraction.
inline constexpr Qv_Slot_Key INTERNAL_TRANSLATE_COORDINATES_METHOD = 2012;
inline constexpr Qv_Slot_Key INTERNAL_INIT_WANT_ENTER_LEAVE = 2013;
inline constexpr Qv_Slot_Key INTERNAL_INIT_WANT_MULTI_WINDOW = 2014;
inline constexpr Qv_Slot_Key INTERNAL_OLD_WIDTH = 2015;
inline constexpr Qv_Slot_Key INTERNAL_OLD_HEIGHT = 2016;
inline constexpr Qv_Slot_Key INTERNAL_WAITING_FOR_COMPLETION = 2017;
inline constexpr Qv_Slot_Key INTERNAL_COMPLETION_VALUE = 2018;
inline constexpr Qv_Slot_Key INTERNAL_FADE_DEPTH = 2019;
inline constexpr Qv_Slot_Key INTERNAL_OBJECT_IN_PROGRESS = 2020;

// Keys named by the interactor layer's start-up; they print as numbers until
// that layer exists.
inline constexpr Qv_Slot_Key AS_LINE = 218;
inline constexpr Qv_Slot_Key PENDING_DELETE = 227;
inline constexpr Qv_Slot_Key START_CHAR = 281;
inline constexpr Qv_Slot_Key INTERNAL_INTER_LIST = 290;            // ~INTER_LIST~
inline constexpr Qv_Slot_Key INTERNAL_WINDOW_WANT_MOVE_CNT = 297;  // ~WINDOW_WANT_MOVE_CNT~
inline constexpr Qv_Slot_Key VALUE = 359;
inline constexpr Qv_Slot_Key UNDO_HANDLER = 370;

// Registers the 110 fixed keys above (NO_SLOT to ~OBJECT_IN_PROGRESS~) with
// their names; a second call stops the program, as any key registered twice.
void Qv_Register_Graphics_Slot_Names();
