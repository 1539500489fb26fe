/*
 * Owns the single state record through one slot and answers the basic questions about it: window
 * lookup and clock time. Qv_Host fills the slot on first use with the real clock, while
 * Qv_Host_Replace_State empties and refills it with a given configuration. A new state already
 * holds the desktop as its first window, and the desktop's pixel store follows once the slot is
 * filled.
 */
#include "host/internal/host_state.h"

#include <cstdio>
#include <cstdlib>

#include "host/internal/window_internals.h"
#include "host/system/clock.h"

namespace {

// The static is inside the function, so it exists from the first call on, whatever the order of
// static initialisers elsewhere.
std::unique_ptr<Qv_Host_State>& state_slot() {
  static std::unique_ptr<Qv_Host_State> state;
  return state;
}

Qv_Host_Test::Config program_config() {
  Qv_Host_Test::Config config;
  config.virtual_clock = false;
  config.presenter = Qv_Host_Program_Presenter_Kind();
  return config;
}

Qv_Host_Test::Config fitted_to(Qv_Host_Test::Config config, const Qv_Host_Presenter& presenter) {
  if (const std::optional<Qv_Host_Size> screen = presenter.Screen_Size()) config.desktop = *screen;
  return config;
}

}  // namespace

// Members are initialised in the order they are declared: config reads the presenter before it is
// moved away, and real_start is set before timers takes it as tick 0.
Qv_Host_State::Qv_Host_State(const Qv_Host_Test::Config& settings, std::unique_ptr<Qv_Host_Presenter> shown_by)
    : config(fitted_to(settings, *shown_by)),
      message_thread(Qv_Host_Current_Thread()),
      real_start(std::chrono::steady_clock::now()),
      presenter(std::move(shown_by)),
      timers(settings.virtual_clock, real_start) {
  shown_cursor = Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow);
  auto desktop_record = std::make_unique<Qv_Host_Window_Record>();
  // The desktop gets id 1, so 0 stays free to mean no window.
  desktop = next_window++;
  desktop_record->id = desktop;
  desktop_record->frame = {0, 0, config.desktop.width, config.desktop.height};
  desktop_record->style = Qv_Host_Style_Visible | Qv_Host_Style_Clip_Children;
  windows[desktop] = std::move(desktop_record);
}

// The timer service is declared last, so it is destroyed first: no callback
// can post into a state that is being torn down.
Qv_Host_State::~Qv_Host_State() = default;

namespace {

// Makes the state; the desktop's pixels need the state in place first.
void make_state(const Qv_Host_Test::Config& config) {
  std::unique_ptr<Qv_Host_State>& state = state_slot();
  // The slot is empty until this assignment, so the constructor must not reach Qv_Host, which
  // would begin making another state.
  state = std::make_unique<Qv_Host_State>(config, Qv_Host_Make_Presenter(config.presenter));
  Qv_Host_Fit_Store(*state->windows.at(state->desktop));
}

}  // namespace

Qv_Host_State& Qv_Host() {
  if (!state_slot()) make_state(program_config());
  return *state_slot();
}

void Qv_Host_Replace_State(const Qv_Host_Test::Config& config) {
  // The old state, with its presenter and timer thread, is gone before the new one is made.
  // References and record pointers taken earlier are invalid afterwards.
  state_slot().reset();
  make_state(config);
}

Qv_Host_Window_Record* Qv_Host_Record(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  // Uses find rather than indexing, which would add an empty entry for an unknown id.
  auto found = host.windows.find(window);
  return found == host.windows.end() ? nullptr : found->second.get();
}

std::uint64_t Qv_Host_Now_Ticks() {
  Qv_Host_State& host = Qv_Host();
  if (host.config.virtual_clock) return host.virtual_ticks.load();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - host.real_start)
                                        .count());
}

void Qv_Host_Fatal(const std::string& message) {
  std::fprintf(stderr, "host: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

std::uint32_t Qv_Host_Clock_Now() {
  // The sum is cut to 32 bits and wraps: a start of 4294967290 plus 10 ticks gives 4.
  return static_cast<std::uint32_t>(Qv_Host().config.clock_start + Qv_Host_Now_Ticks());
}
