// Facts about the process and the platform the host window system gives the
// toolkit: environment, the program's path, the platform version, the beep
// and the program entry's command-line text. (The debugger break lives with
// the fatal-error report in values_objects/support/fatal_error.h.)
// Only windows_layer/ includes host headers, besides host/ itself.
#pragma once

#include <cstdint>
#include <string>

// The value of an environment variable, or null when it is not set.
const char* Qv_Host_Environment(const char* name);

// The absolute path of the running program (empty when it cannot be read).
std::string Qv_Host_Program_Path();

// The platform version. The host is always an NT-class platform.
struct Qv_Host_Platform {
  bool nt_class = true;  // the platform belongs to the NT family
  int major = 5;         // major version
  int minor = 1;         // minor version
  int build = 2600;      // build number
};
Qv_Host_Platform Qv_Host_Platform_Facts();
// The platform version as one word: major version in bits 0-7, minor in bits
// 8-15, the build in bits 16-30; bit 31 is set only for a platform that is
// not NT-class, so it is always clear here.
std::uint32_t Qv_Host_Version_Word();

// Sounds the standard beep; the test interface counts beeps.
void Qv_Host_Beep();

// The command-line text of a program started with these arguments: the
// arguments after the program name, joined by single blanks. An argument that
// is empty or holds a blank, a tab or a double quote is written inside double
// quotes, with a backslash before each double quote and backslash in it, so
// that a split at blanks and tabs outside quoted spans (where a backslash
// keeps the next character in the span) gives each argument as one word.
std::string Qv_Host_Command_Line_Text(int argc, const char* const* argv);
