// The other file of the two-file application: it includes the entry header
// too, without a main of its own.
#include "windows_layer/entry/application_main.h"

#include <cstring>

bool Arguments_Are(int argument_count, char** arguments, const char* first, const char* second) {
  return argument_count == 3 && std::strcmp(arguments[1], first) == 0 && std::strcmp(arguments[2], second) == 0;
}
