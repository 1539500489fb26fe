// The pointer position, the focus window and the capture window.
#include <algorithm>

#include "host/internal/window_internals.h"
#include "host/windows/windows.h"

namespace {

// Climbs until the parent is the desktop. Running out of records on the way gives 0.
Qv_Host_Window top_level_of(Qv_Host_Window window) {
  const Qv_Host_State& host = Qv_Host();
  const Qv_Host_Window_Record* at = Qv_Host_Record(window);
  while (at != nullptr && at->parent != host.desktop) at = Qv_Host_Record(at->parent);
  return at == nullptr ? 0 : at->id;
}

}  // namespace

Qv_Host_Point Qv_Host_Pointer() { return Qv_Host().pointer; }

void Qv_Host_Give_Focus(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  // The desktop or a dead id clears the focus and leaves the history as it was.
  host.focus = (window != host.desktop && Qv_Host_Record(window) != nullptr) ? window : 0;
  if (host.focus == 0) return;
  const Qv_Host_Window top = top_level_of(window);
  auto& history = host.focus_history;
  // Removing the old entry first keeps one entry per top-level window, with the latest at the
  // front.
  std::erase_if(history, [top](const Qv_Host_Focus_Memory& memory) { return memory.top == top; });
  history.insert(history.begin(), Qv_Host_Focus_Memory{top, window});
}

void Qv_Host_Focus_Back() {
  Qv_Host_State& host = Qv_Host();
  host.focus = 0;
  for (const Qv_Host_Focus_Memory& memory : host.focus_history) {
    const Qv_Host_Window_Record* top = Qv_Host_Record(memory.top);
    if (top == nullptr || !Qv_Host_Record_On_Screen(*top)) continue;
    const Qv_Host_Window_Record* kept = Qv_Host_Record(memory.focus);
    // The remembered window may since have died, moved under another top-level window or left the
    // screen; then its top-level window gets the focus.
    const bool kept_usable = kept != nullptr && top_level_of(memory.focus) == memory.top && Qv_Host_Record_On_Screen(*kept);
    Qv_Host_Give_Focus(kept_usable ? memory.focus : memory.top);
    // Giving the focus rearranges the history being walked, so the loop must not go on.
    return;
  }
}

void Qv_Host_Set_Focus(Qv_Host_Window window) { Qv_Host_Give_Focus(window); }

Qv_Host_Window Qv_Host_Focus() { return Qv_Host().focus; }

void Qv_Host_Set_Capture(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  // The same filter as for the focus, but capture keeps no history.
  host.capture = (window != host.desktop && Qv_Host_Record(window) != nullptr) ? window : 0;
}

void Qv_Host_Release_Capture() { Qv_Host().capture = 0; }

Qv_Host_Window Qv_Host_Capture() { return Qv_Host().capture; }
