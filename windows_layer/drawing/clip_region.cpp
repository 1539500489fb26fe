/*
 * Keeps one clip rectangle that can be set, united or intersected, with a stack of earlier
 * rectangles for nested drawing. Both public pushes go through Push, which saves before it
 * narrows, so one Pop undoes one push. Pushing a null region saves nothing, so a Pop meant to
 * match it would undo an outer level instead.
 */
#include "windows_layer/drawing/clip_region.h"

#include "host/types.h"

Qv_Clip_Region::Qv_Clip_Region(int left, int top, int width, int height)
    : rectangle_(Qv_Rect::From_Size(left, top, width, height)) {}

Qv_Clip_Region::Qv_Clip_Region(const Qv_Clip_Region& other) : rectangle_(other.rectangle_) {}

void Qv_Clip_Region::Clear() { rectangle_ = Qv_Rect{}; }

void Qv_Clip_Region::Clear_All() {
  saved_.clear();
  Clear();
}

void Qv_Clip_Region::Set(int left, int top, int width, int height) {
  rectangle_ = Qv_Rect::From_Size(left, top, width, height);
}

void Qv_Clip_Region::Push(const Qv_Rect& pushed) {
  saved_.push_back(rectangle_);
  // The size is tested after saving, so 1 means the outermost push. At deeper levels an empty
  // rectangle can mean that two clips had nothing in common, and it must stay empty; taking the
  // pushed rectangle there would let nested drawing escape the outer clip.
  if (saved_.size() == 1 && rectangle_.Is_Empty()) {
    rectangle_ = pushed;
  } else {
    rectangle_ = rectangle_.Intersected(pushed);
  }
}

void Qv_Clip_Region::Push_Rect(int left, int top, int width, int height) {
  Push(Qv_Rect::From_Size(left, top, width, height));
}

void Qv_Clip_Region::Push_Region(const Qv_Clip_Region* other) {
  if (other != nullptr) Push(other->rectangle_);
}

void Qv_Clip_Region::Pop() {
  if (saved_.empty()) return;
  rectangle_ = saved_.back();
  saved_.pop_back();
}

void Qv_Clip_Region::Union_Rect(int left, int top, int width, int height) {
  rectangle_ = rectangle_.United(Qv_Rect::From_Size(left, top, width, height));
}

void Qv_Clip_Region::Union_Region(const Qv_Clip_Region* other) {
  if (other != nullptr) rectangle_ = rectangle_.United(other->rectangle_);
}

void Qv_Clip_Region::Intersect_Rect(int left, int top, int width, int height) {
  rectangle_ = rectangle_.Intersected(Qv_Rect::From_Size(left, top, width, height));
}

void Qv_Clip_Region::Intersect_Region(const Qv_Clip_Region* other) {
  if (other != nullptr) rectangle_ = rectangle_.Intersected(other->rectangle_);
}

bool Qv_Clip_Region::Meets_Region(const Qv_Clip_Region& other, bool* wholly_inside) const {
  return Meets(other.rectangle_, wholly_inside);
}

// Hands over the four edges, not a width and height.
Qv_Host_Rect Qv_Clip_Region::Region_Handle() const {
  return {rectangle_.left, rectangle_.top, rectangle_.right, rectangle_.bottom};
}
