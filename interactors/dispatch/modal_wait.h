// Modal waiting: showing a window and running event steps until some other
// code finishes the wait with an answer, and the modal-window list through
// which the input dispatch gives input only to the front modal window and
// the windows inside it.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"
#include "windows_layer/input/input_event.h"

// Windows waited for modally, front (the newest) first.
extern Qv_Value_List Qv_Modal_Window_List;

// Shows the window (adding it to the screen when it has no owner) and runs
// event steps until Qv_Finish_Pop_Up_Waiting ends the wait, the main loop
// stops, or the window stops being a valid object; the answer is the
// window's ~COMPLETION_VALUE~ (no value for a window that went away). On
// every way out the window leaves the modal list and, while it is valid, its
// ~WAITING_FOR_COMPLETION~ is cleared. A window already waiting stops the
// program.
void Qv_Pop_Up_Window_And_Wait(const Qv_Object& window, Qv_Value& value, bool modal);
// Ends the window's wait with the value and hides the window; a window not
// waiting gets a warning and is finished all the same.
void Qv_Finish_Pop_Up_Waiting(const Qv_Object& window, const Qv_Value& value);
// Puts the window at the front of the modal list.
void Qv_Add_Modal_Window(const Qv_Object& window);
// Removes the first entry equal to the window; absent windows are ignored.
void Qv_Remove_Modal_Window(const Qv_Object& window);
// The window a key that arrived in the window is for: the front modal window
// when it lies inside that window (a modal dialog shown as a part of the
// window that has the keyboard), with the event's position moved into the
// dialog's coordinates; otherwise the window itself. Pointer input stays
// where it arrived.
Qv_Object Qv_Modal_Key_Window(const Qv_Object& window, Qv_Input_Event& event);
// Whether a modal window keeps the event from the window: true when the
// window lies outside the front modal window (entries no longer valid are
// dropped first). Presses and keys that are kept back beep.
bool Qv_Modal_Window_Blocks(const Qv_Object& window, const Qv_Input_Event& event);
