// Work under way on one object during a display update: the flush of its
// drawn state, or the drawing of a window. The object is marked in progress
// (bit 0x1 of its ~OBJECT_IN_PROGRESS~) only when a display update starts
// before the work returns (a failure turned into a nested main loop), so
// that the nested update passes over it; work that returns as usual never
// touches the slot.
#pragma once

#include "values_objects/objects/object.h"

class Qv_Work_Under_Way {
 public:
  // The object must outlive the work.
  explicit Qv_Work_Under_Way(const Qv_Object& object) : object_(object), outer_(innermost) { innermost = this; }
  ~Qv_Work_Under_Way() { innermost = outer_; }
  Qv_Work_Under_Way(const Qv_Work_Under_Way&) = delete;
  Qv_Work_Under_Way& operator=(const Qv_Work_Under_Way&) = delete;

  // Whether the object was marked while the work was under way.
  bool Marked() const { return marked_; }
  // Marks the object of the innermost work under way, if there is any: a
  // display update is starting inside it.
  static void Mark_Innermost();

 private:
  static inline Qv_Work_Under_Way* innermost = nullptr;

  const Qv_Object& object_;
  Qv_Work_Under_Way* outer_;
  bool marked_ = false;
};

// Whether bit 0x1 of the object's ~OBJECT_IN_PROGRESS~ is set.
bool Qv_Marked_In_Progress(const Qv_Object& object);
// Clears that bit, leaving the others (a window's dispatch mark).
void Qv_Clear_In_Progress_Mark(const Qv_Object& object);
// Gives the object a clear ~OBJECT_IN_PROGRESS~ of its own, so that the
// reads of later updates find it without walking the prototypes.
void Qv_Give_Own_Progress_Slot(const Qv_Object& object);
