#include "windows_layer/entry/program_entry.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

#include "host/system/clock.h"
#include "host/system/system.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/entry/command_line.h"
#include "windows_layer/entry/toolkit_directory.h"

namespace {

constexpr std::uint32_t outside_nt_line = 0x80000000u;
constexpr int first_major_without_library = 4;

// The program's own file name, argument 0 for the whole run.
char module_file_name[Qv_Module_File_Name_Size];

// This host has no companion library to load, so asking for it fails the
// way a missing library does.
int Report_Missing_Companion_Library() {
  std::cerr << "ZelW Initialisation Error: " << Qv_Toolkit_Path("lib/PC/PLXBRG32.DLL")
            << ": cannot load DLL" << std::endl;
  return 1;
}

}  // namespace

bool Qv_Needs_Companion_Library(std::uint32_t version_word) {
  return (version_word & outside_nt_line) != 0 &&
         (version_word & 0xFF) < first_major_without_library;
}

void Qv_Copy_Module_File_Name(const std::string& path, char (&buffer)[Qv_Module_File_Name_Size]) {
  const std::size_t length = std::min(path.size(), Qv_Module_File_Name_Size - 1);
  std::memcpy(buffer, path.data(), length);
  buffer[length] = '\0';
}

void Qv_Pause_Milliseconds(std::uint32_t count) { Qv_Host_Sleep(count); }

int Qv_Program_Entry(const char* command_line, Qv_Application_Entry application) {
  if (Qv_Needs_Companion_Library(Qv_Host_Version_Word())) return Report_Missing_Companion_Library();
  // The desktop root also registers the window classes.
  Qv_Desktop_Drawonable();

  Qv_Copy_Module_File_Name(Qv_Host_Program_Path(), module_file_name);
  // The split writes into the text, and the arguments point into it while
  // the application runs.
  const std::size_t length = command_line != nullptr ? std::strlen(command_line) : 0;
  std::vector<char> text(command_line, command_line + length);
  text.push_back('\0');
  Qv_Argument_Vector arguments;
  const int count = Qv_Split_Command_Line(module_file_name, text.data(), arguments);
  if (count == Qv_Too_Many_Arguments) {
    std::cerr << "** Quarvel_Error: " << "Too many command line arguments: limit is "
              << Qv_Argument_Limit << std::endl;
    Qv_Fatal_Error();
  }
  return application(count, arguments);
}

int Qv_Process_Entry(int argument_count, char** arguments, Qv_Application_Entry application) {
  return Qv_Program_Entry(Qv_Host_Command_Line_Text(argument_count, arguments).c_str(), application);
}
