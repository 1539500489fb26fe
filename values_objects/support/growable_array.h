// Qv_Growable_Array: an ordered array of plain elements that doubles when
// full and halves when removals leave it less than a third used.
//
// Objects keep the pointers to their own slot records in one; a freed array
// (null buffer) marks a destroyed object. A buffer of Inline_Count elements
// lies in the array itself, so that the many objects with few records of
// their own take nothing from the general allocator. Until it is freed,
// the buffer holds at least Inline_Count elements whatever the count, so
// that a search may read the first Inline_Count places at once (those past
// the count hold stale or unset elements). Larger buffers come from
// Qv_Allocate_Buffer: the small ones from pools, beside the records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "values_objects/support/fatal_error.h"
#include "values_objects/support/pool.h"

template <typename Element, std::size_t Inline_Count = 1>
class Qv_Growable_Array {
  static_assert(Inline_Count > 0, "the array always has a buffer until it is freed");
  static_assert(std::is_trivially_copyable_v<Element>, "elements are moved as bytes");

 public:
  Qv_Growable_Array() { Init(); }
  ~Qv_Growable_Array() { Free(); }
  Qv_Growable_Array(const Qv_Growable_Array&) = delete;
  Qv_Growable_Array& operator=(const Qv_Growable_Array&) = delete;

  // Capacity Inline_Count, count 0 (any old buffer is released first).
  void Init() {
    Free();
    buffer_ = inline_;
    capacity_ = Inline_Count;
    count_ = 0;
  }

  // Copies the element to the end, doubling the capacity first when full.
  void Append(Element element) {
    if (count_ == capacity_) Grow();
    buffer_[count_++] = element;
  }

  // Makes room for at least `capacity` elements at once, so that a known
  // number of appends does not double the buffer step by step.
  void Reserve(std::size_t capacity) {
    if (capacity > capacity_) Resize(capacity);
  }

  // Removes the element at index, keeping the order of the others; does
  // nothing when index is not below the count. When the new count falls
  // below a third of the capacity, the capacity is halved (down to
  // Inline_Count at least).
  void Remove(std::size_t index) {
    if (index >= count_) return;
    const std::size_t old_capacity = capacity_;
    --count_;
    std::size_t after = count_ - index;
    if (old_capacity > Inline_Count && count_ < old_capacity / 3) {
      Element* old = buffer_;
      const std::size_t capacity = std::max(old_capacity / 2, Inline_Count);
      buffer_ = Allocate(capacity);
      capacity_ = static_cast<std::uint32_t>(capacity);
      std::memcpy(buffer_, old, index * sizeof(Element));
      std::memcpy(buffer_ + index, old + index + 1, after * sizeof(Element));
      Release(old, old_capacity);
    } else {
      std::memmove(buffer_ + index, buffer_ + index + 1, after * sizeof(Element));
    }
  }

  // Releases the buffer; Is_Freed is true afterwards.
  void Free() {
    Release(buffer_, capacity_);
    buffer_ = nullptr;
    capacity_ = 0;
    count_ = 0;
  }

  bool Is_Freed() const { return buffer_ == nullptr; }
  std::size_t Count() const { return count_; }
  std::size_t Capacity() const { return capacity_; }
  Element& operator[](std::size_t index) { return buffer_[index]; }
  const Element& operator[](std::size_t index) const { return buffer_[index]; }
  Element* begin() { return buffer_; }
  Element* end() { return buffer_ + count_; }
  const Element* begin() const { return buffer_; }
  const Element* end() const { return buffer_ + count_; }

 private:
  // The buffer of a capacity above Inline_Count (which is the inline one).
  Element* Allocate(std::size_t capacity) {
    if (capacity <= Inline_Count) return inline_;
    if (capacity > UINT32_MAX) Qv_Fatal_Error("** Too many elements for one array.");
    return static_cast<Element*>(Qv_Allocate_Buffer(capacity * sizeof(Element)));
  }
  void Release(Element* buffer, std::size_t capacity) {
    if (buffer != inline_) Qv_Free_Buffer(buffer, capacity * sizeof(Element));
  }
  // Out of line, so that an append that finds room keeps no registers.
  [[gnu::noinline]] void Grow() { Resize(static_cast<std::size_t>(capacity_) * 2); }
  void Resize(std::size_t capacity) {
    Element* old = buffer_;
    const std::size_t old_capacity = capacity_;
    buffer_ = Allocate(capacity);
    std::memcpy(buffer_, old, count_ * sizeof(Element));
    capacity_ = static_cast<std::uint32_t>(capacity);
    Release(old, old_capacity);
  }

  // The buffer first: a test of whether the array was freed reads the
  // array's first word.
  Element* buffer_ = nullptr;   // inline_, or a buffer from Qv_Allocate_Buffer; null once freed
  std::uint32_t capacity_ = 0;  // elements the buffer holds
  std::uint32_t count_ = 0;     // elements in use, at the front of the buffer
  Element inline_[Inline_Count];  // the buffer while the capacity is Inline_Count
};
