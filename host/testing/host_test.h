// The testing interface of the host window system: a fresh configuration,
// the virtual clock, scripted actions and an idle hook so that a whole
// program runs under test without blocking, injected user input, inspection
// of windows, focus, capture, beeps and clipboard, the pixels of a window or
// of the whole desktop, and fault injection.
// Only windows_layer/ includes host headers, besides host/ itself and its
// tests; the layers above use the windows layer's testing interface
// (windows_layer/testing/windows_test.h).
//
// Injected input is queued as a real window system would queue it: with the
// current clock time, the pointer position and the key states of that
// moment; pointer messages go to the capture window or else to the deepest
// on-screen window under the pointer (none when the pointer is over a frame
// or the bare desktop); keys go to the focus window (none without one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/faults.h"
#include "host/presenter_kind.h"
#include "host/system/cursors.h"
#include "host/types.h"

namespace Qv_Host_Test {

// Settings of a fresh host. The defaults are the standard values a program
// runs with, except that a program uses the real clock and the presenter its
// environment chooses (see Qv_Host_Program_Presenter_Kind), whose screen
// size then replaces `desktop`.
struct Config {
  // Headless: nothing reaches a display, whatever DISPLAY says. X11 shows the
  // windows on the display DISPLAY names, with its screen size as `desktop`.
  Qv_Host_Presenter_Kind presenter = Qv_Host_Presenter_Kind::Headless;
  Qv_Host_Size desktop{1024, 768};  // screen size in pixels
  int pixels_per_inch = 96;         // both directions
  int bits_per_pixel = 24;          // colour depth of the display (1 plane)
  int frame = 4;                    // sizing frame width and height
  int caption = 19;                 // caption height
  int dialog_frame = 3;             // dialog frame width and height
  int border = 1;                   // plain border width and height
  Qv_Host_Size min_track{112, 27};  // smallest outer size a user can size to
  std::uint32_t double_click_ms = 500;      // longest time between the presses of a double click
  Qv_Host_Size double_click_box{4, 4};      // the presses lie within this box (centred on the first)
  bool virtual_clock = true;        // the clock moves only by waits, sleeps and Advance_Clock
  std::uint32_t clock_start = 1000; // clock value at Reset
  // Virtual clock only: every clock read moves the clock on by this much, so
  // that a loop that spins on the clock (without waiting) reaches its deadline.
  std::uint32_t clock_step_per_read = 0;
  Qv_Host_Colour desktop_colour = 0x808000;  // bare desktop in Desktop_Image
  // When not empty, every end of a paint (and every present of drawing done
  // outside a paint) saves the desktop (frames drawn) as
  // <directory>/flush-NNNNN.png, numbered from 1. The environment variable
  // QUARVEL_HOST_FLUSH_DIR sets it when this is empty.
  std::string flush_png_directory;
};

// Destroys every window, class, queued message, timer, scripted action, the
// idle hook, the clipboard, cursors shown, counters and faults, and starts
// afresh with the configuration. The calling thread becomes the message thread.
void Reset(const Config& config = Config());
const Config& Current_Config();

// --- clock and scripts -----------------------------------------------------

// Moves the virtual clock on, running the scripted actions and firing the
// timers due on the way, in time order.
void Advance_Clock(std::uint32_t ms);
// Runs `action` on the message thread when the clock reaches `time` (during a
// wait, a sleep, a look at the queue, or Advance_Clock). Actions due at the
// same time run in the order they were added.
void At(std::uint32_t time, std::function<void()> action);
// Called by a wait that finds nothing queued and nothing scheduled; it should
// inject input or schedule actions and answer true, or answer false when the
// program cannot go on (the wait then stops the program).
void On_Idle(std::function<bool()> hook);

// --- input -----------------------------------------------------------------

// Pointer moves: to a screen point, or to a point of a window's client area.
void Move_Pointer(Qv_Host_Point screen);
void Move_Pointer_In(Qv_Host_Window window, int x, int y);
void Press(Qv_Host_Button button);
void Release(Qv_Host_Button button);
// Moves the pointer to the client point, then presses and releases.
void Click(Qv_Host_Window window, int x, int y, Qv_Host_Button button = Qv_Host_Button::Left);
// Moves the pointer to the client point and clicks twice.
void Double_Click(Qv_Host_Window window, int x, int y, Qv_Host_Button button = Qv_Host_Button::Left);
// Keys by number (host/messages/keys.h): Key_Down, Key_Up, or both.
void Hold(int key);
void Let_Go(int key);
void Tap(int key);
// Types text with a US layout, holding Shift where a character needs it
// (Caps Lock taken into account); '\n' is Return, '\t' Tab, '\b' Backspace.
// A character no key types stops the program with a message naming it.
void Type(const std::string& text);
// Switches Caps Lock on or off (as a Caps Lock key press would).
void Set_Caps_Lock(bool on);

// User actions on windows, with the messages a window manager causes.
void Request_Close(Qv_Host_Window window);    // the close box: System_Command close, then Close
// Sends Size_Limits, keeps the size within the tracking sizes, resizes.
void User_Resize(Qv_Host_Window window, Qv_Host_Size outer);
void User_Move(Qv_Host_Window window, Qv_Host_Point frame);
void User_Minimise(Qv_Host_Window window);     // System_Command minimise
void User_Restore(Qv_Host_Window window);      // System_Command restore
// Invalidates a client rectangle with erasing, as uncovering it would.
void Expose(Qv_Host_Window window, Qv_Host_Rect area);

// Queued messages (posted and input; a pending Paint does not count).
std::size_t Queue_Length();

// --- inspection ------------------------------------------------------------

struct Window_Info {
  Qv_Host_Window id = 0;
  Qv_Host_Window parent = 0;        // the desktop for top-level windows
  std::string class_name;
  std::string text;
  std::uint32_t style = 0;
  std::uint32_t extended_style = 0;
  Qv_Host_Rect frame;               // screen coordinates
  Qv_Host_Size client;
  bool visible = false;
  bool minimised = false;
  int stacking_rank = 0;            // 0 = in front of its siblings
};
// Every window but the desktop, in creation order.
std::vector<Window_Info> Windows();
Window_Info Info(Qv_Host_Window window);
Qv_Host_Window Focus();
Qv_Host_Window Capture();
const Qv_Host_Cursor* Cursor_Shown();
int Beeps();
// The clipboard's text (empty without text), and setting it as another
// program would (needs the clipboard closed).
std::string Clipboard();
void Set_Clipboard(const std::string& text);

// --- pixels ----------------------------------------------------------------

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Qv_Host_Colour> pixels;  // rows top to bottom, width pixels each
  Qv_Host_Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// The client pixels from the window's own store (whatever covers it).
Image Window_Image(Qv_Host_Window window);
// The screen: the desktop colour, then each on-screen top-level window from
// the back to the front with its children; with `draw_frames` the frames are
// drawn (grey edges, a blue caption band).
Image Desktop_Image(bool draw_frames = true);
Qv_Host_Colour Pixel(Qv_Host_Window window, int x, int y);
// Saves an image as a PNG file; answers false (with a message on standard
// error) when the file cannot be written.
bool Save_PNG(const Image& image, const std::string& path);

// --- faults ----------------------------------------------------------------

// The next `count` attempts of that kind fail: window creation, bitmaps made
// for drawing (window pixel stores are not among them), pens, brushes, fonts,
// timer starts, clipboard opens. Reset drops pending failures.
using Fault = Qv_Host_Fault;
void Fail_Next(Fault fault, int count = 1);

}  // namespace Qv_Host_Test
