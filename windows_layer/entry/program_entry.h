// The start of every program built on the toolkit: what runs between the
// process entry and the application's own main, and the small services of
// the program's run. The console of the toolkit is the process's own
// standard input, output and error streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The application's entry, called with the argument count and vector.
using Qv_Application_Entry = int (*)(int argument_count, char** arguments);

// Runs the start-up steps of the toolkit's layer over the host and then the
// application, and answers the process's exit code: the application's
// result, or 1 when the companion library the platform version asks for
// cannot be loaded. `command_line` is the text after the program's name;
// its words become arguments 1 onwards, argument 0 is the program's own
// file name. Too many words stop the program with a fatal error.
int Qv_Program_Entry(const char* command_line, Qv_Application_Entry application);

// The work of the process entry: the host's arguments are written back into
// one command-line text, quoted where a word holds blanks, tabs or quotes,
// and Qv_Program_Entry runs with it.
int Qv_Process_Entry(int argument_count, char** arguments, Qv_Application_Entry application);

// Whether a platform version word asks for the companion library: only a
// system outside the NT line (bit 31 set) with a major version (the low
// byte) below 4. The host is always of the NT line, so it never does.
bool Qv_Needs_Companion_Library(std::uint32_t version_word);

// Room for the program's own file name and its terminator.
inline constexpr std::size_t Qv_Module_File_Name_Size = 256;

// Copies the path into the buffer, cut to the room there is, and always
// terminates it.
void Qv_Copy_Module_File_Name(const std::string& path, char (&buffer)[Qv_Module_File_Name_Size]);

// Suspends the calling thread (under test, moves the virtual clock on).
void Qv_Pause_Milliseconds(std::uint32_t count);
