// Qv_Priority_List: the sorted list of interactors that may receive a
// window's input (held in the window's ~INTER_LIST~ slot) or the input of
// every window (Qv_Multi_Owner_Inter_List), and the cursors through which the
// input dispatch walks two such lists merged in priority order.
//
// Items are sorted, first to last, by main priority descending, then second,
// then third; a new item goes ahead of the items whose three keys all equal
// its own. A list is not reference-counted data: its holder and every running
// walk each own one use, and the last use freed frees it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "values_objects/objects/object.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"

class Qv_Priority_List_Cursor;

class Qv_Priority_List {
 public:
  struct Item {
    Qv_Object object;       // the registered interactor (a counted reference)
    float main = 0;         // the interactor's PRIORITY
    int32_t second = 0;     // the owner's ~OWNER_DEPTH~
    int32_t third = 0;      // the owner's ~RANK~
    Item* next = nullptr;
    Item* previous = nullptr;
  };

  // A new empty list with use count 1.
  static Qv_Priority_List* Create();

  // Raises the use count.
  void Add_Use() { ++use_count_; }
  // Lowers the use count and frees the list at 0.
  void Release_Use();
  int Use_Count() const { return use_count_; }

  void Add(const Qv_Object& object, float main, int32_t second, int32_t third);
  // Searches from the current item (not the first) to the end; a hit becomes
  // current, otherwise the current item is kept.
  bool Member(const Qv_Object& object);
  // Searches the whole list and deletes the object's item; absent objects
  // are ignored.
  void Remove(const Qv_Object& object);
  // Unlinks and frees the current item; its previous item becomes current.
  // Without a current item the program stops.
  void Delete();
  // Re-sorts the object's item under a new main priority; an object not on
  // the list stops through the object-error path.
  void Change_Main_Priority(const Qv_Object& object, float main);
  void Change_Second_Third_Priority(const Qv_Object& object, int32_t second, int32_t third);
  void Make_Empty();
  // Starts the list's own walk at the first item (the current item too).
  void Start();
  // The merge step on this list's own walk and the other's (which may be
  // null): yields the item of higher keys, this list's on a tie.
  bool Next_Of_Two(Qv_Priority_List* other, Qv_Object& object, float& main);
  // "PRIORITY_LIST(" count ") [" then "(main,second,third)" object " " for
  // each item, then "]".
  void Print(std::ostream& stream) const;

  int Count() const { return count_; }
  const Item* First() const { return first_; }

  // The value that holds the list in a slot, and back (null for any value
  // that holds no list).
  Qv_Value As_Value();
  static Qv_Priority_List* From_Value(const Qv_Value& value);
  static Qv_ID_Tag Type_ID();

 private:
  friend class Qv_Priority_List_Cursor;

  Qv_Priority_List() = default;
  ~Qv_Priority_List();

  Item* Find_From_First(const Qv_Object& object) const;
  void Link_In_Order(Item* item);
  // Unlinks the item after moving every cursor that rests on it to its next.
  void Unlink(Item* item);
  void Free_All();
  [[noreturn]] void Not_On_List(const char* operation, const Qv_Object& object) const;

  int count_ = 0;
  Item* current_ = nullptr;
  Item* first_ = nullptr;
  Item* last_ = nullptr;
  int use_count_ = 1;
  std::vector<Qv_Priority_List_Cursor*> cursors_;  // walks resting on this list
  Qv_Priority_List_Cursor* own_walk_ = nullptr;   // the walk of Start and Next_Of_Two
};

// A walk over one list that holds a use of it. The item it rests on is the
// next to be yielded; removing or re-sorting any other item never moves it,
// and unlinking the item it rests on moves it to that item's next first.
class Qv_Priority_List_Cursor {
 public:
  // A null list gives an exhausted cursor.
  explicit Qv_Priority_List_Cursor(Qv_Priority_List* list);
  Qv_Priority_List_Cursor(const Qv_Priority_List_Cursor&) = delete;
  Qv_Priority_List_Cursor& operator=(const Qv_Priority_List_Cursor&) = delete;
  ~Qv_Priority_List_Cursor();

  void Start();
  const Qv_Priority_List::Item* Peek() const { return item_; }
  void Advance();

  // The merge step: from the global walk and the window walk (null allowed)
  // yields the item of higher keys (the global one on a tie) and advances
  // its walk.
  static bool Next_Of_Two(Qv_Priority_List_Cursor& global, Qv_Priority_List_Cursor* window,
                          Qv_Object& object, float& main);

 private:
  friend class Qv_Priority_List;

  Qv_Priority_List* list_;
  Qv_Priority_List::Item* item_ = nullptr;
};

std::ostream& operator<<(std::ostream& stream, const Qv_Priority_List& list);
