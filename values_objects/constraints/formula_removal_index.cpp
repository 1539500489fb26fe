// Finding a formula's record of a slot that goes away. A formula that reads
// many slots (a menu's size over all its items) loses them one by one when
// they are destroyed together, and a walk of its records for each would
// make that quadratic: past a few records the formula's records are indexed
// by slot once, and the index serves every later loss until the records
// change (a run re-points, adds or drops one), when it is dropped.
#include <unordered_map>
#include <utility>

#include "values_objects/constraints/formula.h"
#include "values_objects/support/pointer_multimap.h"

namespace {

// A search that walks past this many records makes the index.
constexpr int Walked_Records = 16;

using Removal_Index = Qv_Pointer_Multimap<Qv_Slot_Record, Qv_Formula_Dependency>;

// The indexes of the formulas that have one; never destroyed, so that
// formulas released while statics are torn down may still drop theirs.
std::unordered_map<const Formula_Constraint*, Removal_Index>& Removal_Indexes() {
  static auto* indexes = new std::unordered_map<const Formula_Constraint*, Removal_Index>;
  return *indexes;
}

// The records from first by slot; false (and the index left unfinished)
// when a slot has two records, whose first the walk alone tells.
bool Index_Records(Removal_Index& index, Qv_Formula_Dependency* first) {
  std::size_t count = 0;
  for (const Qv_Formula_Dependency* record = first; record != nullptr; record = record->next) ++count;
  index.Reserve(count);
  for (Qv_Formula_Dependency* record = first; record != nullptr; record = record->next) {
    if (record->Lost()) continue;
    if (index.Find_Any(record->slot) != nullptr) return false;
    index.Insert(record->slot, record);
  }
  return true;
}

}  // namespace

Qv_Formula_Dependency* Formula_Constraint::Record_Of_Removed_Slot(const Qv_Slot_Record* slot) {
  if (has_removal_index_) return Removal_Indexes().at(this).Take_Any(slot);
  int walked = 0;
  Qv_Formula_Dependency* found = dependencies_;
  while (found != nullptr && found->slot != slot) {
    found = found->next;
    ++walked;
  }
  if (walked <= Walked_Records) return found;
  Removal_Index index;
  if (!Index_Records(index, dependencies_)) return found;
  if (found != nullptr) index.Erase(slot, found);
  Removal_Indexes().emplace(this, std::move(index));
  has_removal_index_ = true;
  return found;
}

void Formula_Constraint::Drop_Removal_Index() {
  Removal_Indexes().erase(this);
  has_removal_index_ = false;
}
