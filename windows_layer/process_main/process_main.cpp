// The C main of applications, in the quarvel_main library: it hands the
// process's arguments to the toolkit's process entry, which starts the
// toolkit and calls the application's main (renamed by application_main.h).
#include "windows_layer/entry/program_entry.h"

int Qv_Application_Main(int argument_count, char** arguments);

int main(int argument_count, char** arguments) {
  return Qv_Process_Entry(argument_count, arguments, Qv_Application_Main);
}
