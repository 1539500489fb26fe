#include "values_objects/support/pool.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t Link_Size = sizeof(void*);

// The pools with elements waiting for the end of the outermost
// Ordered_Frees scope.
std::vector<Qv_Pool*>& Pools_With_Waiting() {
  static auto* pools = new std::vector<Qv_Pool*>;
  return *pools;
}

std::size_t Round_Up_To_Link(std::size_t size) {
  if (size < Link_Size) return Link_Size;
  return (size + Link_Size - 1) / Link_Size * Link_Size;
}

// Orders the elements by the 2 MB region they lie in, highest first,
// keeping the order in which they were freed within a region: one stable
// counting pass over address bits 21 to 32 (regions 8 GB apart share a
// place; their elements then stay in the order of freeing).
void Order_By_Region_Highest_First(std::vector<void*>& elements) {
  constexpr int Region_Shift = 21;
  constexpr std::size_t Region_Places = 4096;
  auto place_of = [](const void* element) {
    return (reinterpret_cast<std::uintptr_t>(element) >> Region_Shift) & (Region_Places - 1);
  };
  std::vector<std::size_t> starts(Region_Places);
  for (const void* element : elements) ++starts[place_of(element)];
  std::size_t start = 0;
  for (std::size_t place = Region_Places; place-- > 0;) {
    const std::size_t count = starts[place];
    starts[place] = start;
    start += count;
  }
  std::vector<void*> ordered(elements.size());
  for (void* element : elements) ordered[starts[place_of(element)]++] = element;
  elements.swap(ordered);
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

void Qv_Pool::Keep_Waiting(void* element) {
  if (waiting_.empty()) Pools_With_Waiting().push_back(this);
  waiting_.push_back(element);
}

void Qv_Pool::Free_Waiting() {
  Order_By_Region_Highest_First(waiting_);
  for (void* element : waiting_) Free(element);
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
