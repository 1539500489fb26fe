// The toolkit's entry point, for the one source file of an application that
// defines `int main(int argc, char** argv)`: the process starts in the main
// defined here, which runs the toolkit's start-up and then the
// application's main, renamed below to Qv_Application_Main.
#pragma once

#include "windows_layer/program_entry.h"

int Qv_Application_Main(int argument_count, char** arguments);

int main(int argument_count, char** arguments) {
  return Qv_Process_Entry(argument_count, arguments, Qv_Application_Main);
}

#undef main
#define main Qv_Application_Main
