// Qv_Pool: a free-list allocator for records of one fixed size.
//
// The object system allocates and frees many small records of a handful of
// sizes (slot records, list nodes, demon-queue entries, constraint records).
// Each record kind has one pool. A pool hands out elements from a chain of
// blocks whose sizes double, and keeps returned elements on a free list that
// is reused last-returned-first. Elements go back to the general allocator
// only when the whole pool is released.
//
// While a Qv_Pool::Ordered_Frees scope is open (the destruction of an object
// with many parts, a map dropping many parts), freed elements of every pool
// wait; when the outermost scope closes they go on their free lists in
// address order, the lowest on top. A big tree freed part by part would
// otherwise leave each free list interleaving the places of every stage in
// which its parts took elements, so that later records, made one after
// another, would lie in several far runs each instead of side by side; and
// each round of making and freeing many objects would shuffle them further.
#pragma once

#include <cstddef>
#include <vector>

class Qv_Pool {
 public:
  // Allocates the first block at once: the smallest power-of-two size that
  // holds the block link and one element, with a capacity of one element.
  explicit Qv_Pool(std::size_t element_size);
  ~Qv_Pool();  // Release()
  Qv_Pool(const Qv_Pool&) = delete;
  Qv_Pool& operator=(const Qv_Pool&) = delete;

  // Returns an element with undefined contents: the head of the free list
  // when there is one, otherwise the next unused element of the newest block
  // (a new block of twice the previous size is chained in front when it is
  // full). Constant time; inline, since records are made on every change.
  void* Allocate() {
    if (free_list_ == nullptr) return Allocate_From_Block();
    Free_Element* element = free_list_;
    free_list_ = element->next;
    return element;
  }
  // Pushes the element on the free list; it is the next one Allocate returns.
  // Inside an Ordered_Frees scope it waits for the end of the outermost one.
  void Free(void* element) {
    if (ordered_frees_depth_ != 0) [[unlikely]] {
      Keep_Waiting(element);
      return;
    }
    auto* returned = static_cast<Free_Element*>(element);
    returned->next = free_list_;
    free_list_ = returned;
  }
  // Frees every block once and empties the pool; a second call does nothing
  // (an Allocate after a release starts a fresh chain).
  void Release();

  std::size_t Element_Size() const { return element_size_; }
  std::size_t Newest_Block_Size() const { return block_size_; }
  std::size_t Newest_Block_Capacity() const { return block_capacity_; }
  std::size_t Used_In_Newest_Block() const { return block_used_; }
  bool Is_Released() const { return released_; }

  // From this many objects destroyed together, holding back their frees
  // pays for the ordering.
  static constexpr std::size_t Ordered_Frees_Objects = 1024;
  // Holds back the frees of every pool while it lives (scopes nest).
  class Ordered_Frees {
   public:
    Ordered_Frees() { ++ordered_frees_depth_; }
    ~Ordered_Frees();
    Ordered_Frees(const Ordered_Frees&) = delete;
    Ordered_Frees& operator=(const Ordered_Frees&) = delete;
  };

 private:
  // A block starts with the link to the previous block; elements follow.
  struct Block {
    Block* previous;
  };
  // A returned element holds the link to the next returned one.
  struct Free_Element {
    Free_Element* next;
  };

  // The next unused element of the newest block, chaining a new block when
  // it is full.
  void* Allocate_From_Block();
  void Keep_Waiting(void* element) {
    if (waiting_.empty()) Note_Waiting();
    waiting_.push_back(element);
  }
  // Lists the pool among those with elements waiting.
  void Note_Waiting();
  // Frees the waiting elements, the highest address first.
  void Free_Waiting();
  void Add_Block(std::size_t size);
  std::byte* Element_In_Newest_Block(std::size_t index) const;

  std::size_t element_size_;    // bytes per element, a multiple of the pointer size
  std::size_t block_size_ = 0;  // bytes in the newest block, link included
  std::size_t block_capacity_ = 0;  // elements that fit in the newest block
  std::size_t block_used_ = 0;      // elements of the newest block handed out so far
  Block* newest_block_ = nullptr;   // head of the block chain (newest first)
  Free_Element* free_list_ = nullptr;  // last returned element first
  bool released_ = false;              // set once Release has freed the blocks
  std::vector<void*> waiting_;         // freed inside an Ordered_Frees scope

  static inline int ordered_frees_depth_ = 0;  // open Ordered_Frees scopes
};

// Buffers of up to Qv_Pooled_Buffer_Limit bytes come from pools of five
// sizes (16, 32, 64, 128 and 256 bytes; a buffer takes the smallest that
// holds it), larger ones from the general allocator. A buffer goes back
// with the size it was asked for; a null one is ignored. The small arrays
// that objects make and free with their records then lie beside them, cost
// no more than a record, and take part in ordered frees.
inline constexpr std::size_t Qv_Pooled_Buffer_Limit = 256;
void* Qv_Allocate_Buffer(std::size_t bytes);
void Qv_Free_Buffer(void* buffer, std::size_t bytes);
