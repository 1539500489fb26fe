#include "values_objects/support/pool.h"

#include <bit>
#include <new>

namespace {

constexpr std::size_t Link_Size = sizeof(void*);

std::size_t Round_Up_To_Link(std::size_t size) {
  if (size < Link_Size) return Link_Size;
  return (size + Link_Size - 1) / Link_Size * Link_Size;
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

void Qv_Pool::Release() {
  if (released_) return;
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
