// The clipping of a drawonable, and the unit in which the redraw code
// collects invalid areas: one rectangle plus a stack of saved rectangles, so
// that nested drawing can narrow the clip and restore it afterwards.
#pragma once

#include <vector>

#include "windows_layer/drawing/rectangle.h"

struct Qv_Host_Rect;

class Qv_Clip_Region {
 public:
  // The rectangle (left, top, width, height), nothing saved.
  Qv_Clip_Region(int left, int top, int width, int height);
  // The other region's current rectangle; its saved rectangles are not copied.
  Qv_Clip_Region(const Qv_Clip_Region& other);
  Qv_Clip_Region& operator=(const Qv_Clip_Region&) = delete;

  const Qv_Rect& Rectangle() const { return rectangle_; }
  // How many rectangles Pop can still restore.
  int Saved_Count() const { return static_cast<int>(saved_.size()); }

  // Makes the rectangle empty (all zero); the saved rectangles stay.
  void Clear();
  // Clear, and forget every saved rectangle.
  void Clear_All();
  void Set(int left, int top, int width, int height);

  // Saves the current rectangle and narrows it to the pushed one. The first
  // push onto an empty rectangle takes the pushed rectangle as it is.
  void Push_Rect(int left, int top, int width, int height);
  void Push_Region(const Qv_Clip_Region* other);  // nothing for null
  // Restores the most recently saved rectangle; nothing when none is saved.
  void Pop();

  void Union_Rect(int left, int top, int width, int height);
  void Union_Region(const Qv_Clip_Region* other);  // nothing for null
  void Intersect_Rect(int left, int top, int width, int height);
  void Intersect_Region(const Qv_Clip_Region* other);  // nothing for null

  // Whether the other rectangle meets this one. `wholly_inside` (may be
  // null) is set to whether the other lies entirely inside this rectangle;
  // it is false when they do not meet.
  bool Meets_Region(const Qv_Clip_Region& other, bool* wholly_inside) const;
  bool Meets_Rect(int left, int top, int width, int height, bool* wholly_inside) const {
    return Meets(Qv_Rect::From_Size(left, top, width, height), wholly_inside);
  }
  // Right and bottom edges are outside.
  bool Has_Point(int x, int y) const { return rectangle_.Has_Point(x, y); }

  // The current rectangle in the form a host drawing context clips to.
  Qv_Host_Rect Region_Handle() const;

 private:
  void Push(const Qv_Rect& pushed);
  bool Meets(const Qv_Rect& other, bool* wholly_inside) const {
    const Qv_Rect common = rectangle_.Intersected(other);
    const bool meets = !common.Is_Empty();
    if (wholly_inside != nullptr) *wholly_inside = meets && common == other;
    return meets;
  }

  Qv_Rect rectangle_;           // the clip itself
  std::vector<Qv_Rect> saved_;  // pushed rectangles, most recent last
};
