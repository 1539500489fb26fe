// Qv_Pointer_List: a singly linked list of untyped pointers with a count,
// for the children of a drawonable and the queue of window notifications.
// The list owns its nodes, never the items they point to.
#pragma once

class Qv_Pointer_List {
 public:
  struct Node {
    void* item = nullptr;  // the pointer held, not owned
    Node* next = nullptr;  // toward the tail; null at the tail
  };

  Qv_Pointer_List() = default;
  Qv_Pointer_List(const Qv_Pointer_List&) = delete;
  Qv_Pointer_List& operator=(const Qv_Pointer_List&) = delete;
  ~Qv_Pointer_List() { Clear(); }

  Node* Head() const { return head_; }
  int Count() const { return count_; }
  bool Is_Empty() const { return head_ == nullptr; }

  // Adds the item at the tail and returns its node.
  Node* Append(void* item);
  // Adds the item before the node (at the tail when the node is null).
  Node* Insert_Before(Node* node, void* item);
  // Unlinks and frees the node; its predecessor is found by a walk from the
  // head. Nothing for a node that is not in the list.
  void Remove(Node* node);
  // The first node holding the item, or null.
  Node* Find(const void* item) const;
  // The tail node, or null when the list is empty.
  Node* Last() const;
  // Frees every node.
  void Clear();

 private:
  Node* head_ = nullptr;
  int count_ = 0;
};
