// The windows layer's testing interface, over the host's own.
#include "windows_layer/testing/windows_test.h"

#include <utility>

#include "host/messages/keys.h"
#include "host/messages/messages.h"
#include "host/testing/host_test.h"
#include "windows_layer/drawonable/drawonable.h"

namespace Qv_Windows_Test {

// The header gives its own key numbers so that its users need no host header, and Hold, Let_Go and
// Tap hand those numbers to the host unconverted. The build stops here if one of them differs from
// the host's. Key_A and Key_F1 stand for their whole runs, since the other letters and function
// keys are counted on from them.
static_assert(Key_Backspace == Qv_Host_Key_Backspace && Key_Tab == Qv_Host_Key_Tab &&
              Key_Return == Qv_Host_Key_Return && Key_Shift == Qv_Host_Key_Shift &&
              Key_Control == Qv_Host_Key_Control && Key_Alt == Qv_Host_Key_Alt &&
              Key_Escape == Qv_Host_Key_Escape && Key_Space == Qv_Host_Key_Space && Key_Left == Qv_Host_Key_Left &&
              Key_Up == Qv_Host_Key_Up && Key_Right == Qv_Host_Key_Right && Key_Down == Qv_Host_Key_Down &&
              Key_Delete == Qv_Host_Key_Delete && Key_A == Qv_Host_Key_A && Key_F1 == Qv_Host_Key_F1);

namespace {

// Matches the buttons by name instead of casting, so the two enumerations need not agree in order
// or value. The return after the switch is reached only by a value that is none of the
// enumerators; it counts as the left button.
Qv_Host_Button Host_Button(Button button) {
  switch (button) {
    case Button::Left: return Qv_Host_Button::Left;
    case Button::Middle: return Qv_Host_Button::Middle;
    case Button::Right: return Qv_Host_Button::Right;
  }
  return Qv_Host_Button::Left;
}

// Matches by name as Host_Button does. A new kind of fault needs a case here, or it would fall
// through to the last line and make window creation fail instead.
Qv_Host_Fault Host_Fault(Fault fault) {
  switch (fault) {
    case Fault::Window_Creation: return Qv_Host_Fault::Window_Creation;
    case Fault::Bitmap: return Qv_Host_Fault::Bitmap;
    case Fault::Pen: return Qv_Host_Fault::Pen;
    case Fault::Brush: return Qv_Host_Fault::Brush;
    case Fault::Font: return Qv_Host_Fault::Font;
    case Fault::Timer_Start: return Qv_Host_Fault::Timer_Start;
    case Fault::Clipboard_Open: return Qv_Host_Fault::Clipboard_Open;
  }
  return Qv_Host_Fault::Window_Creation;
}

// Copies field by field into the layer's own type. The id is passed on as it is, so the 0 that
// marks a window that does not exist reaches the caller.
Window_Info Window_Info_Of(const Qv_Host_Test::Window_Info& host) {
  Window_Info info;
  info.id = host.id;
  info.parent = host.parent;
  info.text = host.text;
  info.frame = {host.frame.left, host.frame.top, host.frame.right, host.frame.bottom};
  info.client = {host.client.width, host.client.height};
  info.visible = host.visible;
  info.stacking_rank = host.stacking_rank;
  return info;
}

}  // namespace

void Reset(const Config& config) {
  // Starts from the host's default settings and replaces just these two, so everything else keeps
  // the host's standard values.
  Qv_Host_Test::Config host;
  host.clock_step_per_read = config.clock_step_per_read;
  host.bits_per_pixel = config.bits_per_pixel;
  Qv_Host_Test::Reset(host);
}

void Advance_Clock(std::uint32_t ms) { Qv_Host_Test::Advance_Clock(ms); }
// The callable is moved on, so whatever it has captured is not copied a second time.
void At(std::uint32_t time, std::function<void()> action) { Qv_Host_Test::At(time, std::move(action)); }
void On_Idle(std::function<bool()> hook) { Qv_Host_Test::On_Idle(std::move(hook)); }

// The braces fill the host's point by position, so x must stay ahead of y in both types.
void Move_Pointer(Point screen) { Qv_Host_Test::Move_Pointer({screen.x, screen.y}); }
void Move_Pointer_In(Qv_Host_Window window, int x, int y) { Qv_Host_Test::Move_Pointer_In(window, x, y); }
void Press(Button button) { Qv_Host_Test::Press(Host_Button(button)); }
void Release(Button button) { Qv_Host_Test::Release(Host_Button(button)); }
void Click(Qv_Host_Window window, int x, int y, Button button) {
  Qv_Host_Test::Click(window, x, y, Host_Button(button));
}
void Double_Click(Qv_Host_Window window, int x, int y, Button button) {
  Qv_Host_Test::Double_Click(window, x, y, Host_Button(button));
}
void Hold(int key) { Qv_Host_Test::Hold(key); }
void Let_Go(int key) { Qv_Host_Test::Let_Go(key); }
void Tap(int key) { Qv_Host_Test::Tap(key); }
void Type(const std::string& text) { Qv_Host_Test::Type(text); }
void Request_Close(Qv_Host_Window window) { Qv_Host_Test::Request_Close(window); }
void User_Resize(Qv_Host_Window window, Size outer) { Qv_Host_Test::User_Resize(window, {outer.width, outer.height}); }
void User_Move(Qv_Host_Window window, Point frame) { Qv_Host_Test::User_Move(window, {frame.x, frame.y}); }
void Post_Quit(int code) { Qv_Host_Post_Quit(code); }
std::size_t Queue_Length() { return Qv_Host_Test::Queue_Length(); }

void Drop_Queued_Messages() {
  Qv_Host_Message message;
  // A successful peek also removes the message, which is what lets the loop end. Each message
  // overwrites the one before and none is dispatched, so no window sees them.
  while (Qv_Host_Peek(message, 0, true)) {
  }
}

std::vector<Window_Info> Windows() {
  std::vector<Window_Info> windows;
  for (const Qv_Host_Test::Window_Info& host : Qv_Host_Test::Windows()) windows.push_back(Window_Info_Of(host));
  return windows;
}

Window_Info Info(Qv_Host_Window window) { return Window_Info_Of(Qv_Host_Test::Info(window)); }

Size Outer_Size(int client_width, int client_height, int border_left, int border_top, int border_right,
                int border_bottom) {
  // Asks Qv_Drawonable instead of adding up the borders here, so that a test's expected size
  // follows the same rule, including how it treats sums that are too large.
  const Qv_Host_Size outer =
      Qv_Drawonable::Outer_Size(client_width, client_height, border_left, border_top, border_right, border_bottom);
  return {outer.width, outer.height};
}

int Beeps() { return Qv_Host_Test::Beeps(); }
std::string Clipboard() { return Qv_Host_Test::Clipboard(); }
void Set_Clipboard(const std::string& text) { Qv_Host_Test::Set_Clipboard(text); }

Image Window_Image(Qv_Host_Window window) {
  // Not const, so that the pixels can be moved out of it below instead of copied.
  Qv_Host_Test::Image host = Qv_Host_Test::Window_Image(window);
  return {host.width, host.height, std::move(host.pixels)};
}

Qv_Host_Colour Pixel(Qv_Host_Window window, int x, int y) { return Qv_Host_Test::Pixel(window, x, y); }

bool Save_PNG(const Image& image, const std::string& path) {
  // The image belongs to the caller and is const, so its pixels are copied into the host's type
  // here.
  return Qv_Host_Test::Save_PNG({image.width, image.height, image.pixels}, path);
}

void Fail_Next(Fault fault, int count) { Qv_Host_Test::Fail_Next(Host_Fault(fault), count); }

}  // namespace Qv_Windows_Test
