// Shared helpers for the interactor-layer tests: a capture of the standard
// output for trace lines.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "interactors/command.h"
#include "interactors/interactor_slot_keys.h"
#include "interactors/interactor_types.h"
#include "values_objects/object.h"

namespace interactor_tests {

// Collects what is written to std::cout while it lives.
class Output_Capture {
 public:
  Output_Capture() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
  ~Output_Capture() { std::cout.rdbuf(saved_); }
  std::string Text() const { return text_.str(); }
  void Clear() { text_.str(""); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};

}  // namespace interactor_tests
