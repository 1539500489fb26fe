// The mechanics shared by value lists and point lists: the doubly linked
// chain of nodes that their counted data holds, and the handle base that keeps
// a current node and makes the data unique before a change.
#pragma once

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

// The nodes of one list's data. Node has the links `previous` and `next`; the
// chain owns its nodes and frees them when it is destroyed.
template <typename Node>
class Qv_Node_Chain {
 public:
  Qv_Node_Chain() = default;
  Qv_Node_Chain(const Qv_Node_Chain&) = delete;
  Qv_Node_Chain& operator=(const Qv_Node_Chain&) = delete;
  ~Qv_Node_Chain() {
    Node* node = head_;
    head_ = tail_ = nullptr;
    length_ = 0;
    while (node != nullptr) {
      Node* next = node->next;
      delete node;
      node = next;
    }
  }

  int Length() const { return length_; }
  Node* Head() const { return head_; }
  Node* Tail() const { return tail_; }

  // Node n counted from the head (0-based); n must lie below the length.
  Node* Node_At(int n) const {
    Node* node = head_;
    for (int i = 0; i < n; ++i) node = node->next;
    return node;
  }

  // The number of nodes before the node.
  static int Position_Of(const Node* node) {
    int position = 0;
    for (node = node->previous; node != nullptr; node = node->previous) ++position;
    return position;
  }

  // Links the node in before the position, or at the tail when it is null.
  Node* Link_Before(Node* position, Node* node) {
    node->next = position;
    node->previous = position != nullptr ? position->previous : tail_;
    (node->previous != nullptr ? node->previous->next : head_) = node;
    (position != nullptr ? position->previous : tail_) = node;
    ++length_;
    return node;
  }

  // Unlinks the node, then frees it.
  void Remove(Node* node) {
    (node->previous != nullptr ? node->previous->next : head_) = node->next;
    (node->next != nullptr ? node->next->previous : tail_) = node->previous;
    --length_;
    delete node;
  }

 private:
  int length_ = 0;         // number of nodes
  Node* head_ = nullptr;   // first node, or null when empty
  Node* tail_ = nullptr;   // last node, or null when empty
};

// A handle on list data with its own current node. Data_Type is a Qv_Wrapper
// and a Qv_Node_Chain of Data_Type::Node, with a default constructor that makes an
// empty list. A handle without data is an empty list. Two handles that share
// data move independently.
template <typename Data_Type>
class Qv_List_Handle : public Qv_Handle {
 public:
  using Node = typename Data_Type::Node;

  Data_Type* List_Data() const { return static_cast<Data_Type*>(Data()); }

  int Length() const { return List_Data() != nullptr ? List_Data()->Length() : 0; }
  bool Is_Empty() const { return Length() == 0; }

  // Move_Next from no node gives the head and Move_Prev from no node the tail;
  // moving past either end leaves no node current.
  void Move_First() { current_ = List_Data() != nullptr ? List_Data()->Head() : nullptr; }
  void Move_Last() { current_ = List_Data() != nullptr ? List_Data()->Tail() : nullptr; }
  void Move_Next() {
    if (current_ != nullptr) {
      current_ = current_->next;
    } else {
      Move_First();
    }
  }
  void Move_Prev() {
    if (current_ != nullptr) {
      current_ = current_->previous;
    } else {
      Move_Last();
    }
  }
  bool No_Current_Item() const { return current_ == nullptr; }

 protected:
  constexpr Qv_List_Handle() = default;
  // Shares the data and copies the current node.
  Qv_List_Handle(const Qv_List_Handle& other) : Qv_Handle(), current_(other.current_) {
    Qv_Handle_Copy(*this, other);
  }
  // Releases the data; data whose count is already 0 stops the program.
  ~Qv_List_Handle() {
    const Qv_Wrapper* data = Data();
    if (data != nullptr && data->Reference_Count() <= 0) Qv_Fatal_Error();
    Qv_Handle_Release(*this);
    current_ = nullptr;
  }

  // Takes the other's data and current node before releasing the old data.
  void Assign(const Qv_List_Handle& other) {
    Node* const current = other.current_;
    Qv_Handle_Assign(*this, other);
    current_ = current;
  }

  // Shares the given data (or none), with no node current.
  void Share(Qv_Wrapper* data) {
    if (data != nullptr) data->Add_Reference();
    Qv_Handle_Adopt(*this, data);
    current_ = nullptr;
  }

  // Releases the data: the list is empty with no node current.
  void Release_Data() {
    Qv_Handle_Release(*this);
    current_ = nullptr;
  }

  // Makes the data ready for a change: creates empty data when there is none;
  // when unique is set and the data is shared, takes a private copy and puts
  // the current node on the copy's node at the same position.
  Data_Type& Prepare_Change(bool unique) {
    Data_Type* data = List_Data();
    if (data == nullptr) {
      data = new Data_Type;
      Qv_Handle_Adopt(*this, data);
      return *data;
    }
    if (!unique || data->Reference_Count() <= 1) return *data;
    const int position = current_ != nullptr ? Data_Type::Position_Of(current_) : 0;
    auto* copy = static_cast<Data_Type*>(data->Make_Unique());
    // Make_Unique has already given up this handle's reference to the old data.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, copy);
    if (current_ != nullptr) current_ = copy->Node_At(position);
    return *copy;
  }

  Node* current_ = nullptr;  // a node of this handle's data, or null
};
