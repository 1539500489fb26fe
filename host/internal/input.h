// Arrival of user input: where pointer and key input goes and how it is
// queued. The testing interface and presenters that take input from a
// display feed it through here.
// Host-internal: used by host/ itself.
#pragma once

#include "host/messages/messages.h"
#include "host/types.h"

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
// press) and the focus window, when there is one, gets Key_Down or Key_Up
// with the layout character (see Qv_Host_Message): a display with its own
// keyboard layout gives it, the headless host and the tests leave it to
// the US table.
void Qv_Host_Input_Key(int key, bool down, int layout_character = Qv_Host_Table_Character);
// Brings the live states of Shift, Ctrl, Alt and Caps Lock's toggle in line
// with what a display reports, without any message: a display tells the
// modifier states with each event, also when their keys went down while
// another program had the keyboard.
void Qv_Host_Input_Modifiers(bool shift, bool control, bool alt, bool caps_lock);

// What a window manager does on the user's behalf, with the messages it
// causes. A System_Command (Qv_Host_Command_*) sent to the window:
void Qv_Host_User_Command(Qv_Host_Window window, int command);
// The window's size limits: the host defaults, then as its procedure
// changes them in a Size_Limits message.
Qv_Host_Size_Limits Qv_Host_User_Size_Limits(Qv_Host_Window window);
// Resizes to `outer` kept within the tracking sizes of the window's limits;
// answers the outer size the window has afterwards.
Qv_Host_Size Qv_Host_User_Resize(Qv_Host_Window window, Qv_Host_Size outer);
