// Test support for drawonables: a fresh host with the desktop root and its
// window classes, a handler that records every notification as text, and
// helpers to make windows and run the wait for messages.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/painting/painting.h"
#include "host/testing/host_test.h"
#include "host/windows/windows.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/drawonable/drawonable_event_handler.h"
#include "windows_layer/drawonable/notification_queue.h"
#include "windows_layer/input/input_event.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/time/event_wait.h"
#include "windows_layer/time/main_loop_flag.h"
#include "windows_layer/time/time_value.h"

namespace qv_drawonable_testing {

// Writes each notification as one line such as "geometry 10 20 30 40" or
// "input LEFT_DOWN 5 6"; input lines carry the long form of the character.
class Recording_Handler : public Qv_Drawonable_Event_Handler {
 public:
  std::vector<std::string> lines;

  // The lines recorded so far, which are then forgotten.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  // Only the input lines.
  std::vector<std::string> Take_Input() {
    std::vector<std::string> inputs;
    for (const std::string& line : Take()) {
      if (line.rfind("input ", 0) == 0) inputs.push_back(line.substr(6));
    }
    return inputs;
  }

  void Iconify_Changed(Qv_Drawonable*, bool iconified) override {
    lines.push_back("iconify " + std::to_string(iconified));
  }
  void Borders_Changed(Qv_Drawonable*, int left, int top, int right, int bottom) override {
    lines.push_back("borders " + Numbers({left, top, right, bottom}));
  }
  void Close_Requested(Qv_Drawonable*) override { lines.push_back("close"); }
  void Geometry_Changed(Qv_Drawonable*, int left, int top, int width, int height) override {
    lines.push_back("geometry " + Numbers({left, top, width, height}));
  }
  void Area_Exposed(Qv_Drawonable*, int left, int top, int width, int height) override {
    lines.push_back("exposed " + Numbers({left, top, width, height}));
  }
  void Input_Arrived(Qv_Drawonable*, Qv_Input_Event& event) override {
    std::ostringstream line;
    line << "input " << event.input_char << " " << event.x << " " << event.y;
    lines.push_back(line.str());
  }

 private:
  static std::string Numbers(std::initializer_list<int> numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
  }
};

class Drawonable_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Qv_Host_Test::Reset();
    Qv_Main_Loop_Running = true;
    root = Qv_Desktop_Drawonable();
  }
  void TearDown() override {
    for (Qv_Drawonable* drawonable : made) drawonable->Delete_Self();
    Qv_Flush_Notifications();
    Qv_Main_Loop_Running = true;
  }

  // A visible top-level window (title bar by default) with the recording
  // handler, its first paint and notifications done.
  Qv_Drawonable* Window(int left = 100, int top = 100, int width = 64, int height = 48, bool title_bar = true,
                        const Qv_Style& background = Qv_No_Style) {
    Qv_Drawonable* drawonable = root->Make_Child(left, top, width, height, "test", nullptr, true, false, background,
                                                 false, 0, 0, 0, 0, title_bar, false, false, true, &handler);
    made.push_back(drawonable);
    Settle();
    return drawonable;
  }

  // Runs the wait until nothing is waiting, then forgets what was recorded.
  void Settle() {
    Drain();
    handler.Take();
  }
  // Runs the wait without sleeping until no message is waiting.
  void Drain() {
    for (int turn = 0; turn < 100 && Qv_Host_Test::Queue_Length() + Qv_Queued_Notification_Count() > 0; ++turn) {
      Qv_Process_Pending_Events();
    }
    Qv_Process_Pending_Events();
  }

  Qv_Drawonable* root = nullptr;
  Recording_Handler handler;
  std::vector<Qv_Drawonable*> made;  // deleted in TearDown, last first is not needed
};

}  // namespace qv_drawonable_testing
