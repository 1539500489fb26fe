// The scripted runs of the widget demos on the headless host: steps run in
// turn on the real clock, each once the input queued before it has been
// delivered, the display has been brought up to date and what the step
// waits for holds, however long a slow or busy build takes. A step that
// waits in vain for 30 s fails the run, saying what it waited for, and stops
// the main loop (which ends the dialogs still waited for), so that the
// program ends instead of hanging.
//
// A step runs from the event loop that is running when it falls due, which
// may be the loop of a dialog's wait: a dialog leaves the modal list and the
// screen before its wait returns, and whatever its caller does with the
// answer happens only after that. A step after a dialog therefore waits for
// what the answer does (a file read, a command recorded), never only for the
// dialog to go.
#pragma once

#include <functional>
#include <vector>

// Reports whether a check held, with what it checks.
using Script_Check = void (*)(bool holds, const char* what);

// The check of a scripted run: prints and counts each check that fails.
void Script_Check_Holds(bool holds, const char* what);
// Prints whether every check of the run held; answers the program's exit status.
int Script_Verdict();

struct Script_Step {
  std::function<bool()> ready;  // empty: waits only for delivered input
  std::function<void()> act;
  const char* awaited = nullptr;  // what `ready` tells, for the failure message; may be null
};

class Script_Steps {
 public:
  explicit Script_Steps(Script_Check check) : check_(check) {}

  // Adds a step that acts once the input of the steps before has been delivered.
  Script_Steps& Then(std::function<void()> act);
  // Adds a step that acts once, besides, `ready` holds.
  Script_Steps& When(std::function<bool()> ready, std::function<void()> act);
  // The same, with what `ready` tells ("File, Open read the saved shapes")
  // for the message of a step that waits in vain.
  Script_Steps& When(const char* awaited, std::function<bool()> ready, std::function<void()> act);

  // Runs the steps from now on; the object may go away meanwhile.
  void Run() const;

 private:
  Script_Check check_;
  std::vector<Script_Step> steps_;
};
