// A fixture for window-manager tests: a fresh host, a window class whose
// procedure records every message (and can be told how to answer), and
// helpers to make windows and run the queue.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/testing/host_test.h"
#include "host/windows/windows.h"

namespace Qv_Host_Testing {

class Window_Test : public ::testing::Test {
 public:
  // Every message any window of the recording classes received, in order.
  static std::vector<Qv_Host_Message>& Log() {
    static std::vector<Qv_Host_Message> log;
    return log;
  }
  // When set and it answers a value, the procedure returns that value
  // instead of default handling.
  static std::function<std::optional<long>(Qv_Host_Window, Qv_Host_Message&)>& Answer() {
    static std::function<std::optional<long>(Qv_Host_Window, Qv_Host_Message&)> answer;
    return answer;
  }
  static long Record(Qv_Host_Window window, Qv_Host_Message& message) {
    Log().push_back(message);
    if (Answer())
      if (std::optional<long> result = Answer()(window, message)) return *result;
    return Qv_Host_Default_Handling(window, message);
  }

 protected:
  void SetUp() override { Start(Qv_Host_Test::Config()); }
  void TearDown() override {
    Answer() = nullptr;
    Log().clear();
  }

  void Start(const Qv_Host_Test::Config& config) {
    Qv_Host_Test::Reset(config);
    Log().clear();
    Answer() = nullptr;
    ASSERT_TRUE(Qv_Host_Register_Class("recorded", {true, false}, &Record));
    ASSERT_TRUE(Qv_Host_Register_Class("single clicks", {false, false}, &Record));
  }

  // A shown top-level window with the overlapped style, validated, with the
  // log cleared.
  Qv_Host_Window Shown_Window(Qv_Host_Point frame = {100, 50}, Qv_Host_Size outer = {200, 150},
                              const std::string& class_name = "recorded") {
    const Qv_Host_Window window = Qv_Host_Create_Window(class_name, "shown", Qv_Host_Style_Overlapped_Window, 0,
                                                        frame, outer, 0, nullptr);
    Qv_Host_Show_Window(window, Qv_Host_Show::Show);
    Qv_Host_Validate(window, nullptr);
    Log().clear();
    return window;
  }

  // Kinds of the logged messages, for `window` only when it is not 0.
  static std::vector<Qv_Host_Message_Kind> Kinds(Qv_Host_Window window = 0) {
    std::vector<Qv_Host_Message_Kind> kinds;
    for (const Qv_Host_Message& message : Log())
      if (window == 0 || message.window == window) kinds.push_back(message.kind);
    return kinds;
  }

  // Takes every queued message, translating and dispatching each, as a
  // message loop does; answers the messages taken.
  static std::vector<Qv_Host_Message> Run_Queue(int limit = 1000) {
    std::vector<Qv_Host_Message> taken;
    Qv_Host_Message message;
    while (limit-- > 0 && Qv_Host_Peek(message, 0, true)) {
      taken.push_back(message);
      Qv_Host_Translate(message);
      Qv_Host_Dispatch(message);
    }
    return taken;
  }

  // Takes queued messages without dispatching; answers them.
  static std::vector<Qv_Host_Message> Take_All() {
    std::vector<Qv_Host_Message> taken;
    Qv_Host_Message message;
    while (Qv_Host_Peek(message, 0, true) && message.kind != Qv_Host_Message_Kind::Paint) taken.push_back(message);
    return taken;
  }
};

using Kind = Qv_Host_Message_Kind;

}  // namespace Qv_Host_Testing
