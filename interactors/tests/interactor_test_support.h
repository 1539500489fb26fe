// Shared helpers for the interactor-layer tests: captures of the standard
// output (trace lines) and of the error stream (messages).
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "interactors/command.h"
#include "interactors/interactor_slot_keys.h"
#include "interactors/interactor_types.h"
#include "values_objects/object.h"

namespace interactor_tests {

// Collects what is written to the stream while it lives.
class Stream_Capture {
 public:
  explicit Stream_Capture(std::ostream& stream) : stream_(stream), saved_(stream.rdbuf(text_.rdbuf())) {}
  ~Stream_Capture() { stream_.rdbuf(saved_); }
  Stream_Capture(const Stream_Capture&) = delete;
  Stream_Capture& operator=(const Stream_Capture&) = delete;
  std::string Text() const { return text_.str(); }
  void Clear() { text_.str(""); }

 private:
  std::ostream& stream_;
  std::ostringstream text_;
  std::streambuf* saved_;
};

// What is written to std::cout, and to std::cerr.
class Output_Capture : public Stream_Capture {
 public:
  Output_Capture() : Stream_Capture(std::cout) {}
};
class Error_Capture : public Stream_Capture {
 public:
  Error_Capture() : Stream_Capture(std::cerr) {}
};

}  // namespace interactor_tests
