// The singly linked pointer list.
#include "windows_layer/drawonable/pointer_list.h"

// Keeps the links and the count in step by walking to the pointer that leads to a node, so the
// head needs no special case. Appending walks the whole list, as there is no tail pointer.
Qv_Pointer_List::Node* Qv_Pointer_List::Append(void* item) { return Insert_Before(nullptr, item); }

Qv_Pointer_List::Node* Qv_Pointer_List::Insert_Before(Node* node, void* item) {
  Node** link = &head_;
  while (*link != nullptr && *link != node) link = &(*link)->next;
  *link = new Node{item, *link};
  ++count_;
  return *link;
}

void Qv_Pointer_List::Remove(Node* node) {
  for (Node** link = &head_; *link != nullptr; link = &(*link)->next) {
    if (*link == node) {
      *link = node->next;
      // Freed only after the link has been moved past it.
      delete node;
      --count_;
      return;
    }
  }
}

Qv_Pointer_List::Node* Qv_Pointer_List::Find(const void* item) const {
  for (Node* node = head_; node != nullptr; node = node->next) {
    if (node->item == item) return node;
  }
  return nullptr;
}

Qv_Pointer_List::Node* Qv_Pointer_List::Last() const {
  Node* node = head_;
  while (node != nullptr && node->next != nullptr) node = node->next;
  return node;
}

void Qv_Pointer_List::Clear() {
  while (Node* node = head_) {
    // The head moves on first, because the node's next pointer is gone once it is deleted.
    head_ = node->next;
    delete node;
  }
  count_ = 0;
}
