// Running a sample program as a whole in the tests: the program built from
// its own source runs on a fresh headless host through the process entry,
// and the host's idle hook plays the user each time the program waits with
// nothing to do. Each test runs it in a child process (EXPECT_EXIT).
#pragma once

#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "windows_layer/testing/windows_test.h"
#include "values_objects/objects/object.h"
#include "windows_layer/entry/application_main.h"
#include "windows_layer/entry/program_entry.h"

namespace whole_program {

// The part of the owner with the name, or the null object.
inline Qv_Object Part_Named(const Qv_Object& owner, const char* name) {
  Qv_Part_Iterator parts(owner);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    const char* part_name = parts.Get().Get_Name();
    if (part_name != nullptr && std::strcmp(part_name, name) == 0) return parts.Get();
  }
  return Qv_Object();
}

// Runs the program with the command-line words (the program's name first).
// The user answers each idle wait, given the number of earlier ones;
// answering false stops the program. Writes "main returned <result>" to the
// error stream.
inline int Run_Program(const std::function<bool(int)>& user, std::vector<std::string> words) {
  Qv_Windows_Test::Reset();
  int idle_waits = 0;
  Qv_Windows_Test::On_Idle([&] { return user(idle_waits++); });
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const int result = Qv_Process_Entry(static_cast<int>(words.size()), arguments.data(), Qv_Application_Main);
  Qv_Windows_Test::On_Idle(nullptr);  // the hook refers to this call's count
  std::cerr << "main returned " << result << std::endl;
  return result;
}

// Says that the program did not end when it should have; answers false so
// that the idle hook stops it.
inline bool Went_On(const char* after) {
  std::cerr << "the program went on after " << after << std::endl;
  return false;
}

}  // namespace whole_program
