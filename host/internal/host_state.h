// The state of the host window system: windows, classes, the message queue,
// pointer and keys, clock, scripted actions, clipboard and counters, in one
// record made on first use (never by a static initialiser) and replaced by
// Qv_Host_Test::Reset.
// Host-internal: used by host/ itself.
#pragma once

#include <atomic>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/internal/timer_service.h"
#include "host/messages/messages.h"
#include "host/presenter.h"
#include "host/raster/bitmap.h"
#include "host/system/cursors.h"
#include "host/testing/host_test.h"
#include "host/windows/windows.h"

struct Qv_Host_Window_Class {
  std::string name;
  Qv_Host_Class_Attributes attributes;
  Qv_Host_Window_Procedure procedure = nullptr;
};

struct Qv_Host_Window_Record {
  Qv_Host_Window id = 0;
  Qv_Host_Window parent = 0;                          // 0 only for the desktop
  const Qv_Host_Window_Class* window_class = nullptr;  // null only for the desktop
  std::string text;
  std::uint32_t style = 0;
  std::uint32_t extended_style = 0;
  Qv_Host_Rect frame;                       // in the parent's client coordinates
  std::vector<Qv_Host_Window> children;     // stacking order, front first
  std::vector<Qv_Host_Rect> invalid;        // client coordinates, non-overlapping; empty when valid
  bool erase_pending = false;               // the next Begin_Paint erases first
  std::unique_ptr<Qv_Host_Bitmap> store;    // the client pixels
  bool store_lost = false;                  // a resize left no store: the next one is painted whole
  bool being_destroyed = false;             // Destroyed has been or is being sent
};

// Keys held down (by key number) and Caps Lock's toggle.
struct Qv_Host_Key_State {
  std::bitset<Qv_Host_Key_Count> held;
  bool caps_lock = false;
};

struct Qv_Host_Queued_Message {
  Qv_Host_Message message;
  Qv_Host_Key_State keys;  // the key states when the message arose
};

struct Qv_Host_Scripted_Action {
  std::uint64_t due_tick = 0;  // clock ticks since Reset
  std::uint64_t order = 0;     // ties run in the order added
  std::function<void()> action;
};

// A top-level window that had the keyboard, and the window inside it that
// had it last.
struct Qv_Host_Focus_Memory {
  Qv_Host_Window top = 0;
  Qv_Host_Window focus = 0;
};

// The last press of a button that could start a double click.
struct Qv_Host_Last_Press {
  Qv_Host_Window window = 0;  // 0: none
  Qv_Host_Button button = Qv_Host_Button::Left;
  std::uint32_t time = 0;
  Qv_Host_Point screen;
};

struct Qv_Host_State {
  Qv_Host_Test::Config config;
  std::uint64_t message_thread = 0;

  // windows
  std::map<std::string, std::unique_ptr<Qv_Host_Window_Class>> classes;
  std::map<Qv_Host_Window, std::unique_ptr<Qv_Host_Window_Record>> windows;  // by id: creation order
  Qv_Host_Window next_window = 1;
  Qv_Host_Window desktop = 0;
  Qv_Host_Window focus = 0;
  std::vector<Qv_Host_Focus_Memory> focus_history;  // latest first, one per top-level window
  Qv_Host_Window capture = 0;

  // pointer and keys
  Qv_Host_Point pointer;                 // live position (screen)
  Qv_Host_Key_State live_keys;           // as the user holds them now
  Qv_Host_Key_State taken_keys;          // as of the last message taken
  std::uint32_t taken_time = 0;          // time of the last message taken
  Qv_Host_Point taken_pointer;           // pointer of the last message taken
  Qv_Host_Last_Press last_press;

  // queue: posted messages may come from other threads
  std::mutex posted_mutex;
  std::deque<Qv_Host_Queued_Message> posted;  // guarded by posted_mutex
  std::deque<Qv_Host_Queued_Message> input;   // message thread only

  // clock and scripts
  std::chrono::steady_clock::time_point real_start;
  std::atomic<std::uint64_t> virtual_ticks{0};
  std::vector<Qv_Host_Scripted_Action> actions;  // sorted by (due_tick, order)
  std::uint64_t next_action_order = 0;
  std::function<bool()> idle_hook;
  bool running_due = false;  // scripted actions are running (no nesting)

  // system
  const Qv_Host_Cursor* shown_cursor = nullptr;
  int beeps = 0;
  bool clipboard_open = false;
  Qv_Host_Window clipboard_owner = 0;
  std::optional<std::vector<char>> clipboard_text;
  int flush_count = 0;              // paints ended since Reset (names flush PNGs)

  std::unique_ptr<Qv_Host_Presenter> presenter;
  Qv_Host_Timer_Service timers;     // destroyed first: its thread may post into this state

  // `shown_by` becomes `presenter`; the configuration's desktop size is the
  // presenter's screen size when it has one.
  Qv_Host_State(const Qv_Host_Test::Config& settings, std::unique_ptr<Qv_Host_Presenter> shown_by);
  ~Qv_Host_State();
};

// The state, made with the program configuration (the real clock) on first use.
Qv_Host_State& Qv_Host();
// Replaces the state by a fresh one.
void Qv_Host_Replace_State(const Qv_Host_Test::Config& config);

// The record of a live window, or null.
Qv_Host_Window_Record* Qv_Host_Record(Qv_Host_Window window);

// Clock ticks (milliseconds) since the state was made.
std::uint64_t Qv_Host_Now_Ticks();

// The clock value now, without the per-read step of the virtual clock.
std::uint32_t Qv_Host_Clock_Now();

// Stops the program with a message on standard error (misuse of the host).
[[noreturn]] void Qv_Host_Fatal(const std::string& message);
