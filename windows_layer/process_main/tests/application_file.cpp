// The file of a two-file application that holds its main; both files include
// the entry header. The program answers 0 when the process entry gave its
// main the command line's words.
#include "windows_layer/entry/application_main.h"

bool Arguments_Are(int argument_count, char** arguments, const char* first, const char* second);

int main(int argc, char** argv) { return Arguments_Are(argc, argv, "first", "second") ? 0 : 1; }
