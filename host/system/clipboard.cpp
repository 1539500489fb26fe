/*
 * Keeps the clipboard as an open flag, an owner and an optional text block in the shared host
 * state. Emptying, putting and reading work only between open and close; closing leaves the text
 * in place for the next opener.
 */
#include "host/system/clipboard.h"

#include "host/faults.h"
#include "host/internal/host_state.h"

bool Qv_Host_Clipboard_Open(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  // The owner may open again, but opens are not counted: one close ends them all.
  if (host.clipboard_open && host.clipboard_owner != window) return false;
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Clipboard_Open)) return false;
  host.clipboard_open = true;
  host.clipboard_owner = window;
  return true;
}

void Qv_Host_Clipboard_Close() {
  Qv_Host_State& host = Qv_Host();
  host.clipboard_open = false;
  host.clipboard_owner = 0;
}

bool Qv_Host_Clipboard_Is_Open() { return Qv_Host().clipboard_open; }

void Qv_Host_Clipboard_Empty() {
  Qv_Host_State& host = Qv_Host();
  if (host.clipboard_open) host.clipboard_text.reset();
}

void Qv_Host_Clipboard_Put_Text(std::vector<char> block) {
  Qv_Host_State& host = Qv_Host();
  if (!host.clipboard_open) return;
  // The empty test must come first, as back() needs an element; an empty block becomes a single
  // zero byte.
  if (block.empty() || block.back() != '\0') block.push_back('\0');
  host.clipboard_text = std::move(block);
}

const std::vector<char>* Qv_Host_Clipboard_Text() {
  Qv_Host_State& host = Qv_Host();
  if (!host.clipboard_open || !host.clipboard_text) return nullptr;
  return &*host.clipboard_text;
}
