/*
 * Runs a list of steps one after another by scheduling a callback for each look at a step, so that
 * the event loop keeps running in between. Look_At schedules itself again, for the same step while
 * that is not ready and for the next one once it has acted. Failed checks add to a file-wide
 * count, which Script_Verdict turns into the exit status.
 */
#include "widgets/demo/script_steps.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

namespace {

using Shared_Steps = std::shared_ptr<const std::vector<Script_Step>>;

constexpr std::uint32_t look_again_ms = 5;
constexpr std::uint32_t longest_wait_ms = 30000;

std::uint32_t Now() { return Qv_Time::Current().Millisecond_Count(); }

// Looks at step `index` at `when`: acts when it is ready, else looks again
// shortly, until it has waited since `waiting_since` for too long.
void Look_At(const Shared_Steps& steps, Script_Check check, std::size_t index, std::uint32_t when,
             std::uint32_t waiting_since) {
  Qv_Windows_Test::At(when, [steps, check, index, waiting_since] {
    const Script_Step& step = (*steps)[index];
    bool ready = Qv_Windows_Test::Queue_Length() == 0;
    if (ready) {
      // The display is updated before the condition is asked, so that both the condition and the
      // action see current positions and pixels.
      Qv_Update_Display();
      ready = !step.ready || step.ready();
    }
    if (!ready) {
      // Unsigned subtraction stays right when the millisecond count wraps: from 4294967290 to 10
      // it gives 16.
      if (Now() - waiting_since < longest_wait_ms) {
        Look_At(steps, check, index, Now() + look_again_ms, waiting_since);
        return;
      }
      std::string failure = "step " + std::to_string(index + 1) + " of the script waited in vain";
      if (step.awaited != nullptr) failure += std::string(" until ") + step.awaited;
      check(false, failure.c_str());
      Qv_Stop_Main_Loop();
      return;
    }
    step.act();
    // The waiting time starts afresh here, so each step has the full limit to itself.
    if (index + 1 < steps->size()) Look_At(steps, check, index + 1, Now() + look_again_ms, Now());
  });
}

int failed_checks = 0;

}  // namespace

Script_Steps& Script_Steps::Then(std::function<void()> act) {
  steps_.push_back({{}, std::move(act)});
  return *this;
}

Script_Steps& Script_Steps::When(std::function<bool()> ready, std::function<void()> act) {
  return When(nullptr, std::move(ready), std::move(act));
}

Script_Steps& Script_Steps::When(const char* awaited, std::function<bool()> ready, std::function<void()> act) {
  steps_.push_back({std::move(ready), std::move(act), awaited});
  return *this;
}

void Script_Steps::Run() const {
  if (steps_.empty()) return;
  // The callbacks share this copy of the steps, which lives until the last of them is gone.
  Look_At(std::make_shared<const std::vector<Script_Step>>(steps_), check_, 0, Now(), Now());
}

void Script_Check_Holds(bool holds, const char* what) {
  if (holds) return;
  ++failed_checks;
  std::cout << "  FAILED: " << what << std::endl;
}

int Script_Verdict() {
  std::cout << (failed_checks == 0 ? "demo finished: every check held" : "demo finished with failures")
            << std::endl;
  return failed_checks == 0 ? 0 : 1;
}
