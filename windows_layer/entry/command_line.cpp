#include "windows_layer/entry/command_line.h"

namespace {

bool Is_Separator(char c) { return c == ' ' || c == '\t'; }

// The first character after the word that starts at `word`.
char* Word_End(char* word) {
  char* scan = word;
  while (*scan != '\0' && !Is_Separator(*scan)) {
    if (*scan != '"') {
      ++scan;
      continue;
    }
    ++scan;  // past the opening quote
    while (*scan != '\0' && *scan != '"') {
      if (*scan == '\\' && scan[1] != '\0') ++scan;  // keep the escaped character
      ++scan;
    }
    if (*scan == '"') ++scan;  // past the closing quote; the word goes on
  }
  return scan;
}

}  // namespace

int Qv_Split_Command_Line(char* program_name, char* command_line, Qv_Argument_Vector& arguments) {
  int count = 0;
  arguments[count++] = program_name;
  for (char* scan = command_line; scan != nullptr;) {
    while (Is_Separator(*scan)) *scan++ = '\0';
    if (*scan == '\0') break;
    if (count == Qv_Argument_Limit) {
      arguments[count] = nullptr;
      return Qv_Too_Many_Arguments;
    }
    arguments[count++] = scan;
    scan = Word_End(scan);
  }
  arguments[count] = nullptr;
  return count;
}
