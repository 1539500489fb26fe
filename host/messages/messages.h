// Messages of the host window system: the message record, the one message
// queue of the program, retrieval, key translation, dispatch to window
// procedures, default handling, waiting, the wake-up, quit, and the message
// time, pointer and key states as of the last message taken.
// Only windows_layer/ includes host headers, besides host/ itself.
//
// Retrieval order. Messages that the host sends (Created, Moved, Sized,
// Shown, Erase_Background, Size_Limits, Set_Cursor, Close, Destroyed,
// System_Command) never wait in the queue: they reach the window procedure
// synchronously inside the host call that causes them. Queued messages are
// taken in this order:
//   1. posted messages (Character from Qv_Host_Translate, Wake, Quit), in
//      posting order;
//   2. input (Key_Down, Key_Up, Character typed through the test interface is
//      a key, pointer and button messages), in arrival order;
//   3. Paint, only when nothing else is queued: for the first window (in
//      creation order) that is on screen and has a non-empty invalid area.
//      Paint stays available until the window's invalid area is validated.
// Pointer moves are coalesced: a move arriving while the last queued input
// is a move to the same window replaces it.
#pragma once

#include <cstdint>

#include "host/messages/keys.h"
#include "host/types.h"

class Qv_Host_Context;

// The kinds of message. The values are the traditional message numbers of
// the first variant (Qv_Host_Message_Number gives the number of each
// variant: system keys, the three buttons).
enum class Qv_Host_Message_Kind : std::uint32_t {
  None = 0x0000,
  Created = 0x0001,
  Destroyed = 0x0002,
  Moved = 0x0003,
  Sized = 0x0005,
  Paint = 0x000F,
  Close = 0x0010,
  Quit = 0x0012,
  Erase_Background = 0x0014,
  Shown = 0x0018,
  Set_Cursor = 0x0020,
  Size_Limits = 0x0024,
  Key_Down = 0x0100,
  Key_Up = 0x0101,
  Character = 0x0102,
  System_Command = 0x0112,
  Pointer_Moved = 0x0200,
  Button_Down = 0x0201,
  Button_Up = 0x0202,
  Button_Double = 0x0203,
  Wake = 0x0400,
};

// Size types of a Sized message.
constexpr int Qv_Host_Size_Restored = 0;
constexpr int Qv_Host_Size_Minimised = 1;

// Hit areas of a Set_Cursor message.
constexpr int Qv_Host_Hit_Client = 1;
constexpr int Qv_Host_Hit_Caption = 2;
constexpr int Qv_Host_Hit_Border = 18;

// Commands of a System_Command message (traditional numbers).
constexpr int Qv_Host_Command_Minimise = 0xF020;
constexpr int Qv_Host_Command_Close = 0xF060;
constexpr int Qv_Host_Command_Restore = 0xF120;

// The size-limit record of a Size_Limits message: outer sizes and positions.
// The host fills it with its defaults before sending; the procedure may
// change it; a user resize keeps the outer size within the tracking sizes.
struct Qv_Host_Size_Limits {
  Qv_Host_Size max_size;        // maximised outer size: the desktop size
  Qv_Host_Point max_position;   // maximised frame position: (0, 0)
  Qv_Host_Size min_track;       // smallest user size: the Min_Track metrics
  Qv_Host_Size max_track;       // largest user size: the desktop size
};

// The layout character of a key message whose character the host's own US
// table gives: keys from the headless presenter and the testing interface.
constexpr int Qv_Host_Table_Character = -1;

// One message. Fields not listed for a kind are zero (layout_character:
// Qv_Host_Table_Character).
struct Qv_Host_Message {
  Qv_Host_Message_Kind kind = Qv_Host_Message_Kind::None;
  Qv_Host_Window window = 0;    // target window; 0 for Wake and Quit
  std::uint32_t time = 0;       // host clock when the message arose (ms)
  Qv_Host_Point pointer;        // pointer position (screen) when it arose

  void* creation_parameter = nullptr;  // Created: the creator's parameter
  int x = 0, y = 0;             // Moved: client origin in parent client coordinates;
                                // pointer kinds: position in the window's client coordinates
  int size_type = 0;            // Sized: Qv_Host_Size_Restored or _Minimised
  int width = 0, height = 0;    // Sized: new client size (0 by 0 when minimised)
  Qv_Host_Context* context = nullptr;  // Erase_Background: context clipped to the invalid area;
                                       // valid only during the call
  int hit_area = 0;             // Set_Cursor: Qv_Host_Hit_*
  Qv_Host_Size_Limits* limits = nullptr;  // Size_Limits: the record to fill; valid during the call
  bool shown = false;           // Shown: true when showing, false when hiding
  Qv_Host_Button button = Qv_Host_Button::Left;  // Button_*: which button
  bool shift_held = false;      // pointer kinds: Shift was down
  bool control_held = false;    // pointer kinds: Ctrl was down
  int key = 0;                  // Key_Down, Key_Up: key number (host/messages/keys.h)
  int layout_character = Qv_Host_Table_Character;  // Key_*: the character the key types on
                                // the display's layout with the key's Shift, Caps Lock and
                                // AltGr, Ctrl and Alt left out (0: none)
  bool system = false;          // Key_*, Character: the Alt variant (Alt held without Ctrl)
  bool alt_context = false;     // Key_*, Character: Alt was down (bit 29 of the key data)
  int character = 0;            // Character: 0..255
  int command = 0;              // System_Command: Qv_Host_Command_*
  int quit_code = 0;            // Quit: the code given to Qv_Host_Post_Quit
};

// The traditional number of a message: e.g. 0x104 for a system Key_Down,
// 0x204 for Button_Down of the right button, 0x209 for a middle double click.
std::uint32_t Qv_Host_Message_Number(const Qv_Host_Message& message);
// Key_Down, Character (both variants) and the pointer kinds.
bool Qv_Host_Is_Input(const Qv_Host_Message& message);

// Looks for the first queued message in retrieval order; `filter` 0 looks at
// every message, another id only at that window's. With `remove` the message
// leaves the queue (Paint excepted) and becomes the last taken message: its
// time, pointer and key states are then what the queries below answer; a
// pointer message taken while no window holds the capture first sends
// Set_Cursor to its window. Answers false when nothing is there.
bool Qv_Host_Peek(Qv_Host_Message& message, Qv_Host_Window filter, bool remove);
// Removes every queued message of one window (a pending Paint goes once the
// window is validated).
void Qv_Host_Drop_Messages(Qv_Host_Window window);

// For a Key_Down, posts the Character the key types and the key states of
// that message. A key from a display with its own keyboard layout types the
// message's layout character; Ctrl and Alt follow the rules below, by key
// number. Otherwise the key types what it types on a US layout: letters by
// Shift xor Caps Lock, digits and punctuation by Shift; Ctrl with a letter
// gives 1-26, with [ \ ] 27-29, with Shift and 6 30, with Shift and - 31,
// with Backspace 127, with Return 10, with Break (Cancel) 3; Backspace 8,
// Tab 9, Return 13, Escape 27, Space 32; Ctrl with Tab, digits or other keys
// gives nothing; Alt with a key gives the system variant of the character;
// Ctrl with Alt gives nothing. Answers whether a character was posted.
bool Qv_Host_Translate(const Qv_Host_Message& message);
// The character a key types with the given modifiers on a US layout, or 0
// (the rule above).
int Qv_Host_Key_Character(int key, bool shift, bool control, bool alt, bool caps_lock);
// The character a Key_Down types with the given modifiers, as translated.
int Qv_Host_Typed_Character(const Qv_Host_Message& key_down, bool shift, bool control, bool alt, bool caps_lock);
// The character a Key_Down types without Ctrl and Alt: its layout character,
// or the US layout's with the given Shift and Caps Lock.
int Qv_Host_Plain_Character(const Qv_Host_Message& key_down, bool shift, bool caps_lock);

// Calls the procedure of the message's window; answers its result. Messages
// without a window (Wake, Quit) and messages of dead windows do nothing (0).
long Qv_Host_Dispatch(Qv_Host_Message& message);

// What a window does with a message its procedure does not handle:
//   Close: destroys the window;
//   Erase_Background: fills the message's context with the class background,
//     answers 1 (erased);
//   Paint: validates the whole window;
//   Size_Limits: fills the record with the host defaults;
//   System_Command: minimises, restores, or sends Close;
//   Set_Cursor: shows the arrow cursor for the client area, answers 1;
//   everything else: nothing, 0.
long Qv_Host_Default_Handling(Qv_Host_Window window, Qv_Host_Message& message);

// Returns once a message can be taken (at once when one is there). With the
// virtual clock, a wait with nothing queued runs the scripted actions and
// timers in time order, moving the clock to each, until a message is there;
// with nothing scheduled it calls the idle hook; without one (or when it
// answers false) the program stops with "host: waiting for a message that can
// never arrive". With the real clock it blocks.
void Qv_Host_Wait_Message();
// Takes in, without waiting, what the window system has queued for the
// program: for a program that is behind its next deadline and so skips the
// wait, which is where window-system input is otherwise read. Nothing with
// the virtual clock, whose input is queued as it is injected.
void Qv_Host_Take_Pending_Input();

// Posts the wake-up (a Wake message without a window) to the message thread.
// Safe from any thread. Answers false, posting nothing, when `thread` is not
// the message thread (the thread that first used the host).
bool Qv_Host_Post_Wake(std::uint64_t thread);
// Posts Quit with the code; it stays queued like any posted message.
void Qv_Host_Post_Quit(int code);

// The thread that runs the message loop: the first thread that used the host.
std::uint64_t Qv_Host_Message_Thread();

// Time and pointer position (screen) of the last message taken.
std::uint32_t Qv_Host_Message_Time();
Qv_Host_Point Qv_Host_Message_Pointer();
// Key states as of the last message taken: held (down), and toggled (for
// Caps Lock: switched on). Before any message: nothing held or toggled.
bool Qv_Host_Key_Held(int key);
bool Qv_Host_Key_Toggled(int key);
