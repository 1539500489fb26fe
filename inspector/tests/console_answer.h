// Standard input replaced for the inspector's console questions, in a death
// test's child.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

namespace console_answer {

// Replaces standard input with the text.
inline void Answer_With(const char* text) {
  // One file a process: CTest runs the cases side by side.
  const std::string path = ::testing::TempDir() + "inspector_answer_" + std::to_string(getpid()) + ".txt";
  FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(text, file);
  std::fclose(file);
  if (std::freopen(path.c_str(), "r", stdin) == nullptr) std::abort();
  std::cin.clear();
}

}  // namespace console_answer
