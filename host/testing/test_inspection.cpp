// The testing interface: windows, focus, capture, cursor, beeps, clipboard.
#include <algorithm>

#include "host/internal/window_internals.h"
#include "host/testing/host_test.h"

namespace Qv_Host_Test {

Window_Info Info(Qv_Host_Window window) {
  Window_Info info;
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // A window that doesn't exist gives the default record, recognisable by its id of 0.
  if (record == nullptr) return info;
  info.id = window;
  info.parent = record->parent;
  info.class_name = Qv_Host_Class_Of(window);
  info.text = record->text;
  info.style = record->style;
  info.extended_style = record->extended_style;
  info.frame = Qv_Host_Frame_Rect(window);
  info.client = Qv_Host_Client_Size_Of(*record);
  info.visible = record->style & Qv_Host_Style_Visible;
  info.minimised = record->style & Qv_Host_Style_Minimised;
  if (const Qv_Host_Window_Record* parent = Qv_Host_Record(record->parent)) {
    const auto& siblings = parent->children;
    // The rank is the window's index in its parent's list of children, so it changes whenever the
    // siblings are restacked.
    info.stacking_rank = static_cast<int>(std::find(siblings.begin(), siblings.end(), window) - siblings.begin());
  }
  return info;
}

std::vector<Window_Info> Windows() {
  std::vector<Window_Info> all;
  Qv_Host_State& host = Qv_Host();
  // The order of the result is the iteration order of the host's window table; the desktop is left
  // out.
  for (const auto& [id, record] : host.windows)
    if (id != host.desktop) all.push_back(Info(id));
  return all;
}

Qv_Host_Window Focus() { return Qv_Host().focus; }

Qv_Host_Window Capture() { return Qv_Host().capture; }

const Qv_Host_Cursor* Cursor_Shown() { return Qv_Host().shown_cursor; }

int Beeps() { return Qv_Host().beeps; }

std::string Clipboard() {
  const Qv_Host_State& host = Qv_Host();
  if (!host.clipboard_text) return {};
  const std::vector<char>& block = *host.clipboard_text;
  // The text ends at the first zero byte, or at the end of the block if there is none: a block
  // holding "ab", a zero and "cd" gives "ab".
  return std::string(block.data(), std::find(block.begin(), block.end(), '\0') - block.begin());
}

void Set_Clipboard(const std::string& text) {
  Qv_Host_State& host = Qv_Host();
  // Replacing the text while a program has the clipboard open would change the block under it, so
  // this stops the run.
  if (host.clipboard_open) Qv_Host_Fatal("Qv_Host_Test::Set_Clipboard: the clipboard is open");
  host.clipboard_text = std::vector<char>(text.begin(), text.end());
  // The terminator makes empty text a block of one zero byte, which differs from having no text at
  // all, though Clipboard() answers empty for both.
  host.clipboard_text->push_back('\0');
}

}  // namespace Qv_Host_Test
