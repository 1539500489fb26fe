// Qv_Value_List: the toolkit's list of values, a reference-counted,
// copy-on-write, doubly linked list whose handle carries its own current
// position. Lists live in slots, travel as values (type id 0xA002), compare
// by content and print as "LIST(<length>) [<items>]".
#pragma once

#include <iosfwd>
#include <type_traits>

#include "values_objects/lists/linked_list.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

class Qv_String;

struct Qv_Value_List_Node {
  Qv_Value value;                          // owns its counted payload as any value does
  Qv_Value_List_Node* previous = nullptr;  // toward the head; null at the head
  Qv_Value_List_Node* next = nullptr;      // toward the tail; null at the tail
};

// The shared data of a list (type id 0xA002).
class Qv_Value_List_Data : public Qv_Wrapper, public Qv_Node_Chain<Qv_Value_List_Node> {
 public:
  using Node = Qv_Value_List_Node;

  Qv_Value_List_Data() = default;

  // Links a new node holding the value before the given node (at the tail
  // when it is null) and returns it.
  Node* Insert_Before(Node* position, const Qv_Value& value) {
    return Link_Before(position, new Node{value});
  }

  Qv_ID_Tag Type_ID() const override { return Qv_VALUE_LIST_ID; }
  // "LIST(<length>) [" the items separated by one blank "]". A list met again
  // while it is being printed (it contains itself) prints as
  // "LIST(<length>) [...]".
  void Print(std::ostream& stream) const override;
  // List data of the same length whose items are pairwise equal, in order,
  // with this list's item as the left operand. Identical data are equal, and
  // a pair of lists met again while it is being compared counts as equal, so
  // lists that contain themselves compare without end.
  bool Equals(const Qv_Wrapper& other) const override;

 protected:
  // Copies every item (raising counts), in order.
  Qv_Wrapper* Copy() const override;
};

// Inline numbers that a list stores with their own type ids (bool 4, char 7,
// long 3, float 5, double 0x8006) instead of converting them to an int.
template <typename T>
concept Qv_List_Number = std::is_same_v<T, bool> || std::is_same_v<T, char> ||
                         std::is_same_v<T, long> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double>;

// A handle on list data with its own current item (see Qv_List_Handle for
// moving); operations that add create the data on first use. Every
// changing operation takes a unique flag: when it is set and the data is
// shared, the handle first takes a private copy (keeping its current item at
// the same position) and changes that; when it is clear, the change is made
// in place and seen by every holder of the data.
class Qv_Value_List : public Qv_List_Handle<Qv_Value_List_Data> {
 public:
  constexpr Qv_Value_List() = default;
  // Shares the data and copies the current item.
  Qv_Value_List(const Qv_Value_List& other);
  // A null payload gives an empty list; a value of another type stops the
  // program. No item is current.
  Qv_Value_List(const Qv_Value& value);

  // Takes the other's data and current item before releasing the old data.
  Qv_Value_List& operator=(const Qv_Value_List& other);
  // The checks of construction from a value; no item is current.
  Qv_Value_List& operator=(const Qv_Value& value);

  // A value sharing the data (id 0xA000 for a list without data).
  operator Qv_Value() const { return Qv_Value(Qv_Handle_Add_Ref(*this)); }

  static bool Is_List(const Qv_Wrapper* wrapper);
  static bool Is_List(const Qv_Value& value);
  static constexpr Qv_ID_Tag List_Type_ID() { return Qv_VALUE_LIST_ID; }

  // Node n (0-based) becomes current; a negative n gives the head. Without
  // data, or with n not below the length, the program stops.
  void Move_Nth(int n);

  // The current item's value; the program stops when no item is current.
  const Qv_Value& Get() const;
  Qv_ID_Tag Get_Type() const;
  // The value of node n (0-based), with the checks of Move_Nth; the current
  // item does not move.
  const Qv_Value& Get_Nth(int n) const;

  // Searches from the current item toward the tail for the first item equal
  // to the argument (the item on the left of ==). A hit becomes current and
  // gives true; otherwise the current item stays and the answer is false.
  // With no current item nothing is searched. The wrapper form takes over the
  // reference passed in.
  bool Find(Qv_Wrapper* wrapper);
  bool Find(int number);
  bool Find(const Qv_Value& value);
  template <Qv_List_Number T>
  bool Find(T item) {
    return Find(Qv_Value(item));
  }

  // Adds the item at the tail (at_end) or at the head. A wrapper is taken
  // over with the caller's reference; a text becomes new string data.
  void Add(const Qv_Value& item, bool at_end = true, bool unique = true);
  void Add(Qv_Wrapper* item, bool at_end = true, bool unique = true);
  void Add(void* item, bool at_end = true, bool unique = true);
  void Add(int item, bool at_end = true, bool unique = true);
  void Add(const char* item, bool at_end = true, bool unique = true);
  void Add(const Qv_String& item, bool at_end = true, bool unique = true);
  template <Qv_List_Number T>
  void Add(T item, bool at_end = true, bool unique = true) {
    Add(Qv_Value(item), at_end, unique);
  }

  // With a current item, inserts after it (after) or before it; with none, at
  // the head (after) or at the tail. The current item does not move.
  void Insert(const Qv_Value& item, bool after = true, bool unique = true);
  void Insert(Qv_Wrapper* item, bool after = true, bool unique = true);
  void Insert(void* item, bool after = true, bool unique = true);
  void Insert(int item, bool after = true, bool unique = true);
  template <Qv_List_Number T>
  void Insert(T item, bool after = true, bool unique = true) {
    Insert(Qv_Value(item), after, unique);
  }

  // Replaces the current item's value; the program stops when no item is
  // current.
  void Set(const Qv_Value& item, bool unique = true);
  void Set(Qv_Wrapper* item, bool unique = true);
  void Set(void* item, bool unique = true);

  // Removes the current item; the previous item becomes current (none when
  // the head was removed). The program stops when no item is current.
  void Delete(bool unique = true);

  // Releases the data: this list is empty with no current item, while other
  // holders keep the data.
  void Make_Empty();

  // Adds every item the other list holds when the call starts, in order, at
  // the tail; also when the other list shares this list's data.
  void Add_All(const Qv_Value_List& other, bool unique = true);

 private:
  Qv_Value_List_Node* Checked_Node_At(int n, const char* operation) const;
  Qv_Value_List_Node& Current_Or_Stop(const char* message) const;
  void Insert_Value(const Qv_Value& item, bool after, bool unique);
};

// "(Qv_Value_List)NULL" for a list without data, otherwise the data's print.
std::ostream& operator<<(std::ostream& stream, const Qv_Value_List& list);

// The empty list, meaning an absent list.
extern const Qv_Value_List Qv_No_Value_List;
