/*
 * Keeps a doubly linked list sorted by three keys and lets several walks cross it while items are
 * added, moved or removed. Each cursor registers itself with its list, and unlinking or freeing
 * items first corrects the cursors that rest on them, so a walk never holds a freed item.
 * Re-sorting is unlinking, changing keys and linking again with the same item. Cursors other than
 * the list's own also hold a use, which keeps the list alive until the last of them ends.
 */
#include "interactors/dispatch/priority_list.h"

#include <algorithm>
#include <iostream>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"

namespace {

// Prints list values; any other value given to it is a misuse.
class Priority_List_Type_Handler : public Qv_Type_Handler {
 public:
  void Print(std::ostream& stream, const Qv_Value& value) const override;
};

// Taken on first use, which the interactor layer's ordered registration makes.
Qv_ID_Tag Priority_List_Type_ID() {
  // The handler is registered by address, so it must be static.
  static Priority_List_Type_Handler handler;
  static const Qv_ID_Tag id =
      Qv_Get_Unique_ID_Tag_And_Handler("Qv_Qv_Priority_List", &handler, Qv_ENUM_CLASS);
  return id;
}

void Priority_List_Type_Handler::Print(std::ostream& stream, const Qv_Value& value) const {
  // A zero value passes as a null list; any other foreign type stops before the unchecked cast
  // below.
  if (value.Type() != Qv_ZERO_ID && value.Type() != Priority_List_Type_ID()) {
    std::cerr << "** Tried to set a Qv_Qv_Priority_List pointer wrapper with a non "
                 "Qv_Qv_Priority_List wrapper: "
              << value << std::endl;
    Qv_Fatal_Error();
  }
  const auto* list = static_cast<const Qv_Priority_List*>(static_cast<void*>(value));
  if (list == nullptr) {
    stream << "(Qv_Priority_List)NULL";
  } else {
    list->Print(stream);
  }
}

// Whether an item of keys (main, second, third) goes ahead of q.
bool Goes_Before(const Qv_Priority_List::Item& q, float main, int32_t second, int32_t third) {
  // The last comparison accepts equality, which puts the newest of equal items first. Adding
  // (5,2,0) to (5,2,1) (5,1,3) passes the first item, since 1 <= 0 fails, and stops at the second,
  // since 1 < 2.
  if (q.main != main) return q.main < main;
  if (q.second != second) return q.second < second;
  return q.third <= third;
}

// Whether b outranks a strictly (a wins a complete tie).
bool Outranks(const Qv_Priority_List::Item& b, const Qv_Priority_List::Item& a) {
  if (b.main != a.main) return b.main > a.main;
  if (b.second != a.second) return b.second > a.second;
  return b.third > a.third;
}

}  // namespace

Qv_ID_Tag Qv_Priority_List::Type_ID() { return Priority_List_Type_ID(); }

Qv_Priority_List* Qv_Priority_List::Create() { return new Qv_Priority_List(); }

Qv_Priority_List::~Qv_Priority_List() {
  // The walk goes first, while the list is still whole: its destructor edits cursors_ and compares
  // itself with own_walk_. That match keeps it from releasing a use and deleting the list a second
  // time.
  delete own_walk_;
  Free_All();
}

void Qv_Priority_List::Release_Use() {
  // The list's own walk holds no use, so it never keeps the list alive.
  if (--use_count_ <= 0) delete this;
}

void Qv_Priority_List::Link_In_Order(Item* item) {
  Item* q = first_;
  while (q != nullptr && !Goes_Before(*q, item->main, item->second, item->third)) q = q->next;
  item->next = q;
  // Without a q the item goes to the end; in an empty list last_ is null too, so the item becomes
  // both first and last.
  item->previous = q != nullptr ? q->previous : last_;
  if (item->previous != nullptr) {
    item->previous->next = item;
  } else {
    first_ = item;
  }
  if (q != nullptr) {
    q->previous = item;
  } else {
    last_ = item;
  }
}

void Qv_Priority_List::Unlink(Item* item) {
  // Must run while item->next is still set. A walk resting on B in A B C goes on at C when B is
  // taken out. The item stays allocated and count_ unchanged, as re-sorting needs.
  for (Qv_Priority_List_Cursor* cursor : cursors_) {
    if (cursor->item_ == item) cursor->item_ = item->next;
  }
  if (item->previous != nullptr) {
    item->previous->next = item->next;
  } else {
    first_ = item->next;
  }
  if (item->next != nullptr) {
    item->next->previous = item->previous;
  } else {
    last_ = item->previous;
  }
  item->next = item->previous = nullptr;
}

void Qv_Priority_List::Add(const Qv_Object& object, float main, int32_t second, int32_t third) {
  Link_In_Order(new Item{object, main, second, third});
  ++count_;
}

bool Qv_Priority_List::Member(const Qv_Object& object) {
  for (Item* item = current_; item != nullptr; item = item->next) {
    if (item->object == object) {
      current_ = item;
      return true;
    }
  }
  return false;
}

void Qv_Priority_List::Remove(const Qv_Object& object) {
  // Member searches from the current item, so the search is set back to the first. Only the first
  // item found for the object is deleted.
  current_ = first_;
  if (Member(object)) Delete();
}

void Qv_Priority_List::Delete() {
  if (current_ == nullptr) Qv_Fatal_Error("Call to Delete on priority list but no current item");
  Item* item = current_;
  // Deleting the first item leaves no current item, so another Delete straight after it stops the
  // program.
  current_ = item->previous;
  Unlink(item);
  delete item;
  --count_;
}

Qv_Priority_List::Item* Qv_Priority_List::Find_From_First(const Qv_Object& object) const {
  Item* item = first_;
  while (item != nullptr && item->object != object) item = item->next;
  return item;
}

void Qv_Priority_List::Not_On_List(const char* operation, const Qv_Object& object) const {
  std::cerr << "** Quarvel_Error: " << operation << " for " << object << " but not on list ";
  Print(std::cerr);
  std::cerr << std::endl;
  Qv_Abort_On_Object(object, 0);
}

// A walk resting on the item moves to its next before the item is linked again. With A at 5 and B
// at 3, lowering A to 1 makes that walk yield B and then A.
void Qv_Priority_List::Change_Main_Priority(const Qv_Object& object, float main) {
  Item* item = Find_From_First(object);
  if (item == nullptr) Not_On_List("Change_Main_Priority", object);
  if (current_ == item) current_ = item->previous;
  Unlink(item);
  item->main = main;
  Link_In_Order(item);
}

void Qv_Priority_List::Change_Second_Third_Priority(const Qv_Object& object, int32_t second,
                                                    int32_t third) {
  Item* item = Find_From_First(object);
  if (item == nullptr) Not_On_List("Change_Second_Third_Priority", object);
  if (current_ == item) current_ = item->previous;
  Unlink(item);
  // Keys change only while the item is unlinked, so the linked items stay sorted.
  item->second = second;
  item->third = third;
  Link_In_Order(item);
}

void Qv_Priority_List::Free_All() {
  // The cursors become exhausted but stay registered, so they can be started again on a refilled
  // list.
  for (Qv_Priority_List_Cursor* cursor : cursors_) cursor->item_ = nullptr;
  Item* item = first_;
  while (item != nullptr) {
    Item* next = item->next;
    delete item;
    item = next;
  }
  first_ = last_ = current_ = nullptr;
  count_ = 0;
}

void Qv_Priority_List::Make_Empty() { Free_All(); }

void Qv_Priority_List::Start() {
  current_ = first_;
  if (own_walk_ == nullptr) {
    // The walk is made once and kept until the list dies; later calls only rewind it. Its
    // constructor adds a use.
    own_walk_ = new Qv_Priority_List_Cursor(this);
    // The list's own walk must not keep it alive: give its use back at once,
    // without the release that could delete the list under this call.
    --use_count_;
  }
  own_walk_->Start();
}

bool Qv_Priority_List::Next_Of_Two(Qv_Priority_List* other, Qv_Object& object, float& main) {
  // Both lists need Start before a merge: without it this list ends the merge at once, and the
  // other contributes nothing.
  if (own_walk_ == nullptr) return false;
  Qv_Priority_List_Cursor* other_walk = other != nullptr ? other->own_walk_ : nullptr;
  return Qv_Priority_List_Cursor::Next_Of_Two(*own_walk_, other_walk, object, main);
}

void Qv_Priority_List::Print(std::ostream& stream) const {
  stream << "PRIORITY_LIST(" << count_ << ") [";
  for (const Item* item = first_; item != nullptr; item = item->next) {
    stream << "(" << item->main << "," << item->second << "," << item->third << ")" << item->object
           << " ";
  }
  stream << "]";
}

// The value carries the bare pointer and adds no use; whoever stores it must account for one.
Qv_Value Qv_Priority_List::As_Value() { return Qv_Value::Of_Pointer(Priority_List_Type_ID(), this); }

Qv_Priority_List* Qv_Priority_List::From_Value(const Qv_Value& value) {
  if (value.Type() != Priority_List_Type_ID()) return nullptr;
  return static_cast<Qv_Priority_List*>(static_cast<void*>(value));
}

std::ostream& operator<<(std::ostream& stream, const Qv_Priority_List& list) {
  list.Print(stream);
  return stream;
}

// A new cursor rests on no item until Start is called.
Qv_Priority_List_Cursor::Qv_Priority_List_Cursor(Qv_Priority_List* list) : list_(list) {
  if (list_ == nullptr) return;
  list_->Add_Use();
  list_->cursors_.push_back(this);
}

Qv_Priority_List_Cursor::~Qv_Priority_List_Cursor() {
  if (list_ == nullptr) return;
  auto& cursors = list_->cursors_;
  // Unregistering comes before the release, which may delete the list and cursors_ with it.
  cursors.erase(std::remove(cursors.begin(), cursors.end(), this), cursors.end());
  // The list's own walk is deleted by the list itself and holds no use.
  if (list_->own_walk_ != this) list_->Release_Use();
}

void Qv_Priority_List_Cursor::Start() { item_ = list_ != nullptr ? list_->first_ : nullptr; }

void Qv_Priority_List_Cursor::Advance() {
  if (item_ != nullptr) item_ = item_->next;
}

bool Qv_Priority_List_Cursor::Next_Of_Two(Qv_Priority_List_Cursor& global,
                                          Qv_Priority_List_Cursor* window, Qv_Object& object,
                                          float& main) {
  const Qv_Priority_List::Item* a = global.item_;
  const Qv_Priority_List::Item* b = window != nullptr ? window->item_ : nullptr;
  if (a == nullptr && b == nullptr) return false;
  Qv_Priority_List_Cursor* taken = &global;
  // With equal second and third keys, global mains 5, 2 and window mains 5, 3 come out as global
  // 5, window 5, window 3, global 2. The window walk is chosen only when it has an item, so it is
  // not null here.
  if (a == nullptr || (b != nullptr && Outranks(*b, *a))) taken = window;
  object = taken->item_->object;
  main = taken->item_->main;
  // The walk has moved on before the caller uses the object, so an interactor that removes itself
  // does not disturb it.
  taken->Advance();
  return true;
}
