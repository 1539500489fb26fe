// The testing interface of the windows layer, for tests, demos and
// benchmarks of the layers above it: a fresh headless window system with the
// virtual clock, scripted actions and an idle hook, user input injected into
// the window system's queue, the windows it shows, beeps and clipboard, the
// pixels of a window, and failures of resource creation. Its types are its
// own, so that the code that uses it sees no host header.
//
// Injected input is queued as a real window system would queue it: with the
// current clock time, the pointer position and the key states of that
// moment; pointer input goes to the window holding the capture or else to the
// deepest on-screen window under the pointer; keys go to the focus window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "windows_layer/host_ids.h"

namespace Qv_Windows_Test {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// x in [left, right), y in [top, bottom).
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class Button { Left, Middle, Right };

// Key numbers for Hold, Let_Go and Tap: the numbers the window system gives
// its keys (letters are their upper-case character codes).
constexpr int Key_Backspace = 8;
constexpr int Key_Tab = 9;
constexpr int Key_Return = 13;
constexpr int Key_Shift = 16;
constexpr int Key_Control = 17;
constexpr int Key_Alt = 18;
constexpr int Key_Escape = 27;
constexpr int Key_Space = 32;
constexpr int Key_Left = 37;
constexpr int Key_Up = 38;
constexpr int Key_Right = 39;
constexpr int Key_Down = 40;
constexpr int Key_Delete = 46;
constexpr int Key_A = 65;  // 'A'..'Z' are 65..90
constexpr int Key_F1 = 112;  // F1..F24 are 112..135

// Settings of a fresh window system that differ between tests; everything
// else keeps the standard values (a 1024 by 768 desktop at 96 pixels per
// inch, the virtual clock starting at 1000 ms).
struct Config {
  // Every read of the virtual clock moves it on by this much (ms), so that a
  // loop that spins on the clock without waiting reaches its deadline.
  std::uint32_t clock_step_per_read = 0;
  int bits_per_pixel = 24;  // colour depth of the display: 1 is monochrome
};

// --- the window system and its clock ----------------------------------------

// Destroys every window, queued message, timer, scripted action, the idle
// hook, the clipboard, counters and pending failures, and starts a fresh
// headless window system on the virtual clock; the calling thread runs it.
void Reset(const Config& config = Config());
// Moves the virtual clock on by `ms`, running due scripted actions and timers in time order.
void Advance_Clock(std::uint32_t ms);
// Runs `action` when the virtual clock reaches `time` (ms); same-time actions run in order added.
void At(std::uint32_t time, std::function<void()> action);
// Called by a wait that finds nothing to do; it injects input and answers true, or false to stop.
void On_Idle(std::function<bool()> hook);

// --- input ------------------------------------------------------------------

// Moves the pointer to a point of the screen.
void Move_Pointer(Point screen);
// Moves the pointer to a point of the window's client area.
void Move_Pointer_In(Qv_Host_Window window, int x, int y);
// Presses the pointer button where the pointer is.
void Press(Button button);
// Releases the pointer button where the pointer is.
void Release(Button button);
// Moves the pointer to the client point, then presses and releases the button.
void Click(Qv_Host_Window window, int x, int y, Button button = Button::Left);
// Moves the pointer to the client point and clicks twice, fast enough for a double click.
void Double_Click(Qv_Host_Window window, int x, int y, Button button = Button::Left);
// Presses the key with the number (Key_*) and keeps it held.
void Hold(int key);
// Releases the held key with the number.
void Let_Go(int key);
// Presses and releases the key with the number.
void Tap(int key);
// Types text on a US layout, holding Shift where needed; '\n' is Return, '\t' Tab, '\b' Backspace.
void Type(const std::string& text);
// Clicks the window's close box, as a user would.
void Request_Close(Qv_Host_Window window);
// Resizes the top-level window to the outer size, as a user dragging its frame would.
void User_Resize(Qv_Host_Window window, Size outer);
// Moves the top-level window's frame to the screen point, as a user dragging its caption would.
void User_Move(Qv_Host_Window window, Point frame);
// Posts the message that ends the main loop with the code.
void Post_Quit(int code);
// The number of queued messages (posted and input; a pending repaint does not count).
std::size_t Queue_Length();
// Takes every queued message off the queue without handling it.
void Drop_Queued_Messages();

// --- windows, beeps and clipboard -------------------------------------------

struct Window_Info {
  Qv_Host_Window id = 0;   // 0 when no such window exists
  Qv_Host_Window parent = 0;  // the desktop for top-level windows
  std::string text;        // the title
  Rect frame;              // outer rectangle, screen coordinates
  Size client;             // client area size
  bool visible = false;    // shown (whether or not covered)
  int stacking_rank = 0;   // 0 = in front of its siblings
};
// Every window but the desktop, in creation order.
std::vector<Window_Info> Windows();
// What the window system knows of one window.
Window_Info Info(Qv_Host_Window window);
// The outer size a window with that client size and those frame widths gets (saturating).
Size Outer_Size(int client_width, int client_height, int border_left, int border_top, int border_right,
                int border_bottom);
// The number of beeps since Reset.
int Beeps();
// The clipboard's text (empty without text).
std::string Clipboard();
// Puts text on the clipboard as another program would.
void Set_Clipboard(const std::string& text);

// --- pixels -----------------------------------------------------------------

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Qv_Host_Colour> pixels;  // rows top to bottom, width pixels each
  Qv_Host_Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// The window's client pixels, from its own store (whatever covers it).
Image Window_Image(Qv_Host_Window window);
// One client pixel of the window.
Qv_Host_Colour Pixel(Qv_Host_Window window, int x, int y);
// Saves the image as a PNG file; answers false (with a message on standard error) when it cannot.
bool Save_PNG(const Image& image, const std::string& path);

// --- failures ---------------------------------------------------------------

// Kinds of resource whose creation a test can make fail.
enum class Fault { Window_Creation, Bitmap, Pen, Brush, Font, Timer_Start, Clipboard_Open };
// The next `count` creations of that kind fail (Reset drops pending failures).
void Fail_Next(Fault fault, int count = 1);

}  // namespace Qv_Windows_Test
