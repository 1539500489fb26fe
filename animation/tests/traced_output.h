// What a traced animator writes to the standard output while the holder
// lives: the animator is traced and the standard output is caught from the
// holder's making to its end.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "interactors/core/inter_trace.h"
#include "values_objects/objects/object.h"

namespace animator_tests {

class Traced_Output {
 public:
  explicit Traced_Output(const Qv_Object& animator) {
    Qv_Trace_One_Interactor(animator);
    saved_ = std::cout.rdbuf(text_.rdbuf());
  }
  ~Traced_Output() {
    std::cout.rdbuf(saved_);
    Qv_Stop_Tracing_Interactors();
  }
  Traced_Output(const Traced_Output&) = delete;
  Traced_Output& operator=(const Traced_Output&) = delete;
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_ = nullptr;
};

}  // namespace animator_tests
