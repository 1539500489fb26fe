// The device rectangles a drawing context clips to. Nearly every clip is one
// or two rectangles, so the first few are kept in place and a context is
// made, copied and dropped without touching the heap; longer lists (a
// window partly covered by several others) spill to the heap.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "host/types.h"

class Qv_Host_Clip_List {
 public:
  Qv_Host_Clip_List() = default;
  Qv_Host_Clip_List(std::initializer_list<Qv_Host_Rect> rects) {
    for (const Qv_Host_Rect& rect : rects) push_back(rect);
  }
  Qv_Host_Clip_List(const std::vector<Qv_Host_Rect>& rects) {  // NOLINT: lists convert implicitly
    for (const Qv_Host_Rect& rect : rects) push_back(rect);
  }

  void clear() {
    size_ = 0;
    spilled_.clear();
  }
  void push_back(const Qv_Host_Rect& rect) {
    if (size_ < in_place) {
      in_place_[size_] = rect;
    } else {
      if (size_ == in_place) spilled_.assign(in_place_.begin(), in_place_.end());
      spilled_.push_back(rect);
    }
    ++size_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Qv_Host_Rect* begin() const { return size_ > in_place ? spilled_.data() : in_place_.data(); }
  const Qv_Host_Rect* end() const { return begin() + size_; }
  const Qv_Host_Rect& operator[](std::size_t i) const { return begin()[i]; }
  const Qv_Host_Rect& front() const { return *begin(); }

  friend bool operator==(const Qv_Host_Clip_List& a, const Qv_Host_Clip_List& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }
  friend bool operator==(const Qv_Host_Clip_List& a, const std::vector<Qv_Host_Rect>& b) {
    return a == Qv_Host_Clip_List(b);
  }

 private:
  static constexpr std::size_t in_place = 4;
  std::array<Qv_Host_Rect, in_place> in_place_{};
  std::vector<Qv_Host_Rect> spilled_;  // every rectangle, once there are more than in_place
  std::size_t size_ = 0;
};
