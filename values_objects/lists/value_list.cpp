/*
 * Prints, compares and copies shared list data, and reads, searches and changes it through handles
 * that each stand on a current node. Changing operations call Prepare_Change and then work on the
 * data it returns, so node pointers they need are read after that call. Operations that need an
 * existing node get it from Checked_Node_At or Current_Or_Stop, which stop the program instead of
 * returning null. Printing and comparing recurse through the items, and two program-wide stacks of
 * lists in progress end the recursion for lists that contain themselves.
 */
#include "values_objects/lists/value_list.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/type_names.h"

namespace {

// Kept only for the side effect of its initializer, which registers the type name during static
// initialization.
[[maybe_unused]] const Qv_ID_Tag list_type_id =
    Qv_Register_Fixed_ID_Tag("Qv_Value_List", Qv_VALUE_LIST_ID);

// Lists whose print is under way, innermost last.
std::vector<const Qv_Value_List_Data*>& Lists_Being_Printed() {
  // Built on first use, so a list printed from another file's static initializer finds it ready.
  static std::vector<const Qv_Value_List_Data*> lists;
  return lists;
}

// Pairs of lists whose comparison is under way (left operand first).
using List_Pair = std::pair<const Qv_Value_List_Data*, const Qv_Value_List_Data*>;
std::vector<List_Pair>& Lists_Being_Compared() {
  static std::vector<List_Pair> pairs;
  return pairs;
}

// Pushes an entry for the lifetime of the guard.
template <typename Entry>
class Scoped_Entry {
 public:
  // The destructor drops whatever entry is last, so guards on one vector must end in the reverse
  // order of their creation. Early returns in the scope stay balanced too.
  Scoped_Entry(std::vector<Entry>& entries, Entry entry) : entries_(entries) {
    entries_.push_back(entry);
  }
  // A copy would pop a second entry for a single push.
  Scoped_Entry(const Scoped_Entry&) = delete;
  Scoped_Entry& operator=(const Scoped_Entry&) = delete;
  ~Scoped_Entry() { entries_.pop_back(); }

 private:
  std::vector<Entry>& entries_;
};

}  // namespace

constinit const Qv_Value_List Qv_No_Value_List;

// List data ------------------------------------------------------------------

Qv_Wrapper* Qv_Value_List_Data::Copy() const {
  // Inserting before null appends, which keeps the order. The copy is one level deep: a nested
  // list is shared by both lists.
  auto* copy = new Qv_Value_List_Data;
  for (const Node* node = Head(); node != nullptr; node = node->next) {
    copy->Insert_Before(nullptr, node->value);
  }
  return copy;
}

void Qv_Value_List_Data::Print(std::ostream& stream) const {
  // Written before the scan, so a repeated list still shows its length: a list whose one item is
  // itself prints as "LIST(1) [LIST(1) [...]]".
  stream << "LIST(" << Length() << ") [";
  std::vector<const Qv_Value_List_Data*>& printing = Lists_Being_Printed();
  for (const Qv_Value_List_Data* list : printing) {
    if (list == this) {
      stream << "...]";
      return;
    }
  }
  // Pushed only after the scan, or the list would find itself there and never print its items.
  Scoped_Entry guard(printing, this);
  for (const Node* node = Head(); node != nullptr; node = node->next) {
    if (node != Head()) stream << ' ';
    stream << node->value;
  }
  stream << "]";
}

bool Qv_Value_List_Data::Equals(const Qv_Wrapper& other) const {
  if (&other == this) return true;
  if (other.Type_ID() != Qv_VALUE_LIST_ID) return false;
  const auto& list = static_cast<const Qv_Value_List_Data&>(other);
  // Equal lengths also let the loop below test only `mine` for null while it advances both nodes.
  if (list.Length() != Length()) return false;
  const List_Pair pair{this, &list};
  std::vector<List_Pair>& comparing = Lists_Being_Compared();
  for (const List_Pair& under_way : comparing) {
    // Assuming equality here is sound because the outer comparison of the pair is still running
    // and reports a difference found elsewhere. For a = [a] and b = [b], the items lead back to
    // the pair (a, b), which ends the recursion with true.
    if (under_way == pair) return true;
  }
  Scoped_Entry guard(comparing, pair);
  for (const Node *mine = Head(), *theirs = list.Head(); mine != nullptr;
       mine = mine->next, theirs = theirs->next) {
    if (!(mine->value == theirs->value)) return false;
  }
  return true;
}

// Handle: construction and tests ---------------------------------------------

Qv_Value_List::Qv_Value_List(const Qv_Value_List& other) : Qv_List_Handle(other) {}

Qv_Value_List::Qv_Value_List(const Qv_Value& value) { *this = value; }

Qv_Value_List& Qv_Value_List::operator=(const Qv_Value_List& other) {
  Assign(other);
  return *this;
}

Qv_Value_List& Qv_Value_List::operator=(const Qv_Value& value) {
  // The type matters only for a nonzero payload; a zero payload of whatever type empties the list.
  if (value.Payload() != 0 && value.Type() != Qv_VALUE_LIST_ID) {
    std::cerr << "** Quarvel_Error: "
              << "Tried to set a Qv_Value_List with a non list value = " << value << std::endl;
    Qv_Fatal_Error();
  }
  Share(value.Payload() != 0 ? value.Counted_Data() : nullptr);
  return *this;
}

bool Qv_Value_List::Is_List(const Qv_Wrapper* wrapper) {
  return wrapper != nullptr && wrapper->Type_ID() == Qv_VALUE_LIST_ID;
}

bool Qv_Value_List::Is_List(const Qv_Value& value) {
  // A list-typed value without data does not count as a list, so true means that there is data to
  // use.
  return value.Payload() != 0 && value.Type() == Qv_VALUE_LIST_ID;
}

// Handle: moving and reading -------------------------------------------------

Qv_Value_List_Node* Qv_Value_List::Checked_Node_At(int n, const char* operation) const {
  const Qv_Value_List_Data* data = List_Data();
  if (data == nullptr) Qv_Fatal_Error(std::string("Value list is empty in ") + operation);
  // Empty data has no head to give, whatever n is.
  if (n >= data->Length() || data->Length() == 0) {
    std::cerr << "** Quarvel_Error: "
              << "Value list is too short, len = " << data->Length() << " but requested " << n
              << std::endl;
    Qv_Fatal_Error();
  }
  return data->Node_At(n);
}

void Qv_Value_List::Move_Nth(int n) { current_ = Checked_Node_At(n, "Move_Nth"); }

Qv_Value_List_Node& Qv_Value_List::Current_Or_Stop(const char* message) const {
  if (current_ == nullptr) Qv_Fatal_Error(message);
  return *current_;
}

const Qv_Value& Qv_Value_List::Get() const {
  return Current_Or_Stop("** Qv_Value_List::Get: no item is current\n").value;
}

Qv_ID_Tag Qv_Value_List::Get_Type() const {
  return Current_Or_Stop("** Qv_Value_List::Get_Type: no item is current\n").value.Type();
}

const Qv_Value& Qv_Value_List::Get_Nth(int n) const {
  return Checked_Node_At(n, "Get_Nth")->value;
}

bool Qv_Value_List::Find(Qv_Wrapper* wrapper) {
  bool found = false;
  for (Qv_Value_List_Node* node = current_; node != nullptr && !found; node = node->next) {
    // The hit ends the loop through `found` rather than a return, so that the release below runs
    // on both outcomes. It must come after the search, since the caller's reference may be the
    // last one keeping the wrapper alive for the comparisons.
    if (node->value == static_cast<const Qv_Wrapper*>(wrapper)) {
      current_ = node;
      found = true;
    }
  }
  if (wrapper != nullptr) wrapper->Release_Reference();
  return found;
}

bool Qv_Value_List::Find(int number) {
  // The current item is tested too, so repeating a search after a hit finds the same item again;
  // move on by one node first to get the next match.
  for (Qv_Value_List_Node* node = current_; node != nullptr; node = node->next) {
    if (node->value == number) {
      current_ = node;
      return true;
    }
  }
  return false;
}

bool Qv_Value_List::Find(const Qv_Value& value) {
  for (Qv_Value_List_Node* node = current_; node != nullptr; node = node->next) {
    if (node->value == value) {
      current_ = node;
      return true;
    }
  }
  return false;
}

// Handle: changing -----------------------------------------------------------

void Qv_Value_List::Add(const Qv_Value& item, bool at_end, bool unique) {
  Qv_Value_List_Data& data = Prepare_Change(unique);
  // The head is read from the data to be changed, after a private copy may have replaced the
  // shared one.
  data.Insert_Before(at_end ? nullptr : data.Head(), item);
}

void Qv_Value_List::Add(Qv_Wrapper* item, bool at_end, bool unique) {
  Add(Qv_Value(item), at_end, unique);
}

void Qv_Value_List::Add(void* item, bool at_end, bool unique) {
  Add(Qv_Value(item), at_end, unique);
}

void Qv_Value_List::Add(int item, bool at_end, bool unique) {
  Add(Qv_Value(item), at_end, unique);
}

void Qv_Value_List::Add(const char* item, bool at_end, bool unique) {
  Add(Qv_Value(item), at_end, unique);
}

void Qv_Value_List::Add(const Qv_String& item, bool at_end, bool unique) {
  Add(Qv_Value(item), at_end, unique);
}

void Qv_Value_List::Insert_Value(const Qv_Value& item, bool after, bool unique) {
  // Must come before current_ is read, because taking a private copy moves current_ to the
  // matching node of the copy.
  Qv_Value_List_Data& data = Prepare_Change(unique);
  Qv_Value_List_Node* position;
  if (current_ != nullptr) {
    // Turns both directions into "insert before". In [1 2 3] with 2 current, after gives position
    // 3 and [1 2 x 3], before gives position 2 and [1 x 2 3]. After the tail, next is null, which
    // means append.
    position = after ? current_->next : current_;
  } else {
    position = after ? data.Head() : nullptr;
  }
  data.Insert_Before(position, item);
}

void Qv_Value_List::Insert(const Qv_Value& item, bool after, bool unique) {
  Insert_Value(item, after, unique);
}

void Qv_Value_List::Insert(Qv_Wrapper* item, bool after, bool unique) {
  Insert_Value(Qv_Value(item), after, unique);
}

void Qv_Value_List::Insert(void* item, bool after, bool unique) {
  Insert_Value(Qv_Value(item), after, unique);
}

void Qv_Value_List::Insert(int item, bool after, bool unique) {
  Insert_Value(Qv_Value(item), after, unique);
}

void Qv_Value_List::Set(const Qv_Value& item, bool unique) {
  Current_Or_Stop("Set called while no item is current\n");
  // The returned data is not needed: current_ already points into the data that may be changed.
  Prepare_Change(unique);
  current_->value = item;
}

void Qv_Value_List::Set(Qv_Wrapper* item, bool unique) { Set(Qv_Value(item), unique); }

void Qv_Value_List::Set(void* item, bool unique) { Set(Qv_Value(item), unique); }

void Qv_Value_List::Delete(bool unique) {
  Current_Or_Stop("** Qv_Value_List::Delete: no item is current\n");
  Qv_Value_List_Data& data = Prepare_Change(unique);
  Qv_Value_List_Node* removed = current_;
  // Stepped back before the removal, while the node's links can still be read and so that current_
  // never names a removed node.
  current_ = removed->previous;
  data.Remove(removed);
}

void Qv_Value_List::Make_Empty() { Release_Data(); }

void Qv_Value_List::Add_All(const Qv_Value_List& other, bool unique) {
  // Taken before any change: when the other list is this one, the items
  // added go after the first `count` nodes, and when this handle moves to a
  // private copy, the other holders keep the old nodes alive.
  const int count = other.Length();
  // The loop below counts instead of running to null, since adding a list to itself keeps
  // extending the chain. For [1 2] it runs twice, gives [1 2 1 2] and stops although `node` is not
  // null.
  const Qv_Value_List_Node* node = count > 0 ? other.List_Data()->Head() : nullptr;
  for (int i = 0; i < count; ++i) {
    Add(node->value, true, unique);
    node = node->next;
  }
}

std::ostream& operator<<(std::ostream& stream, const Qv_Value_List& list) {
  if (const Qv_Value_List_Data* data = list.List_Data()) {
    data->Print(stream);
  } else {
    stream << "(Qv_Value_List)NULL";
  }
  return stream;
}
