/*
 * Answers each question afresh from the C library, Linux's /proc or fixed platform defaults; the
 * beep count in the shared host state is what lasts between calls.
 */
#include "host/system/system.h"

#include <unistd.h>

#include <cstdlib>

#include "host/internal/host_state.h"

const char* Qv_Host_Environment(const char* name) { return name == nullptr ? nullptr : std::getenv(name); }

std::string Qv_Host_Program_Path() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  // readlink cuts a long path without an error and adds no terminator, so a result that fills the
  // buffer counts as a failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
  return std::string(path, static_cast<std::size_t>(length));
}

Qv_Host_Platform Qv_Host_Platform_Facts() { return Qv_Host_Platform{}; }

std::uint32_t Qv_Host_Version_Word() {
  const Qv_Host_Platform platform = Qv_Host_Platform_Facts();
  // Masks keep each part in its own bits: 5, 1 and 2600 (0xA28) give 0x0A280105.
  std::uint32_t word = static_cast<std::uint32_t>(platform.major & 0xFF) |
                       static_cast<std::uint32_t>(platform.minor & 0xFF) << 8 |
                       static_cast<std::uint32_t>(platform.build & 0x7FFF) << 16;
  if (!platform.nt_class) word |= 0x80000000u;
  return word;
}

void Qv_Host_Beep() { ++Qv_Host().beeps; }

std::string Qv_Host_Command_Line_Text(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i] == nullptr ? "" : argv[i];
    if (i > 1) text += ' ';
    // An empty argument fails this test too, and so becomes "" instead of vanishing between two
    // blanks.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
      text += argument;
      continue;
    }
    text += '"';
    for (char c : argument) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text;
}
