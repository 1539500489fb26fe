// The data behind a Qv_Object handle, and the internal operations of the
// object system that its sources share (lookup, records, notices, sets and
// propagation). Only the object system's sources, tests and benchmark
// include this header.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/demons.h"
#include "values_objects/objects/key_index.h"
#include "values_objects/objects/lookup_cache.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_record.h"
#include "values_objects/support/growable_array.h"
#include "values_objects/values/wrapper.h"

class Qv_Object_Data final : public Qv_Wrapper {
 public:
  // Bit 15 of queued_demon_bits: the object's demons are active.
  static constexpr std::uint16_t Demons_Active_Bit = 0x8000;

  // A root-like object: no prototype, its own demon set and queue.
  Qv_Object_Data();
  // Instance data made from the prototype (reference taken), at the front
  // of its instance list, sharing its demon set and queue.
  Qv_Object_Data(Qv_Object_Data* prototype, const char* name);
  ~Qv_Object_Data() override;
  // Object data comes from a pool of its own, so that objects made one after
  // another lie side by side and a freed one is the next one made.
  static void* operator new(std::size_t size);
  static void operator delete(void* data);

  // Also given to the wrapper as its fixed type id (see the constructors).
  Qv_ID_Tag Type_ID() const override { return Qv_OBJECT_ID; }
  // The registered name, kept here rather than in the item registry.
  const char* Name() const override { return name; }
  // "<" + registered name + ">", or the data address in hexadecimal.
  void Print(std::ostream& out) const override;
  // Called by the last release: destroys the contents first when the object
  // was not destroyed, then frees the data.
  void Destroy() override;
  // Objects keep their identity: the same data is returned.
  Qv_Wrapper* Make_Unique() override { return this; }

  bool Is_Destroyed() const { return slots.Is_Freed(); }
  bool Demons_Active() const { return (queued_demon_bits & Demons_Active_Bit) != 0; }
  Qv_Object_Data* Owner() const;
  Qv_Slot_Key Part_Key() const { return part_slot_record.key; }
  const char* Registered_Name() const { return name; }
  void Rename(const char* new_name);

  // What every read and every invalidation of the object's slots looks at
  // comes first, beside the wrapper's table pointer and count, so that it
  // shares their cache line: the queued bits fill the wrapper's padding
  // beside its fixed type id.
  std::uint16_t queued_demon_bits = Demons_Active_Bit;  // bits 0-14 queued, bit 15 active
  Qv_Demon_Queue queue;             // shared with the prototype
  Qv_Demon_Set demons;              // shared with the prototype when made
  // Own records in creation order; freed when destroyed. Two records, and
  // eight keys, lie in the object itself: an instance with a formula of its
  // own and a record of the slot it reads takes nothing from the allocator.
  Qv_Growable_Array<Qv_Slot_Record*, 2> slots;
  // The keys of the records in slots, position for position, so that a
  // lookup scans small contiguous numbers. Kept by Append_Record and
  // Remove_From_Slot_Array.
  Qv_Growable_Array<Qv_Slot_Key, 8> slot_keys;
  // Bit (key mod 64) is set for every key in slot_keys, so that a lookup
  // passes over an object without the key after one test.
  std::uint64_t key_filter = 0;
  // The positions of slot_keys by key. Made when the object reaches
  // Qv_Key_Index::Min_Keys records and freed when it falls below: only read
  // while it has that many, so that making an object does not set it.
  Qv_Key_Index* key_index;
  std::uint16_t demon_mask = 0;           // slots meeting it get records in new instances
  std::uint16_t default_demon_bits = 1;   // given to every new slot record
  Qv_Inherit_Rule default_rule = INHERIT;  // given to every new slot record
  // Own records that the last destroyed instance of this object held (at
  // most Instance_Records_Limit): new instances make room for that many at
  // once, so that records added after the copied ones do not grow the
  // arrays step by step.
  std::uint32_t instance_records = 0;
  static constexpr std::uint32_t Instance_Records_Limit = 32;

  Qv_Object_Data* prototype = nullptr;       // one reference; null only for root-like objects
  Qv_Object_Data* first_instance = nullptr;  // newest direct instance (no reference)
  Qv_Object_Data* next_instance = nullptr;   // next older sibling in the prototype's list
  Qv_Object_Data* previous_instance = nullptr;  // next newer sibling, so that leaving takes no walk
  Qv_Object_Data* first_part = nullptr;      // newest part (the owner holds a reference)
  Qv_Object_Data* next_part = nullptr;       // next sibling in the owner's part list
  Qv_Object_Data* previous_part = nullptr;   // next newer sibling, so that leaving takes no walk
  Qv_Slot_Record owner_record;      // key OWNER; value the owner (no reference) or null
  Qv_Slot_Record part_slot_record;  // value this object; owning object the owner; key the part key

 protected:
  // Objects are never copied as data (Make_Unique keeps the identity).
  Qv_Wrapper* Copy() const override;

 private:
  void Init_Built_In_Records();
  // The destruction itself: the contents, unless destroyed already, then
  // the data (which a demon's handle may keep alive).
  void Destroy_Now();
  // Keeps a copy of the text as the name: in short_name when it fits.
  void Keep_Name(const char* text);
  // Names a new object base + "_" + the next generated number, written in
  // place, and registers it.
  void Take_Generated_Name(const char* base);
  // Names up to this many bytes with their terminating null stay in the
  // object (a generated name of an instance of an instance of a named
  // object, "Name_1234_56789", fits).
  static constexpr std::size_t Short_Name_Capacity = 32;
  char* name = nullptr;  // registered name: short_name, or a copy on the heap (owned)
  char short_name[Short_Name_Capacity];
};

namespace qv_objects {

inline Qv_Object_Data* Data_Of(const Qv_Object& object) {
  return static_cast<Qv_Object_Data*>(object.Data());
}
// Object values in the built-in records hold no reference: they are stored
// and forgotten without touching the count.
void Store_Uncounted(Qv_Value& value, Qv_Object_Data* object);
void Forget_Uncounted(Qv_Value& value);
// The null object as a value (type 0xA001, payload 0).
const Qv_Value& Null_Object_Value();

// Hook reason of the slot change under way (Qv_Slot_Change_Reason).
extern int hook_reason;

// Values every lookup shares.
const Qv_Value& Missing_Slot_Error();
const Qv_Value& Null_Object_Error();
bool Is_Missing(const Qv_Value& value);

// Lookup (inline: every Get goes through them).
constexpr std::uint64_t Key_Filter_Bit(Qv_Slot_Key key) { return std::uint64_t{1} << (key & 63); }

// The own record at the position. The array holds no null pointers: saying
// so spares the callers of Own_Record a test of every record found.
inline Qv_Slot_Record* Record_At(const Qv_Object_Data* object, std::size_t position) {
  Qv_Slot_Record* record = object->slots[position];
  if (record == nullptr) __builtin_unreachable();
  return record;
}
#if defined(__SSE2__)
// Bit pairs marking the places of the eight keys from keys that equal the
// wanted one (eight copies of a key).
inline unsigned Key_Matches(const Qv_Slot_Key* keys, __m128i wanted) {
  __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted)));
}
// By count of keys below the index size: the bit pairs of the first eight
// places that hold keys.
inline constexpr auto First_Block_Masks = [] {
  std::array<std::uint32_t, Qv_Key_Index::Min_Keys> masks{};
  for (std::size_t count = 0; count < masks.size(); ++count) {
    masks[count] = count >= 8 ? 0xFFFFu : (1u << (2 * count)) - 1;
  }
  return masks;
}();
#endif

inline Qv_Slot_Record* Own_Record(const Qv_Object_Data* object, Qv_Slot_Key slot_key) {
  // Compared as a full register, so that the search keeps one copy of it.
  const unsigned key = slot_key;
  // A shift of the filter rather than of a bit: the test takes no register
  // of its own.
  if (((object->key_filter >> (key & 63)) & 1) == 0) return nullptr;
  const Qv_Slot_Key* keys = object->slot_keys.begin();
  const std::size_t count = object->slot_keys.Count();
  if (count >= Qv_Key_Index::Min_Keys) {
    std::ptrdiff_t position = object->key_index->Find(key, keys);
    return position < 0 ? nullptr : Record_At(object, static_cast<std::size_t>(position));
  }
#if defined(__SSE2__)
  // At most two comparisons of eight keys. The key array always has room
  // for eight keys (places past the count are masked off); a second block
  // is the last eight keys, which may overlap the first eight.
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(key));
  unsigned matches = Key_Matches(keys, wanted) & First_Block_Masks[count];
  if (matches != 0) return Record_At(object, static_cast<unsigned>(__builtin_ctz(matches)) / 2);
  if (count <= 8) return nullptr;
  matches = Key_Matches(keys + count - 8, wanted);
  if (matches == 0) return nullptr;
  return Record_At(object, count - 8 + static_cast<unsigned>(__builtin_ctz(matches)) / 2);
#else
  for (std::size_t i = 0; i < count; ++i) {
    if (keys[i] == key) return Record_At(object, i);
  }
  return nullptr;
#endif
}

// The nearest ancestor's record unless it is LOCAL.
inline Qv_Slot_Record* Inherited_Record(const Qv_Object_Data* object, Qv_Slot_Key key) {
  for (const Qv_Object_Data* ancestor = object->prototype; ancestor != nullptr; ancestor = ancestor->prototype) {
    if (Qv_Slot_Record* record = Own_Record(ancestor, key)) return record->rule == LOCAL ? nullptr : record;
  }
  return nullptr;
}
// The nearest record at or above start, of any rule, walked for and kept
// in the inherited-lookup cache.
inline Qv_Slot_Record* Remember_Nearest_Record(const Qv_Object_Data* start, Qv_Slot_Key key) {
  Qv_Slot_Record* record = nullptr;
  for (const Qv_Object_Data* holder = start; holder != nullptr && record == nullptr; holder = holder->prototype) {
    record = Own_Record(holder, key);
  }
  Inherited_Lookup_Of(start, key) = Inherited_Lookup{start, record, lookup_generation, key};
  return record;
}
// OWNER, else the own record, else the nearest ancestor's unless it is LOCAL.
inline Qv_Slot_Record* Visible_Record(const Qv_Object_Data* object, Qv_Slot_Key key) {
  if (key == OWNER) return const_cast<Qv_Slot_Record*>(&object->owner_record);
  if (Qv_Slot_Record* own = Own_Record(object, key)) return own;
  return Inherited_Record(object, key);
}
std::size_t Own_Record_Index(const Qv_Object_Data* object, const Qv_Slot_Record* record);
// The value of the visible record, validated first when a constraint
// reported it invalid; Missing_Slot_Error when there is none (or the record
// was freed while it was validated).
inline const Qv_Value& Read_Visible(const Qv_Object_Data* object, Qv_Slot_Key key);
// The own record, else the nearest ancestor's of any rule.
Qv_Slot_Record* Nearest_Record(const Qv_Object_Data* object, Qv_Slot_Key key);
Qv_Slot_Record* Materialise(Qv_Object_Data* object, Qv_Slot_Key key);

// Records.
Qv_Slot_Record* New_Record(Qv_Object_Data* object, Qv_Slot_Key key);
void Init_Record(Qv_Slot_Record& record, Qv_Object_Data* object, Qv_Slot_Key key);
void Append_Record(Qv_Object_Data* object, Qv_Slot_Record* record);
void Remove_From_Slot_Array(Qv_Object_Data* object, const Qv_Slot_Record* record);
// Frees the arrays of a destroyed object's own records and their index.
inline void Free_Slot_Arrays(Qv_Object_Data* object) {
  // Asked of the count, which the caller knows.
  if (object->slots.Count() >= Qv_Key_Index::Min_Keys) Qv_Key_Index::Free(object->key_index);
  object->slots.Free();
  object->slot_keys.Free();
  object->key_filter = 0;
  Forget_Inherited_Lookups();
}
// Tells the hook, drops queued entries, tells dependants and constraints,
// releases the value and returns the record to its pool.
void Free_Record(Qv_Slot_Record* record);
void Remove_All_Dependants(Qv_Slot_Record* record);
// Record flags beyond Qv_Slot_Record_Flag that only the object system sets.
// The record's freeing waits for the end of its validation.
inline constexpr std::uint16_t Free_Pending = 0x100;
// The dependant list holds nodes removed while the dependants were told.
inline constexpr std::uint16_t Dead_Dependants = 0x200;
// The flags under which a read does not give the value as it is.
inline constexpr std::uint16_t Not_Read_As_Is = Qv_Slot_Invalid | Qv_Slot_Validating | Free_Pending | Qv_Slot_Slow_Read;
// Marks the record to be read slowly when the value just stored is an error.
inline void Note_Stored_Value(Qv_Slot_Record* record) {
  if (Qv_Is_Error_ID(record->value.Type())) record->flags |= Qv_Slot_Slow_Read;
}
// Unlinks the dependants, removes the constraints, releases the value and
// returns the record to its pool.
void Release_Record(Qv_Slot_Record* record);
// Frees a record whose freeing waited for its validation; true when freed.
inline bool Free_If_Pending(Qv_Slot_Record* record) {
  if ((record->flags & (Free_Pending | Qv_Slot_Validating)) != Free_Pending) [[likely]] return false;
  Release_Record(record);
  return true;
}
// Puts a node of the constraint at the front of the constraint and invalid lists.
void Add_Constraint_Node(Qv_Slot_Record* record, Qv_Constraint* constraint);
void Unlink_Invalid(Qv_Slot_Record* record, Qv_Constraint_Node* node);

// Notices. The hook, the change and the invalidation notices are inline:
// every re-evaluation of a formula sends them.
inline void Call_Hook(Qv_Slot_Record* record, int reason) {
  if (Qv_Slot_Change_Hook != nullptr) Qv_Slot_Change_Hook(Qv_Slot(record), reason);
}
// Unlinks the nodes that were removed while the dependants were told.
void Sweep_Dead_Dependants(Qv_Slot_Record* record);
// The constraint of a dependant node removed while its slot's dependants
// are told, until the telling ends: no formula, and its notices do
// nothing, so that the tellings walk the list without a test of the nodes.
Qv_Constraint* Removed_Dependant();
// Tells every dependant of the record; nodes removed meanwhile stay linked
// (with Removed_Dependant) until the outermost telling ends, so the walk
// never steps onto a freed node. Always inline: out of line, each notice
// kind pays a call and the saving of registers per telling.
template <typename Notice>
[[gnu::always_inline]] inline void Tell_Dependants(Qv_Slot_Record* record, const Notice& notice) {
  ++record->notifying;
  for (Qv_Dependant_Node* node = record->dependants; node != nullptr; node = node->next) notice(node->constraint);
  if (--record->notifying == 0 && (record->flags & Dead_Dependants) != 0) Sweep_Dead_Dependants(record);
}
void Invalidate(Qv_Slot_Record* record, Qv_Constraint* constraint);
// The same, called by the constraint's invalidation notice as the last thing
// it does: deep in a chain, the telling of the record's dependants is left
// to the walk that sent the notice, so the stack does not grow with the chain.
void Invalidate_Ending_Notice(Qv_Slot_Record* record, Qv_Constraint* constraint);
// A formula's notices, which the telling calls directly rather than through
// the constraint interface (the formula's overrides do the same): a change
// to a different value, or an invalidation, invalidates the formula's slot
// unless that changes nothing.
inline void Tell_Formula_Changed(Formula_Constraint* formula, const Qv_Value& old_value, const Qv_Value& new_value) {
  if (!formula->Invalidation_Changes_Nothing() && old_value != new_value) {
    Invalidate(formula->Get_Slot().Record(), formula);
  }
}
inline void Tell_Formula_Invalidated(Formula_Constraint* formula) {
  if (!formula->Invalidation_Changes_Nothing()) Invalidate_Ending_Notice(formula->Get_Slot().Record(), formula);
}
// The first dependant that a change of the record is told to, or null: the
// formulas in front of the list that a change leaves as they are (down a
// chain, the next formula's slot is invalid already) hear nothing.
inline Qv_Dependant_Node* First_Told_Of_Change(const Qv_Slot_Record* record) {
  Qv_Dependant_Node* first = record->dependants;
  while (first != nullptr && first->constraint->Is_Formula() &&
         static_cast<Formula_Constraint*>(first->constraint)->Invalidation_Changes_Nothing()) {
    first = first->next;
  }
  return first;
}
// Tells the dependants from the node on of a change to a different value,
// the node's formula invalidated by it first: the rest of Tell_Changed, out
// of line so that the formulas of a fan-out are told in one tight loop.
void Tell_Changed_From(Qv_Slot_Record* record, Qv_Dependant_Node* node, Qv_Constraint* cause,
                       const Qv_Value& old_value, const Qv_Value& new_value);
// Whether the values differ is asked once per notice, by the first formula
// that the change could invalidate. Written out rather than through
// Tell_Dependants, so that the telling can be handed on.
inline void Tell_Changed(Qv_Slot_Record* record, Qv_Constraint* cause, const Qv_Value& old_value,
                         const Qv_Value& new_value) {
  if (record->dependants == nullptr) return;
  enum class Difference : std::uint8_t { Unknown, Same, Different } difference = Difference::Unknown;
  ++record->notifying;
  for (Qv_Dependant_Node* node = record->dependants; node != nullptr; node = node->next) {
    Qv_Constraint* dependant = node->constraint;
    if (!dependant->Is_Formula()) {
      dependant->Changed(Qv_Slot(record), cause, old_value, new_value);
      continue;
    }
    if (static_cast<Formula_Constraint*>(dependant)->Invalidation_Changes_Nothing()) continue;
    if (difference == Difference::Unknown) {
      difference = old_value != new_value ? Difference::Different : Difference::Same;
    }
    if (difference == Difference::Different) {
      Tell_Changed_From(record, node, cause, old_value, new_value);
      break;
    }
  }
  if (--record->notifying == 0 && (record->flags & Dead_Dependants) != 0) Sweep_Dead_Dependants(record);
}
void Tell_Changed_In_Place(Qv_Slot_Record* record, Qv_Constraint* cause);
inline void Tell_Invalidated(Qv_Slot_Record* record, Qv_Constraint* cause) {
  if (record->dependants == nullptr) return;
  Tell_Dependants(record, [&](Qv_Constraint* dependant) {
    if (dependant->Is_Formula()) {
      Tell_Formula_Invalidated(static_cast<Formula_Constraint*>(dependant));
    } else {
      dependant->Invalidated(Qv_Slot(record), cause);
    }
  });
}
void Tell_Slot_Event(Qv_Slot_Record* record, bool inherited);
// Clears the inherited flag and tells the dependants.
void Stop_Inheriting(Qv_Slot_Record* record);

// Home stamps: a stamp names one demon set and queue (a home) for as long
// as no object changes its set or its demons' activity. An invalidation
// walk takes the stamp of the home whose queue its memo appends to, and a
// formula keeps the stamp under which its slot's object was found to have
// that home, so that the next walk that holds the same stamp queues the
// slot's validation without reading the object. Stamps only grow: every
// change of an object's demon set or activity ends them all, and so does
// a walk that takes the stamp of another home than the current one. Once
// they run out, every walk takes No_Home, which no formula keeps.
inline constexpr std::uint32_t No_Home = ~std::uint32_t{0};
struct Home_Stamps {
  std::uint32_t current = 1;     // Formula_Constraint::No_Home_Stamp is never issued
  const void* demons = nullptr;  // the current stamp's home; null while none is named
  const void* queue = nullptr;
};
extern Home_Stamps home_stamps;
// Called before an object's demon set or activity changes: the next stamp
// names the same home, whose objects are looked at afresh.
inline void End_Home_Stamps() {
  if (++home_stamps.current == 0) [[unlikely]] home_stamps.current = No_Home;
}

// Demons. Queues the demons of the table (count entries) that the record's
// demon bits select and that are not waiting already; the record's object
// has active demons.
inline void Queue_Demon(Qv_Slot_Record* record, Qv_Object_Data* object, const Qv_Slot_Demon_Entry& entry) {
  std::uint16_t bit = entry.bit;
  if ((record->demon_bits & bit) == 0 || (record->queued_demon_bits & bit) != 0) return;
  // Only a demon run once per object marks the object; it alone asks.
  const bool once_per_object = entry.once_per_object != 0;
  if (once_per_object && (object->queued_demon_bits & bit) != 0) return;
  if (object->queue.Enqueue(entry.procedure, bit, Qv_Slot(record), once_per_object)) {
    record->queued_demon_bits |= bit;
    if (once_per_object) object->queued_demon_bits |= bit;
  }
}
inline void Queue_Demons(Qv_Slot_Record* record, const Qv_Slot_Demon_Entry* table, int count) {
  Qv_Object_Data* object = record->object;
  for (const Qv_Slot_Demon_Entry* entry = table; entry != table + count; ++entry) Queue_Demon(record, object, *entry);
}
// Inline: every change and invalidation asks, and most slots select no
// change demon.
inline void Queue_Change_Demons(Qv_Slot_Record* record) {
  if ((record->demon_bits & Qv_Demon_Set::Change_Demon_Bits()) == 0) return;
  Qv_Object_Data* object = record->object;
  if (object == nullptr || !object->Demons_Active()) return;
  if (int count = object->demons.Change_Demon_Count()) Queue_Demons(record, object->demons.Change_Demons(), count);
}
inline void Queue_Invalidation_Demons(Qv_Slot_Record* record) {
  if ((record->demon_bits & Qv_Demon_Set::Invalidation_Demon_Bits()) == 0) return;
  Qv_Object_Data* object = record->object;
  if (object == nullptr || !object->Demons_Active()) return;
  int count = object->demons.Invalidation_Demon_Count();
  if (count == 1) [[likely]] {
    // Most sets hold the validation demon alone.
    Queue_Demon(record, object, *object->demons.Invalidation_Demons());
  } else if (count != 0) {
    Queue_Demons(record, object->demons.Invalidation_Demons(), count);
  }
}
// Runs the object's queue when its demons are active.
inline void Run_Queue(Qv_Object_Data* object) {
  if (object->Demons_Active()) object->queue.Invoke_If_Pending();
}

// Sets and validation.
void Value_Set(Qv_Object_Data* object, Qv_Slot_Key key, const Qv_Value& value, int flags);
void Slot_Set(Qv_Slot_Record* record, const Qv_Value& value, int flags);
void Constraint_Set(Qv_Object_Data* object, Qv_Slot_Key key, Qv_Constraint* constraint, int flags);
// Returns false when the record was freed (its object was destroyed meanwhile).
bool Validate(Qv_Slot_Record* record);
// The default invalidation demon: validates the slot.
void Validate_Slot_Demon(Qv_Slot slot);
// Whether a read must validate the record first: a constraint reported it
// invalid, or a change of it is under way.
inline bool Needs_Validation(const Qv_Slot_Record* record) {
  return (record->flags & Qv_Slot_Invalid) != 0 || record->invalid != nullptr;
}
// Slots that a constraint's notice invalidates one after another: next
// gives each in turn from the position and moves it on, skipping the
// skipped one, and gives null at the end.
struct Qv_Invalidation_Sequence {
  Qv_Slot_Record* (*next)(Qv_Invalidation_Sequence& sequence);
  const void* position;
  const void* skipped;
};
// Invalidates each slot of the sequence for the constraint, in order, as
// the last thing the constraint's notice does: deep in a chain the walk
// that sent the notice goes on with the sequence, telling each slot's
// dependants before it takes the next slot, as the direct calls would.
void Invalidate_Each_Ending_Notice(Qv_Constraint* constraint, const Qv_Invalidation_Sequence& sequence);
void Store_Computed_Value(Qv_Slot_Record* record, const Qv_Value& value, Qv_Constraint* cause);
void Note_Changed(Qv_Slot_Record* record, Qv_Constraint* cause);
// Returns the constraint the slot now holds, or null when it declined.
Qv_Constraint* Add_Constraint(Qv_Slot_Record* record, Qv_Constraint* constraint);
void Remove_Constraint(Qv_Slot_Record* record, Qv_Constraint_Node* node);
Qv_Dependant_Node* Add_Dependency(Qv_Slot_Record* record, Qv_Constraint* constraint);
// The node of Add_Dependency, put in front of the dependant list without
// the constraint's notices.
Qv_Dependant_Node* Link_Dependant(Qv_Slot_Record* record, Qv_Constraint* constraint);
void Remove_Dependency(Qv_Slot_Record* record, Qv_Dependant_Node* node);
// The node that holds the constraint in the record's list, or null.
Qv_Dependant_Node* Dependant_Node_Of(const Qv_Slot_Record* record, const Qv_Constraint* constraint);
Qv_Constraint_Node* Constraint_Node_Of(const Qv_Slot_Record* record, const Qv_Constraint* constraint);
// Removes the constraints of the record that the constraint overrides.
void Remove_Overridden(Qv_Slot_Record* record, Qv_Constraint* other);
// Runs the type check of the record on the value; a message stops.
void Type_Check(Qv_Slot_Record* record, const Qv_Value& value);

// Propagation to inheriting instances of an object; each returns true when
// no instance inherits the key any more.
bool Pass_Change_Down(Qv_Object_Data* object, Qv_Slot_Key key, Qv_Constraint* cause,
                      const Qv_Value& old_value, const Qv_Value& new_value);
bool Pass_In_Place_Down(Qv_Object_Data* object, Qv_Slot_Key key, Qv_Constraint* cause);
bool Pass_Unshare_Down(Qv_Object_Data* object, Qv_Slot_Key key, const Qv_Value& new_value);
// Passes a change of the record down and clears its propagate flag when no
// instance inherits any more.
void Propagate_Change(Qv_Slot_Record* record, Qv_Constraint* cause, const Qv_Value& old_value,
                      const Qv_Value& new_value);
void Propagate_In_Place(Qv_Slot_Record* record, Qv_Constraint* cause);
// Gives instances of the object that have no record of the key a COPY
// record holding the value.
void Give_Copies_To_Instances(Qv_Object_Data* object, const Qv_Slot_Record& source);
void Give_Constraint_To_Instances(Qv_Object_Data* object, Qv_Slot_Record* record, Qv_Constraint* constraint);

// Parts and destruction. Puts the object at the front of a doubly linked
// list of instances or parts, and takes it out again.
void Link_Instance(Qv_Object_Data* prototype, Qv_Object_Data* instance);
void Unlink_Instance(Qv_Object_Data* prototype, Qv_Object_Data* instance);
void Link_Part(Qv_Object_Data* owner, Qv_Object_Data* part);
void Unlink_Part(Qv_Object_Data* owner, Qv_Object_Data* part);
void Detach_Part(Qv_Object_Data* part);
void Destroy_Contents(Qv_Object_Data* object);

inline const Qv_Value& Read_Visible(const Qv_Object_Data* object, Qv_Slot_Key key) {
  Qv_Slot_Record* record = Visible_Record(object, key);
  if (record == nullptr) [[unlikely]] return Missing_Slot_Error();
  if (Needs_Validation(record)) [[unlikely]] {
    if (!Validate(record)) return Missing_Slot_Error();
  }
  return record->value;
}

}  // namespace qv_objects
