// Qv_Surface_Context: the drawing context of one drawing call on a
// drawonable's surface. It borrows the context a drawonable keeps between
// calls when it can (see Qv_Drawonable::Lend_Context), so that a
// call does not build a context and its clip afresh, and otherwise makes one
// for the call; either way the call starts from the drawing state of a new
// context.
#pragma once

#include <optional>

#include "host/raster/context.h"
#include "windows_layer/drawonable/drawonable.h"

class Qv_Surface_Context {
 public:
  explicit Qv_Surface_Context(Qv_Drawonable& drawonable) : drawonable_(drawonable), context_(drawonable.Lend_Context()) {
    if (context_ == nullptr) context_ = &made_.emplace(drawonable.Surface_Context());
  }
  ~Qv_Surface_Context() {
    if (!made_) drawonable_.Return_Context();
  }
  Qv_Surface_Context(const Qv_Surface_Context&) = delete;
  Qv_Surface_Context& operator=(const Qv_Surface_Context&) = delete;

  Qv_Host_Context& Get() { return *context_; }

 private:
  Qv_Drawonable& drawonable_;
  Qv_Host_Context* context_;                // the lent context or made_
  std::optional<Qv_Host_Context> made_;     // made for this call when none was lent
};
