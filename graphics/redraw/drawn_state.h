// Drawn states: how each graphical object was last drawn, so that a change
// repaints where the object was and, when its geometry may have changed,
// where it is now. The slot demons of graphical objects queue the record of
// the changed object; the display update flushes the queue into invalid
// areas of the owners.
#pragma once

#include <cstdint>

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"
#include "windows_layer/drawing/clip_region.h"
#include "windows_layer/drawing/saturating_int.h"

class Qv_Drawonable;

// One per graphical object, held as a pointer in its ~PREV_STATE~.
struct Qv_Drawn_State {
  Qv_Object owner;                   // the owner the object was last drawn in
  bool owner_is_window = false;      // whether that owner is a window, worked out when it changes
  bool visible = false;              // VISIBLE as last drawn
  int left = 0, top = 0;             // the extent as last drawn, in the owner's coordinates
  int width = 0, height = 0;
  bool queued = false;               // on the drawn-state list
  bool flushed_before = false;       // a flush of the object has begun since it was made
  bool has_progress_slot = false;    // the object has its own ~OBJECT_IN_PROGRESS~
  std::uint8_t change_bits = 0;      // nonzero: re-read the geometry at the flush
  Qv_Object object;                  // the object the record belongs to
  Qv_Drawn_State* next = nullptr;    // next record on the list (queued earlier)
  Qv_Drawn_State* previous = nullptr;  // record queued after it, so that leaving takes no walk
  std::uint32_t part_position = 0;   // its place in the owner window's part array, written with the array

  // Puts the record on the list (once) and adds the bits.
  void Queue_Change(std::uint8_t bits);
  // Flushes a queued record now and takes it off the list.
  void Unqueue();
  // Invalidates the recorded extent; with change bits, first re-reads the
  // object's owner, visibility and extent, and invalidates the old and the
  // new extent (as one rectangle when together they make one).
  void Flush();
  // Whether the recorded extent, moved by the offsets, meets the drawonable's clip.
  bool Visible_In_Clip(Qv_Drawonable* drawonable, int x_offset, int y_offset) const;
  // The same against a clip region at hand; inline for the redraw walks.
  bool Visible_In(const Qv_Clip_Region& clip, int x_offset, int y_offset) const {
    return visible && clip.Meets_Rect(Qv_Saturating_Add(left, x_offset), Qv_Saturating_Add(top, y_offset), width,
                                      height, nullptr);
  }
};

// The record of a graphical object, or null (windows, the screen, other objects).
Qv_Drawn_State* Qv_Drawn_State_Of(const Qv_Object& object);

// Flushes every queued record, the most recently queued first, skipping (with
// a message) an object whose previous flush did not return.
void Qv_Flush_Drawn_States();
// Whether any record is queued.
bool Qv_Drawn_States_Pending();

// Set by Qv_Clean_Up_Graphics at its start: from then on drawn states are no
// longer re-read and invalidated.
extern bool Qv_Shutting_Down;

// Demons installed on Qv_Graphical_Object.
void Qv_Graphical_Create_Demon(Qv_Object object);
void Qv_Graphical_Destroy_Demon(Qv_Object object);
void Qv_Graphical_Owner_Changed_Demon(Qv_Object object, Qv_Object old_owner, Qv_Object new_owner);
// Slot demon bit 0x8: the extent may have changed.
void Qv_Extent_Changed_Demon(Qv_Slot slot);
// Slot demon bit 0x4: only the look changed.
void Qv_Appearance_Changed_Demon(Qv_Slot slot);
