// The message queue: posting, retrieval in order, waiting, and the state of
// the last message taken.
#include <algorithm>

#include "host/internal/input.h"
#include "host/internal/scheduler.h"
#include "host/internal/window_internals.h"
#include "host/messages/messages.h"
#include "host/system/clock.h"

namespace {

// Wake and Quit carry window 0, so they pass only when the filter is 0; a caller that filters by
// window leaves them queued.
bool selected(const Qv_Host_Message& message, Qv_Host_Window filter) {
  return filter == 0 || message.window == filter;
}

// The message is stored before the presenter is woken, so a wait that ends because of the wake
// finds it. The inner block releases the mutex first, so the presenter is not called with the lock
// held.
void post(Qv_Host_State& host, const Qv_Host_Message& message) {
  {
    std::lock_guard<std::mutex> lock(host.posted_mutex);
    host.posted.push_back(Qv_Host_Queued_Message{message, {}});
  }
  host.presenter->Wake();
}

bool take_posted(Qv_Host_State& host, Qv_Host_Message& message, Qv_Host_Window filter, bool remove) {
  std::lock_guard<std::mutex> lock(host.posted_mutex);
  auto found = std::find_if(host.posted.begin(), host.posted.end(),
                            [&](const Qv_Host_Queued_Message& queued) { return selected(queued.message, filter); });
  if (found == host.posted.end()) return false;
  message = found->message;
  if (remove) host.posted.erase(found);
  return true;
}

bool posted_waiting(Qv_Host_State& host) {
  std::lock_guard<std::mutex> lock(host.posted_mutex);
  return !host.posted.empty();
}

// Looks at the same three sources as an unfiltered Qv_Host_Peek. The two must agree, or a wait
// could return with nothing to take or go on past a waiting message.
bool message_available(Qv_Host_State& host) {
  return posted_waiting(host) || !host.input.empty() || Qv_Host_Paint_Candidate(0) != 0;
}

}  // namespace

void Qv_Host_Queue_Input(const Qv_Host_Message& message) {
  Qv_Host_State& host = Qv_Host();
  // Only the newest entry is a candidate for replacement, so order is kept: move, press, move
  // stays three messages, while two moves in a row over one window become one.
  if (message.kind == Qv_Host_Message_Kind::Pointer_Moved && !host.input.empty()) {
    Qv_Host_Queued_Message& last = host.input.back();
    if (last.message.kind == Qv_Host_Message_Kind::Pointer_Moved && last.message.window == message.window) {
      // The key snapshot is replaced along with the message, so it matches the newer position.
      last = Qv_Host_Queued_Message{message, host.live_keys};
      return;
    }
  }
  host.input.push_back(Qv_Host_Queued_Message{message, host.live_keys});
}

bool Qv_Host_Peek(Qv_Host_Message& message, Qv_Host_Window filter, bool remove) {
  Qv_Host_State& host = Qv_Host();
  // Due work runs before the queues are searched, so messages it queues can be found by this same
  // call.
  Qv_Host_Run_Due();

  if (take_posted(host, message, filter, remove)) {
    if (remove) {
      // Qv_Host_Post_Wake leaves the pointer unset, as it can run on another thread. It is filled
      // in on taking, so that the recorded pointer position stays meaningful.
      if (message.kind == Qv_Host_Message_Kind::Wake) message.pointer = host.pointer;
      // Time and pointer move on, but taken_keys is left alone: while a posted Character is
      // handled, the key queries still answer for the last input message taken.
      host.taken_time = message.time;
      host.taken_pointer = message.pointer;
    }
    return true;
  }

  auto found = std::find_if(host.input.begin(), host.input.end(),
                            [&](const Qv_Host_Queued_Message& queued) { return selected(queued.message, filter); });
  if (found != host.input.end()) {
    message = found->message;
    if (remove) {
      // The snapshot is copied before the erase below, which invalidates the iterator.
      host.taken_keys = found->keys;
      host.taken_time = message.time;
      host.taken_pointer = message.pointer;
      host.input.erase(found);
      const bool pointer_kind = message.kind == Qv_Host_Message_Kind::Pointer_Moved ||
                                message.kind == Qv_Host_Message_Kind::Button_Down ||
                                message.kind == Qv_Host_Message_Kind::Button_Up ||
                                message.kind == Qv_Host_Message_Kind::Button_Double;
      // The message is already copied out and off the queue when Set_Cursor runs the window
      // procedure, so a procedure that looks at the queue itself does not meet this message again.
      if (pointer_kind && host.capture == 0) {
        Qv_Host_Message cursor = Qv_Host_New_Message(Qv_Host_Message_Kind::Set_Cursor, message.window);
        cursor.hit_area = Qv_Host_Hit_Client;
        Qv_Host_Send(message.window, cursor);
      }
    }
    return true;
  }

  // Paint is never stored; it is made afresh from the invalid area. Taking it removes nothing, so
  // it comes back until the area is validated.
  if (const Qv_Host_Window window = Qv_Host_Paint_Candidate(filter)) {
    message = Qv_Host_New_Message(Qv_Host_Message_Kind::Paint, window);
    if (remove) {
      host.taken_time = message.time;
      host.taken_pointer = message.pointer;
    }
    return true;
  }
  return false;
}

void Qv_Host_Drop_Messages(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  const auto of_window = [window](const Qv_Host_Queued_Message& queued) { return queued.message.window == window; };
  {
    std::lock_guard<std::mutex> lock(host.posted_mutex);
    std::erase_if(host.posted, of_window);
  }
  std::erase_if(host.input, of_window);
}

// Shift, Ctrl and Caps Lock are read from the last input message taken, so this has to be called
// after the Key_Down is removed with Qv_Host_Peek and before another input message is taken. Alt
// comes from the message itself.
bool Qv_Host_Translate(const Qv_Host_Message& message) {
  if (message.kind != Qv_Host_Message_Kind::Key_Down) return false;
  Qv_Host_State& host = Qv_Host();
  const bool shift = host.taken_keys.held[Qv_Host_Key_Shift];
  const bool control = host.taken_keys.held[Qv_Host_Key_Control];
  const bool alt = message.alt_context;
  const int character = Qv_Host_Typed_Character(message, shift, control, alt, host.taken_keys.caps_lock);
  if (character == 0) return false;
  // Copying the Key_Down keeps its window, time, pointer and alt_context for the Character.
  Qv_Host_Message typed = message;
  typed.kind = Qv_Host_Message_Kind::Character;
  typed.character = character;
  typed.key = 0;
  typed.system = alt && !control;
  post(host, typed);
  return true;
}

void Qv_Host_Wait_Message() {
  Qv_Host_State& host = Qv_Host();
  // Each pass runs due work and checks again, so waking early or for something that queues no
  // message merely causes another pass.
  for (;;) {
    Qv_Host_Run_Due();
    if (message_available(host)) return;
    const std::optional<std::uint64_t> next = Qv_Host_Next_Scheduled();
    if (host.config.virtual_clock) {
      // Virtual time jumps straight to the next scheduled moment instead of sleeping; the next
      // pass then runs what has become due.
      if (next) {
        Qv_Host_Advance_To(*next);
        continue;
      }
      // A hook that answers true is taken to have made progress, so the loop checks again.
      if (host.idle_hook && host.idle_hook()) continue;
      Qv_Host_Fatal("waiting for a message that can never arrive (no timer, scripted action or idle hook)");
    }
    int timeout = -1;
    if (next) {
      const std::uint64_t now = Qv_Host_Now_Ticks();
      // The comparison comes first because the unsigned subtraction would wrap for a moment
      // already past. With next at 1500 and now at 1200 the timeout is 300. The cap keeps the
      // value within int, and a longer wait simply takes more passes.
      timeout = *next <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(*next - now, 1u << 30));
    }
    host.presenter->Wait_For_Events(timeout);
  }
}

void Qv_Host_Take_Pending_Input() {
  Qv_Host_State& host = Qv_Host();
  if (!host.config.virtual_clock) host.presenter->Take_Pending_Input();
}

bool Qv_Host_Post_Wake(std::uint64_t thread) {
  Qv_Host_State& host = Qv_Host();
  if (thread != host.message_thread) return false;
  Qv_Host_Message wake;
  wake.kind = Qv_Host_Message_Kind::Wake;
  wake.time = Qv_Host_Clock_Now();
  post(host, wake);
  return true;
}

void Qv_Host_Post_Quit(int code) {
  Qv_Host_State& host = Qv_Host();
  Qv_Host_Message quit;
  quit.kind = Qv_Host_Message_Kind::Quit;
  quit.time = Qv_Host_Clock_Now();
  quit.pointer = host.pointer;
  quit.quit_code = code;
  post(host, quit);
}

std::uint64_t Qv_Host_Message_Thread() { return Qv_Host().message_thread; }

std::uint32_t Qv_Host_Message_Time() { return Qv_Host().taken_time; }

Qv_Host_Point Qv_Host_Message_Pointer() { return Qv_Host().taken_pointer; }

// The range test comes first, so a key number outside the table answers false instead of indexing
// it.
bool Qv_Host_Key_Held(int key) {
  return key >= 0 && key < Qv_Host_Key_Count && Qv_Host().taken_keys.held[static_cast<std::size_t>(key)];
}

bool Qv_Host_Key_Toggled(int key) { return key == Qv_Host_Key_Caps_Lock && Qv_Host().taken_keys.caps_lock; }
