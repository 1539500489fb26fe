// Shared set-up for the interactor-layer tests: the layer's slot names, types
// and command prototype made once per test program, and a capture of the
// standard output for trace lines.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "interactors/command.h"
#include "interactors/interactor_slot_keys.h"
#include "interactors/interactor_types.h"
#include "values_objects/object.h"

namespace interactor_tests {

inline void Ensure_Interactor_Layer() {
  static const bool done = [] {
    if (Qv_Object_Method_Type::ID == 0) Qv_Register_Method_Type<Qv_Object_Method_Type>();
    Qv_Register_Interactor_Types();
    Qv_Register_Interactor_Slot_Names();
    Qv_Set_Up_Commands();
    return true;
  }();
  (void)done;
}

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
