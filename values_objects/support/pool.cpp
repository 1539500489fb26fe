#include "values_objects/support/pool.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>

namespace {

constexpr std::size_t Link_Size = sizeof(void*);

// The pools with elements waiting for the end of the outermost
// Ordered_Frees scope.
std::vector<Qv_Pool*>& Pools_With_Waiting() {
  static auto* pools = new std::vector<Qv_Pool*>;
  return *pools;
}

constexpr std::size_t Smallest_Pooled_Buffer = 16;
constexpr int Pooled_Buffer_Sizes = 5;
static_assert(Smallest_Pooled_Buffer << (Pooled_Buffer_Sizes - 1) == Qv_Pooled_Buffer_Limit);

// The pool of the smallest size that holds the bytes (1 to the limit). The
// pools live for the whole run, like the record pools.
Qv_Pool& Buffer_Pool(std::size_t bytes) {
  static Qv_Pool* pools[Pooled_Buffer_Sizes] = {
      new Qv_Pool(Smallest_Pooled_Buffer),      new Qv_Pool(Smallest_Pooled_Buffer * 2),
      new Qv_Pool(Smallest_Pooled_Buffer * 4),  new Qv_Pool(Smallest_Pooled_Buffer * 8),
      new Qv_Pool(Smallest_Pooled_Buffer * 16),
  };
  return *pools[std::bit_width((bytes - 1) / Smallest_Pooled_Buffer)];
}

std::size_t Round_Up_To_Link(std::size_t size) {
  if (size < Link_Size) return Link_Size;
  return (size + Link_Size - 1) / Link_Size * Link_Size;
}

// Orders the elements by the cache line they lie in, lowest first, keeping
// the order of freeing within a line: two stable counting passes over bits
// 0 to 11 and 12 to 23 of the line's distance from the lowest line, the
// counts of both taken in one walk (lines 1 GB or more above the lowest
// share a place with lower ones, and theirs then mingle; counted from the
// lowest, elements close together are ordered wherever address bit 30
// changes). Linear in the count, where a comparison sort of the hundreds of
// thousands of elements a large destruction frees would cost several times
// more.
void Order_By_Line(std::vector<void*>& elements) {
  constexpr int Line_Shift = 6;
  constexpr int Digit_Bits = 12;
  constexpr std::uintptr_t Mask = (std::uintptr_t{1} << Digit_Bits) - 1;
  const std::size_t count = elements.size();
  if (count < 2) return;
  const std::uintptr_t lowest = reinterpret_cast<std::uintptr_t>(*std::min_element(
                                    elements.begin(), elements.end(), std::less<>())) >> Line_Shift;
  const auto line_of = [lowest](const void* element) {
    return (reinterpret_cast<std::uintptr_t>(element) >> Line_Shift) - lowest;
  };
  std::vector<std::size_t> low(Mask + 1), high(Mask + 1);
  for (const void* element : elements) {
    const std::uintptr_t line = line_of(element);
    ++low[line & Mask];
    ++high[(line >> Digit_Bits) & Mask];
  }
  const auto to_starts = [](std::vector<std::size_t>& places) {
    std::size_t start = 0;
    for (std::size_t& place : places) {
      const std::size_t in_place = place;
      place = start;
      start += in_place;
    }
  };
  to_starts(low);
  to_starts(high);
  std::unique_ptr<void*[]> by_low(new void*[count]);
  for (void* element : elements) by_low[low[line_of(element) & Mask]++] = element;
  for (std::size_t i = 0; i < count; ++i) {
    void* element = by_low[i];
    elements[high[(line_of(element) >> Digit_Bits) & Mask]++] = element;
  }
}

}  // namespace

Qv_Pool::Qv_Pool(std::size_t element_size) : element_size_(Round_Up_To_Link(element_size)) {
  Add_Block(std::bit_ceil(Link_Size + element_size_));
}

Qv_Pool::~Qv_Pool() { Release(); }

void Qv_Pool::Add_Block(std::size_t size) {
  auto* block = static_cast<Block*>(::operator new(size));
  block->previous = newest_block_;
  newest_block_ = block;
  block_size_ = size;
  block_capacity_ = (size - Link_Size) / element_size_;
  block_used_ = 0;
  released_ = false;
}

std::byte* Qv_Pool::Element_In_Newest_Block(std::size_t index) const {
  return reinterpret_cast<std::byte*>(newest_block_) + Link_Size + index * element_size_;
}

void* Qv_Pool::Allocate_From_Block() {
  if (block_used_ == block_capacity_) Add_Block(block_size_ * 2);
  return Element_In_Newest_Block(block_used_++);
}

void Qv_Pool::Note_Waiting() { Pools_With_Waiting().push_back(this); }

void Qv_Pool::Free_Waiting() {
  Order_By_Line(waiting_);
  // The highest first, so that the lowest is on top of the free list.
  for (std::size_t i = waiting_.size(); i-- > 0;) Free(waiting_[i]);
  std::vector<void*>().swap(waiting_);
}

Qv_Pool::Ordered_Frees::~Ordered_Frees() {
  if (--ordered_frees_depth_ != 0) return;
  std::vector<Qv_Pool*> pools;
  pools.swap(Pools_With_Waiting());
  for (Qv_Pool* pool : pools) pool->Free_Waiting();
}

void Qv_Pool::Release() {
  if (released_) return;
  if (!waiting_.empty()) {
    std::erase(Pools_With_Waiting(), this);
    std::vector<void*>().swap(waiting_);
  }
  while (newest_block_ != nullptr) {
    Block* previous = newest_block_->previous;
    ::operator delete(newest_block_);
    newest_block_ = previous;
  }
  free_list_ = nullptr;
  block_capacity_ = 0;
  block_used_ = 0;
  released_ = true;
}

void* Qv_Allocate_Buffer(std::size_t bytes) {
  if (bytes > Qv_Pooled_Buffer_Limit) return ::operator new(bytes);
  return Buffer_Pool(std::max<std::size_t>(bytes, 1)).Allocate();
}

void Qv_Free_Buffer(void* buffer, std::size_t bytes) {
  if (buffer == nullptr) return;
  if (bytes > Qv_Pooled_Buffer_Limit) {
    ::operator delete(buffer);
  } else {
    Buffer_Pool(std::max<std::size_t>(bytes, 1)).Free(buffer);
  }
}
