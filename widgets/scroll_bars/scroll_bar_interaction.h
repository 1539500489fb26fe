// How a scroll bar B answers the mouse. Dragging the indicator sets VALUE
// continuously from the indicator's place; pressing an arrow steps VALUE by
// SMALL_INCREMENT toward that arrow's end, at once, again after
// INITIAL_DELAY and then every REPEAT_DELAY while the button is held;
// pressing the trough does the same by LARGE_INCREMENT toward the side of
// the indicator that was pressed. The repeat is B's stepping animator,
// attached to VALUE through an animation constraint.
//
// Every value is published to B, to B's COMMAND W and to the interactor's
// command C. While an operation runs, the top of W's IMPLEMENTATION_PARENT
// chain holds -2, so the undo handler records none of the steps; the
// release clears the mark and one finished operation leaves one entry. A
// chain whose top holds another non-object value (-1: never recorded) is
// left alone.
#pragma once

#include "graphics/core/method_types.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"

// Where tests (interactor, bar, event window, x, y):
//   "in_scroll_indicator"  the bar's indicator under the point
//   "in_scroll_arrows"     the arrow under the point
//   "never_go_outside"     the START_OBJECT, wherever the pointer goes
extern Qv_Registered_Method<Qv_Where_Method_Type> in_scroll_indicator;
extern Qv_Registered_Method<Qv_Where_Method_Type> in_scroll_arrows;
extern Qv_Registered_Method<Qv_Where_Method_Type> never_go_outside;

// On an interactor's command C:
//   "save_pos_for_undo"        W.OLD_VALUE, C.OLD_VALUE := B.VALUE; marks the chain from W
//   "clear_save_pos_for_undo"  the -2 at the top of the chain from C becomes 0
//   "abort_save_pos_for_undo"  clears the mark and restores B.VALUE from W.OLD_VALUE,
//                              which also stops a running repeat
extern Qv_Registered_Method<Qv_Object_Method_Type> save_pos_for_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> clear_save_pos_for_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> abort_save_pos_for_undo;

// "v_scroll_indicator_inter_interim_do", "h_scroll_indicator_inter_interim_do":
// the indicator's dragged top (left) mapped from SCROLL_AREA_MIN..
// SCROLL_AREA_MAX onto VALUE_1..VALUE_2, held at the ends, as a long when
// both ends are ints and as a float otherwise; published, then the command
// is registered so that its parents follow every step.
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> v_scroll_indicator_inter_interim_do;
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> h_scroll_indicator_inter_interim_do;

// "scroll_arrow_inter_command_start": marks the chain, clamps VALUE into the
// range, and starts the repeat toward the pressed arrow's end ("command
// value not one of the arrows" when the START_OBJECT is neither arrow).
// "vertical_scroll_page_inter_command_start",
// "horizontal_scroll_page_inter_command_start": the same for a trough press,
// toward VALUE_1 above (left of) the indicator and toward VALUE_2 elsewhere,
// by LARGE_INCREMENT.
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_arrow_inter_command_start;
extern Qv_Registered_Method<Qv_Mouse_Event_Method_Type> vertical_scroll_page_inter_command_start;
extern Qv_Registered_Method<Qv_Mouse_Event_Method_Type> horizontal_scroll_page_inter_command_start;
// "scroll_arrow_inter_command_do", the release: publishes B's VALUE (which
// stops the repeat), takes W's OLD_VALUE into C and clears the mark.
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_arrow_inter_command_do;

// The repeat animator's START_DO_METHOD "scrollbar_timer_start" (a one-shot
// timer after INITIAL_DELAY, and one step at once) and ANIMATION_METHOD
// "scrollbar_timer" (at the first tick a repeating timer every
// REPEAT_DELAY; one step). Each step is published and registered.
extern Qv_Registered_Method<Qv_Object_Method_Type> scrollbar_timer_start;
extern Qv_Registered_Method<Qv_Timer_Method_Type> scrollbar_timer;

// The mark's clearing, for other commands that end a scroll-bar operation.
void qv_clear_save_pos_for_undo(const Qv_Object& command);
