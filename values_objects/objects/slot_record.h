// The slot record and the list nodes that hang constraints and dependants
// on it. The object system's sources (and its tests and benchmark) look
// inside records; other code reaches them through Qv_Slot.
#pragma once

#include <cstdint>

#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

// Flag bits of a slot record.
enum Qv_Slot_Record_Flag : std::uint16_t {
  Qv_Slot_Propagate = 0x01,     // instances may hold inherited copies; pass changes down
  Qv_Slot_Inherited = 0x02,     // the value came from a prototype and was not set here
  Qv_Slot_Invalid = 0x04,       // a constraint reported it invalid, or a change is under way
  Qv_Slot_Validating = 0x08,    // guard while the slot is validated
  Qv_Slot_Invalidating = 0x10,  // guard while the slot is invalidated
  Qv_Slot_Part = 0x20,          // the built-in part-slot record of a part
  Qv_Slot_Read_Only = 0x40,     // a set without Qv_Set_Override_Read_Only stops
  Qv_Slot_Carried = 0x80,       // carried along when records are copied; nothing reads it
  // A read may not give the value as it is for a reason the other flags do
  // not show: the value may be an error, the invalid list may hold nodes, or
  // the record's object may be gone or being destroyed. Set by every store
  // that may leave an error value, every node put in the invalid list,
  // every flag word written whole and the object's destruction or
  // detachment; cleared only by a read that finds none of these, so that a
  // running formula's read of the record tests one word.
  Qv_Slot_Slow_Read = 0x400,
};
// Flags a record passes on when it is copied for an instance or a copy.
inline constexpr std::uint16_t Qv_Slot_Copied_Flags = Qv_Slot_Part | Qv_Slot_Read_Only | Qv_Slot_Carried;

// Bit 15 of a record's queued_demon_bits (no demon has it): entries queued
// without a bit may wait for the slot. Set by every such entry, cleared once
// the slot's entries have been taken out of its object's queue, so that a
// record without any queued bit has nothing waiting there.
inline constexpr std::uint16_t Qv_Slot_Unmarked_Entries = 0x8000;

// A node of a slot's constraint list; the invalid list runs through
// next_invalid over the nodes whose constraint reported the slot invalid.
struct Qv_Constraint_Node {
  Qv_Constraint* constraint;
  Qv_Constraint_Node* next_invalid;
  Qv_Constraint_Node* next;
};

// A node of a slot's dependant list (doubly linked, newest first). A node
// removed while the slot's dependants are being told of a change stays
// linked with qv_objects::Removed_Dependant() until the telling ends.
struct Qv_Dependant_Node {
  Qv_Constraint* constraint;
  Qv_Dependant_Node* previous;
  Qv_Dependant_Node* next;
};

struct Qv_Slot_Record {
  Qv_Value value;                     // Missing_Slot_Error in a fresh record
  Qv_Object_Data* object;             // owning object, no reference; null once it is destroyed
  Qv_Constraint_Node* constraints;    // newest first
  Qv_Dependant_Node* dependants;      // newest first
  Qv_Constraint_Node* invalid;        // constraints that reported the slot invalid
  Qv_Slot_Key key;
  std::uint16_t demon_bits;           // which slot demons apply (from the object's defaults)
  std::uint16_t queued_demon_bits;    // bits of this slot's demons now waiting in a queue, and
                                      // Qv_Slot_Unmarked_Entries
  std::uint16_t type_check;           // 1-based index into the demon set's type checks, 0 none
  std::uint16_t flags;                // Qv_Slot_Record_Flag bits
  std::uint16_t notifying;            // depth of the notices to the dependants under way
  Qv_Inherit_Rule rule;
};
