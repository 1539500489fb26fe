/*
 * Reports a fatal error, runs the replaceable hook, then waits for input and aborts. The default
 * hook finds a tracer through Linux's /proc and raises SIGTRAP only when one is attached.
 */
#include "values_objects/support/fatal_error.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

bool Qv_Debugger_Attached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
  }
  // When the status file cannot be opened, the loop never runs and the answer is no debugger.
  return false;
}

void Qv_Break_Into_Debugger_If_Attached() {
  if (Qv_Debugger_Attached()) std::raise(SIGTRAP);
}

Qv_Error_Hook_Procedure Qv_Error_Hook = Qv_Break_Into_Debugger_If_Attached;

void Qv_Fatal_Error(std::string_view message) {
  std::cerr << "** Quarvel Error: " << message << std::endl;
  Qv_Fatal_Error();
}

void Qv_Fatal_Error() {
  if (Qv_Error_Hook != nullptr) Qv_Error_Hook();
  std::cerr << "**  Program aborted." << std::endl;
  std::cerr << "(press return to exit)" << std::endl;
  std::cin.get();
  std::abort();
}
