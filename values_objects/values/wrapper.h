// The bases of everything a value holds by pointer: Qv_Tagged_Item (type id,
// registered name, print) and Qv_Wrapper, the reference-counted data behind
// every handle class (strings, doubles, lists, objects and the like).
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"

class Qv_Tagged_Item {
 public:
  Qv_Tagged_Item() = default;
  Qv_Tagged_Item(const Qv_Tagged_Item&) = default;
  Qv_Tagged_Item& operator=(const Qv_Tagged_Item&) = delete;
  virtual ~Qv_Tagged_Item() = default;

  virtual Qv_ID_Tag Type_ID() const = 0;

  // The item's name in the item-name registry, or null.
  virtual const char* Name() const;

  // Writes the registered name, or else the raw form of the item's own
  // address with its type id.
  virtual void Print(std::ostream& stream) const;

  // The registry key of the item: the address of this base.
  const void* Registry_Key() const { return this; }
};

// The value for the item registered under the name: a wrapper with its count
// raised, or a method wrapper (not counted); Qv_No_Value when the name names
// nothing.
Qv_Value Qv_Value_Of_Named_Item(const char* name);

class Qv_Wrapper : public Qv_Tagged_Item {
 public:
  // Lowers the count; at 0 the data is destroyed through Destroy.
  void Release_Reference() {
    if (++negated_count_ == 0) Destroy();
  }
  void Add_Reference() { --negated_count_; }
  // Lowers the count and returns whether holders remain. False when the
  // caller held the last reference or none (the count was 1 or less): the
  // caller then raises the count back with Add_Reference and releases
  // through the checked way. One increment and a sign test inline.
  bool Drop_Shared_Reference() { return ++negated_count_ < 0; }
  int32_t Reference_Count() const { return -negated_count_; }
  // The type id a value of the data carries: the fixed id its class gave,
  // else Type_ID.
  Qv_ID_Tag Value_Type_ID() const { return fixed_type_id_ != 0 ? fixed_type_id_ : Type_ID(); }

  // Frees the data; the last release calls it.
  virtual void Destroy();

  // Copy on write: with a count above 1, lowers it and returns a new copy
  // (count 1); with count 1, the data itself. Callers replace their pointer
  // with the result before changing the data in place.
  virtual Qv_Wrapper* Make_Unique();

  // Whether the two hold equal contents; identity unless a type compares
  // contents.
  virtual bool Equals(const Qv_Wrapper& other) const;

  // A value for a name: by default the item registered under it.
  virtual Qv_Value Value_From_Name(const char* name) const;

 protected:
  Qv_Wrapper() = default;
  // For a final class whose Type_ID always returns fixed_type_id: values
  // of its data take the id without a call. No other class may pass one:
  // a derived class answers Type_ID with an id of its own.
  explicit Qv_Wrapper(Qv_ID_Tag fixed_type_id) : fixed_type_id_(fixed_type_id) {}
  // A copy starts with its own count of 1 and asks Type_ID for its id.
  Qv_Wrapper(const Qv_Wrapper& other) : Qv_Tagged_Item(other) {}
  ~Qv_Wrapper() override = default;

  // New data with count 1 holding a copy of the contents.
  virtual Qv_Wrapper* Copy() const = 0;

 private:
  // The count of holders negated (a new wrapper has one), so that the flags
  // of the one increment that lowers the count tell both the last release
  // (0 reached) and the drop of a shared reference (still below 0).
  int32_t negated_count_ = -1;
  Qv_ID_Tag fixed_type_id_ = 0;  // the class's constant type id, or 0 to ask Type_ID
};

Qv_Value::Qv_Value(Qv_Wrapper* wrapper)
    : type_(wrapper != nullptr ? wrapper->Value_Type_ID() : Qv_COUNTED_WRAPPER),
      payload_(reinterpret_cast<uintptr_t>(wrapper)) {}
