// Arrival of user input: where pointer and key input goes and how it is
// queued. The testing interface and presenters that take input from a
// display feed it through here.
// Host-internal: used by host/ itself.
#pragma once

#include "host/messages/messages.h"

// Queues an input message with the live key states; a pointer move replaces
// a move to the same window that is the last queued input.
void Qv_Host_Queue_Input(const Qv_Host_Message& message);

// The pointer moves to a screen point: a Pointer_Moved for the capture
// window or the window under the point (nothing when the point did not change
// or no window's client area is there).
void Qv_Host_Input_Pointer(Qv_Host_Point screen);
// A button goes down or up at the pointer: Button_Down (Button_Double for the
// second press of a double click in a window whose class asks for them) or
// Button_Up.
void Qv_Host_Input_Button(Qv_Host_Button button, bool down);
// A key goes down or up: its live state changes (Caps Lock toggles on each
// press) and the focus window, when there is one, gets Key_Down or Key_Up.
void Qv_Host_Input_Key(int key, bool down);
