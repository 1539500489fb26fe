// The fixed slot keys of the widgets, 377 to 488. A key whose name is in
// tildes ("~STYLE_RECORD~") is an internal slot; its constant is spelled
// INTERNAL_ followed by the name without the tildes (blanks become
// underscores). DEFAULT, VALUE_1, VALUE_2, SMALL_INCREMENT and OPERATES_ON
// are defined by the interactor layer, which uses them by number.
#pragma once

#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/slot_key.h"

// Registered with their names by qv_register_widget_slot_keys.
inline constexpr Qv_Slot_Key FINAL_FEEDBACK_WANTED = 377;
inline constexpr Qv_Slot_Key KEY_SELECTED = 378;
// A plain value beside ACTIVE: the test button computes ACTIVE from its command but simply sets
// this one to true.
inline constexpr Qv_Slot_Key ACTIVE_2 = 379;
inline constexpr Qv_Slot_Key ITEM_OFFSET = 380;
// The three base prototypes hold a constraint on the default look here, so widgets made from them
// have this slot from the start.
inline constexpr Qv_Slot_Key WIDGET_LOOK = 381;
// The numbering jumps from 381 because 382 to 385 belong to keys the interactor layer defines.
// Giving one of them to a new key here would compile, yet both names would then mean the same
// slot.
inline constexpr Qv_Slot_Key LARGE_INCREMENT = 386;
inline constexpr Qv_Slot_Key PERCENT_VISIBLE = 387;
inline constexpr Qv_Slot_Key BOX_ON_LEFT = 388;
inline constexpr Qv_Slot_Key BOX_HEIGHT = 389;
inline constexpr Qv_Slot_Key BOX_WIDTH = 390;
inline constexpr Qv_Slot_Key TEXT_OFFSET = 391;
inline constexpr Qv_Slot_Key H_SCROLL_BAR = 392;
inline constexpr Qv_Slot_Key V_SCROLL_BAR = 393;
inline constexpr Qv_Slot_Key H_SCROLL_BAR_ON_TOP = 394;
inline constexpr Qv_Slot_Key V_SCROLL_BAR_ON_LEFT = 395;
inline constexpr Qv_Slot_Key INNER_WIDTH = 396;
inline constexpr Qv_Slot_Key INNER_HEIGHT = 397;
inline constexpr Qv_Slot_Key INNER_FILL_STYLE = 398;
inline constexpr Qv_Slot_Key LABEL_FONT = 399;
inline constexpr Qv_Slot_Key USE_ERROR_DIALOG = 400;
// 401 is passed over for the same reason as 382 to 385.
inline constexpr Qv_Slot_Key REGION_WHERE_TEST = 402;
// Public and internal keys are mixed throughout the numbering, so the INTERNAL_ prefix tells them
// apart, not the range.
inline constexpr Qv_Slot_Key INTERNAL_MOVE_GROW_COMMAND = 403;
inline constexpr Qv_Slot_Key SELECTION_WIDGET = 404;
inline constexpr Qv_Slot_Key GET_WIDGET_VALUE_METHOD = 405;
inline constexpr Qv_Slot_Key GET_OBJECT_VALUE_METHOD = 406;
inline constexpr Qv_Slot_Key SET_OBJECT_VALUE_METHOD = 407;
inline constexpr Qv_Slot_Key HANDLE_OPEN_SAVE_METHOD = 408;
inline constexpr Qv_Slot_Key SLOT_FOR_VALUE = 409;
inline constexpr Qv_Slot_Key CLIPBOARD = 410;
// The gap at 411 is to be left as it is: the keys are fixed, and closing it would shift every
// later number.
inline constexpr Qv_Slot_Key DEFAULT_LOAD_SAVE_FILENAME = 412;
inline constexpr Qv_Slot_Key MULTI_SELECTIONS = 413;
inline constexpr Qv_Slot_Key DROP_TARGET = 414;
inline constexpr Qv_Slot_Key DROP_TARGET_TEST = 415;
inline constexpr Qv_Slot_Key SELECT_CLOSEST_POINT_STYLE = 416;
inline constexpr Qv_Slot_Key SELECT_CLOSEST_POINT_OBJ = 417;
inline constexpr Qv_Slot_Key SELECT_CLOSEST_POINT_WHERE = 418;
inline constexpr Qv_Slot_Key SELECT_CLOSEST_POINT_METHOD = 419;
inline constexpr Qv_Slot_Key VALID_INPUT = 420;
inline constexpr Qv_Slot_Key LIST_OF_TEXT_WIDGETS = 421;
inline constexpr Qv_Slot_Key LABEL_LIST = 422;
inline constexpr Qv_Slot_Key CHECKED_ITEM = 423;
// Holds the part that the standard start, stop and abort methods run, so a widget that installs
// those methods needs an interactor here.
inline constexpr Qv_Slot_Key INTERNAL_INTERACTOR = 424;
inline constexpr Qv_Slot_Key INTERNAL_STYLE_RECORD = 425;
// Computed by the label formula as a string, a graphical object or the null object, so a reader
// has to check the type before converting.
inline constexpr Qv_Slot_Key INTERNAL_REAL_STRING_OR_OBJ = 426;
inline constexpr Qv_Slot_Key INTERNAL_LABEL_OR_ID = 427;
// Its formula matters for what it does to COMMAND: a string or number in ITEM is copied there, an
// ownerless command is adopted, and a command owned elsewhere is instanced.
inline constexpr Qv_Slot_Key INTERNAL_ITEM_TO_COMMAND = 428;
inline constexpr Qv_Slot_Key ARROW_DIRECTION = 429;
inline constexpr Qv_Slot_Key SCROLL_AREA_MIN = 430;
inline constexpr Qv_Slot_Key SCROLL_AREA_MAX = 431;
inline constexpr Qv_Slot_Key SCROLL_AREA_SIZE = 432;
inline constexpr Qv_Slot_Key INTERNAL_SCROLL_ARROW1 = 433;
inline constexpr Qv_Slot_Key INTERNAL_SCROLL_ARROW2 = 434;
inline constexpr Qv_Slot_Key INTERNAL_SCROLL_INDICATOR = 435;
inline constexpr Qv_Slot_Key INTERNAL_ARROW_INTERACTOR = 436;
inline constexpr Qv_Slot_Key INTERNAL_BACKGROUND_INTERACTOR = 437;
inline constexpr Qv_Slot_Key INTERNAL_FIRST_TICK = 438;
inline constexpr Qv_Slot_Key H_SMALL_INCREMENT = 439;
inline constexpr Qv_Slot_Key H_LARGE_INCREMENT = 440;
inline constexpr Qv_Slot_Key V_SMALL_INCREMENT = 441;
inline constexpr Qv_Slot_Key V_LARGE_INCREMENT = 442;
inline constexpr Qv_Slot_Key INTERNAL_CLIP_LEFT = 443;
inline constexpr Qv_Slot_Key INTERNAL_CLIP_TOP = 444;
inline constexpr Qv_Slot_Key INTERNAL_CLIP_WIDTH = 445;
inline constexpr Qv_Slot_Key INTERNAL_CLIP_HEIGHT = 446;
inline constexpr Qv_Slot_Key INTERNAL_H_SCROLLER = 447;
inline constexpr Qv_Slot_Key INTERNAL_V_SCROLLER = 448;
// Keeps the label object the widget has adopted as a part. A label that belongs to another owner
// is shown without being adopted.
inline constexpr Qv_Slot_Key INTERNAL_ATTACHED_OBJECT = 449;
// Keeps the command the widget took from ITEM as its own part, which is an instance when the
// original has another owner.
inline constexpr Qv_Slot_Key INTERNAL_ATTACHED_COMMAND = 450;
inline constexpr Qv_Slot_Key LEAVE_ROOM_FOR_FRINGE = 451;
inline constexpr Qv_Slot_Key INTERNAL_MENU_BORDER = 452;
inline constexpr Qv_Slot_Key MENU_SELECTED_COLOR = 453;
inline constexpr Qv_Slot_Key INTERNAL_MENU_LINE_HEIGHT = 454;
inline constexpr Qv_Slot_Key INTERNAL_MENU_ITEM_TOP_OFFSET = 455;
inline constexpr Qv_Slot_Key INTERNAL_MENU_ITEM_BOT_OFFSET = 456;
inline constexpr Qv_Slot_Key INTERNAL_MENU_ITEM_LEFT_OFFSET = 457;
inline constexpr Qv_Slot_Key INTERNAL_MENU_ITEM_ACCEL_OFFSET = 458;
inline constexpr Qv_Slot_Key INTERNAL_MENU_ITEM_RIGHT_OFFSET = 459;
inline constexpr Qv_Slot_Key INTERNAL_REAL_WIDTH = 460;
inline constexpr Qv_Slot_Key INTERNAL_REAL_HEIGHT = 461;
inline constexpr Qv_Slot_Key INTERNAL_SUB_MENU = 462;
inline constexpr Qv_Slot_Key INTERNAL_FOR_ITEM = 463;
inline constexpr Qv_Slot_Key INTERNAL_COMPUTE_INTER_VALUE = 464;
inline constexpr Qv_Slot_Key INTERNAL_WEB_CONSTRAINT = 465;
inline constexpr Qv_Slot_Key INTERNAL_TEXT_WIDGET_BOX_LEFT = 466;
inline constexpr Qv_Slot_Key INTERNAL_TEXT_WIDGET_TEXT_OBJ = 467;
inline constexpr Qv_Slot_Key INTERNAL_SELECTIONS_HANDLES_USE_LT_RB = 469;
inline constexpr Qv_Slot_Key INTERNAL_MOVE_INTERACTOR = 470;
inline constexpr Qv_Slot_Key INTERNAL_GROW_INTERACTOR = 471;
inline constexpr Qv_Slot_Key INTERNAL_SELECT_OUTSIDE_INTERACTOR = 472;
inline constexpr Qv_Slot_Key INTERNAL_LINE_FEEDBACK_OBJECT = 473;
inline constexpr Qv_Slot_Key INTERNAL_RECT_FEEDBACK_OBJECT = 474;
inline constexpr Qv_Slot_Key INTERNAL_FAKE_GROUP = 475;
// Filled by a formula in the test button, whereas the interactor and list keys that follow start
// there as 0.
inline constexpr Qv_Slot_Key INTERNAL_ACCELERATOR_STRING = 476;
inline constexpr Qv_Slot_Key INTERNAL_ACCELERATOR_INTER = 477;
inline constexpr Qv_Slot_Key INTERNAL_ACCELERATOR_LIST = 478;
inline constexpr Qv_Slot_Key INTERNAL_OBJECT_MODIFIED_PLACES = 479;
inline constexpr Qv_Slot_Key INTERNAL_OLD_CLIPBOARD_OBJECTS = 480;
// 481 is INTERNAL_CREATED_GROUP of the resize-parts groups (graphics/groups/resize_parts_group.h).
inline constexpr Qv_Slot_Key INTERNAL_WIDGET_START_METHOD = 482;
// Takes the widget alone, so its method type differs from that of start and stop, and a wrapper of
// their type placed here is fatal when the abort is called.
inline constexpr Qv_Slot_Key INTERNAL_WIDGET_ABORT_METHOD = 483;
// Has the same method type as the start method. When it is missing, the stop call does nothing and
// the final value is not stored.
inline constexpr Qv_Slot_Key INTERNAL_WIDGET_STOP_METHOD = 484;
inline constexpr Qv_Slot_Key INTERNAL_TEXT_WIDGET = 486;
inline constexpr Qv_Slot_Key INTERNAL_DIALOG_GROUP = 487;
// The last number of the range. A key added after it also needs its name registered in
// qv_register_widget_slot_keys, and as 481 shows, a number may already be taken by another header.
inline constexpr Qv_Slot_Key INTERNAL_ICON_IN_ABOUT_DB = 488;

// Registers the 109 names of the keys above (those of 382 to 385 and 401
// among them); 411, 468 and 485 stay without a name. Called once by the
// widget start-up.
void qv_register_widget_slot_keys();
