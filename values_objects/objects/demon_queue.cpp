#include <cstdint>
#include <cstdlib>

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/objects/demons.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/pointer_multimap.h"
#include "values_objects/support/pool.h"

Qv_Demon_Queue::Qv_Demon_Queue() : data_(new Data) {
  if (entry_pool_ == nullptr) entry_pool_ = new Qv_Pool(sizeof(Entry));
}

Qv_Demon_Queue::Qv_Demon_Queue(const Qv_Demon_Queue& other) : data_(other.data_) { ++data_->reference_count; }

Qv_Demon_Queue& Qv_Demon_Queue::operator=(const Qv_Demon_Queue& other) {
  ++other.data_->reference_count;
  Release(data_);
  data_ = other.data_;
  return *this;
}

Qv_Demon_Queue::~Qv_Demon_Queue() { Release(data_); }

void Qv_Demon_Queue::Release(Data* data) {
  if (--data->reference_count > 0) return;
  Remove_If(data, [](const Entry*, const void*) { return true; }, nullptr);
  std::free(data->run_slots);
  delete data;
}

void Qv_Demon_Queue::Grow_Runs(Data* data) {
  if (data->run_capacity > UINT32_MAX / 2) Qv_Fatal_Error("** Too many demon calls waiting in one queue.");
  std::uint32_t capacity = data->run_capacity == 0 ? 256 : data->run_capacity * 2;
  auto* grown = static_cast<Qv_Slot_Record**>(std::realloc(data->run_slots, capacity * sizeof(Qv_Slot_Record*)));
  if (grown == nullptr) Qv_Fatal_Error("** Out of memory for the demon queue.");
  data->run_slots = grown;
  data->run_capacity = capacity;
  ++data->changes;
}

Qv_Demon_Queue::Run_Appender::Room Qv_Demon_Queue::Run_Appender::Grow(Data* data, Qv_Slot_Record** next) {
  Close_Run(data, next);
  Grow_Runs(data);
  return Room{data->run_slots + data->run_count, data->run_slots + data->run_capacity};
}

void Qv_Demon_Queue::Sync_Running_Slot(Data* data) {
  if (data->running_in_run && data->running != nullptr) {
    data->running->slot = data->run_slots[data->running->run_next - 1];
  }
}

void Qv_Demon_Queue::Split_Runs(Data* data) {
  Sync_Running_Slot(data);
  ++data->changes;
  data->open_run = nullptr;
  Entry* from = data->first_run;
  data->first_run = nullptr;
  for (Entry* entry = from; entry != nullptr; entry = entry->next) {
    while (entry->run_end != entry->run_next) {
      // The run's last call goes right after the entry, then the one before it.
      Entry* split = New_Entry();
      *split = Entry{entry->procedure, data->run_slots[--entry->run_end], entry->bit, entry->marks_object, 0, 0,
                     entry->next, entry};
      if (split->next != nullptr) {
        split->next->previous = split;
      } else {
        data->last = split;
      }
      entry->next = split;
    }
  }
}

void Qv_Demon_Queue::Clear_Queued_Bit(const Entry* entry) {
  Qv_Slot_Record* record = entry->slot;
  record->queued_demon_bits &= static_cast<std::uint16_t>(~entry->bit);
  if (entry->marks_object && record->object != nullptr) {
    record->object->queued_demon_bits &= static_cast<std::uint16_t>(~entry->bit);
  }
}

namespace {

// The slot has no entry without a bit left in its object's queue.
void Clear_Unmarked_Entries(const Qv_Slot_Record* slot) {
  const_cast<Qv_Slot_Record*>(slot)->queued_demon_bits &= static_cast<std::uint16_t>(~Qv_Slot_Unmarked_Entries);
}

}  // namespace

struct Qv_Demon_Queue::Slot_Index {
  Qv_Pointer_Multimap<Qv_Slot_Record, Entry> entries;
};

namespace {

// Up to this many entries a slot or an object leaving the queue walks it;
// beyond, the entries are found through the index by slot record.
constexpr std::size_t Walked_Queue_Length = 64;

}  // namespace

void Qv_Demon_Queue::Index_Entry(Data* data, Entry* entry) { data->by_slot->entries.Insert(entry->slot, entry); }

bool Qv_Demon_Queue::Walked(Data* data) {
  if (data->by_slot != nullptr || data->long_queue) return false;
  std::size_t length = 0;
  for (const Entry* entry = data->first; entry != nullptr; entry = entry->next) {
    if (++length > Walked_Queue_Length) {
      data->long_queue = true;
      return false;
    }
  }
  return true;
}

void Qv_Demon_Queue::Remove(Data* data, Entry* entry) {
  if (data->by_slot != nullptr) data->by_slot->entries.Erase(entry->slot, entry);
  Unlink(data, entry);
}

void Qv_Demon_Queue::Unlink(Data* data, Entry* entry) {
  ++data->changes;
  if (data->first_run == entry) data->first_run = entry->next;
  if (entry->previous != nullptr) {
    entry->previous->next = entry->next;
  } else {
    data->first = entry->next;
  }
  if (entry->next != nullptr) {
    entry->next->previous = entry->previous;
  } else {
    data->last = entry->previous;
  }
  if (data->running == entry) data->running = nullptr;
  if (data->first == nullptr) {
    Reset_Runs(data);
    data->long_queue = false;
    if (data->by_slot != nullptr) {
      delete data->by_slot;
      data->by_slot = nullptr;
    }
  }
  Clear_Queued_Bit(entry);
  Free_Entry(entry);
}

void Qv_Demon_Queue::Make_Index(Data* data) {
  if (data->first == nullptr || data->by_slot != nullptr) return;
  data->by_slot = new Slot_Index;
  std::size_t length = 0;
  for (const Entry* entry = data->first; entry != nullptr; entry = entry->next) ++length;
  data->by_slot->entries.Reserve(length);
  for (Entry* entry = data->first; entry != nullptr; entry = entry->next) Index_Entry(data, entry);
}

bool Qv_Demon_Queue::Remove_Slot_Entries_At_Ends(Data* data, const Qv_Slot_Record* slot) {
  while (slot->queued_demon_bits != 0) {
    if ((slot->queued_demon_bits & Qv_Slot_Unmarked_Entries) != 0) return false;
    if (data->last != nullptr && data->last->slot == slot) {
      Remove(data, data->last);
    } else if (data->first != nullptr && data->first->slot == slot) {
      Remove(data, data->first);
    } else {
      return false;
    }
  }
  return true;
}

void Qv_Demon_Queue::Remove_Slot_Entries_Indexed(Data* data, const Qv_Slot_Record* slot) {
  // Objects destroyed in the order their demons were queued, or the other
  // way round, find their entries at an end, and the index is not needed.
  if (Remove_Slot_Entries_At_Ends(data, slot)) return;
  Make_Index(data);
  // Removing the last entry of the queue drops the index.
  while (data->by_slot != nullptr) {
    Entry* entry = data->by_slot->entries.Take_Any(slot);
    if (entry == nullptr) break;
    Unlink(data, entry);
  }
  Clear_Unmarked_Entries(slot);
}

template <typename Clear_Bit, typename Make_Call>
[[gnu::always_inline]] inline void Qv_Demon_Queue::Run_Calls(Data* data, Entry* entry, const Clear_Bit& clear,
                                                           const Make_Call& call) {
  // The bit of each call leaves its slot once the call returned. While the
  // calls run, the entry's slot field is left behind: Sync_Running_Slot
  // writes it before other code looks at the entries, and the end here.
  clear(entry->slot);
  data->running_in_run = true;
  for (;;) {
    // Calls one after another while no call splits the runs, removes an
    // entry or moves the run slots: only then do the entry's fields need a
    // look again.
    const std::uint32_t changes = data->changes;
    Qv_Slot_Record* const* const slots = data->run_slots;
    std::size_t next = entry->run_next;
    std::size_t end = entry->run_end;
    bool changed = false;
    do {
      Qv_Slot_Record* slot = slots[next++];
      entry->run_next = static_cast<std::uint32_t>(next);
      call(slot);
      if (data->changes != changes) [[unlikely]] {
        changed = true;
        break;
      }
      clear(slots[next - 1]);
      // Calls may have joined the run meanwhile.
      if (next == end) end = entry->run_end;
    } while (next != end);
    if (!changed) break;
    if (data->running == nullptr) {
      // The entry was removed, and the bit of its call cleared with it.
      data->running_in_run = false;
      return;
    }
    clear(data->run_slots[entry->run_next - 1]);
    if (entry->run_next == entry->run_end) break;
  }
  data->running_in_run = false;
  entry->slot = data->run_slots[entry->run_next - 1];
}

void Qv_Demon_Queue::Run_Calls(Data* data, Entry* entry) {
  const Qv_Slot_Demon procedure = entry->procedure;
  const std::uint16_t kept_bits = static_cast<std::uint16_t>(~entry->bit);
  if (entry->marks_object) [[unlikely]] {
    Run_Calls(
        data, entry,
        [kept_bits](Qv_Slot_Record* slot) {
          slot->queued_demon_bits &= kept_bits;
          if (slot->object != nullptr) slot->object->queued_demon_bits &= kept_bits;
        },
        [procedure](Qv_Slot_Record* slot) { procedure(Qv_Slot(slot)); });
    return;
  }
  if (procedure == qv_objects::Validate_Slot_Demon && entry->bit == 1) [[likely]] {
    // The default validation demon's calls, which a walk queues for slot
    // after slot.
    Run_Calls(
        data, entry, [](Qv_Slot_Record* slot) { slot->queued_demon_bits &= static_cast<std::uint16_t>(~1); },
        [](Qv_Slot_Record* slot) { qv_objects::Validate_Slot_Demon(Qv_Slot(slot)); });
    return;
  }
  Run_Calls(
      data, entry, [kept_bits](Qv_Slot_Record* slot) { slot->queued_demon_bits &= kept_bits; },
      [procedure](Qv_Slot_Record* slot) { procedure(Qv_Slot(slot)); });
}

void Qv_Demon_Queue::Invoke() {
  if (data_->block_count > 0 || !data_->active) return;
  // A demon may destroy the object that holds this handle; the copy keeps
  // the queue data alive until the run ends.
  Qv_Demon_Queue keep(*this);
  Data* data = keep.data_;
  // A demon that unblocked the queue while the calls of a run ran: the
  // entry's call that runs now is its slot.
  Sync_Running_Slot(data);
  ++data->block_count;
  {
    Qv_Context_Scope default_context(Qv_Default_Context);
    while (Entry* entry = data->first) {
      // The entry's call, then each call of its run in its place, until the
      // run ends or a call removes the entry.
      data->running = entry;
      entry->procedure(Qv_Slot(entry->slot));
      if (data->running != nullptr && entry->run_next != entry->run_end) Run_Calls(data, entry);
      if (data->running == nullptr) continue;  // the entry was removed while it ran
      data->running = nullptr;
      if (data->by_slot != nullptr) {
        Remove(data, entry);
        continue;
      }
      // The usual way out: the entry that ran is still the first.
      if (data->first_run == entry) data->first_run = entry->next;
      data->first = entry->next;
      if (data->first != nullptr) {
        data->first->previous = nullptr;
      } else {
        data->last = nullptr;
        Reset_Runs(data);
        data->long_queue = false;
      }
      Clear_Queued_Bit(entry);
      Free_Entry(entry);
    }
  }
  if (data->block_count > 0) --data->block_count;
}

void Qv_Demon_Queue::Block_Invoke() { ++data_->block_count; }

void Qv_Demon_Queue::Unblock_Invoke() {
  if (data_->block_count > 0) --data_->block_count;
}

bool Qv_Demon_Queue::Is_Empty() const { return data_->first == nullptr; }
bool Qv_Demon_Queue::Is_Active() const { return data_->active; }
bool Qv_Demon_Queue::Is_Blocked() const { return data_->block_count > 0; }

void Qv_Demon_Queue::Remove_If(Data* data, bool (*matches)(const Entry*, const void*), const void* what) {
  Split_Runs(data);
  for (Entry* entry = data->first; entry != nullptr;) {
    Entry* next = entry->next;
    if (matches(entry, what)) Remove(data, entry);
    entry = next;
  }
}

void Qv_Demon_Queue::Clear() {
  if (!data_->active) return;
  Remove_If(data_, [](const Entry*, const void*) { return true; }, nullptr);
  data_->block_count = 0;
}

void Qv_Demon_Queue::Deactivate() {
  Remove_If(data_, [](const Entry*, const void*) { return true; }, nullptr);
  data_->active = false;
}

void Qv_Demon_Queue::Delete_Object_Entries(const Qv_Object_Data* object) {
  if (!data_->active || data_->first == nullptr) return;
  Split_Runs(data_);
  if (Walked(data_)) {
    Remove_If(data_, [](const Entry* entry, const void* what) { return entry->slot->object == what; }, object);
    return;
  }
  // A long queue is searched by record, so that destroying many objects
  // while it waits costs no walk of it per object. The records an entry of
  // the object can name are its OWNER record, its own slot records and the
  // part records of its parts (which name the owner as their object, also
  // once a part's key left the owner's slot array). Only records with
  // queued bits (Qv_Slot_Unmarked_Entries among them) are looked up.
  auto remove_entries = [this](const Qv_Slot_Record* record) {
    if (record->queued_demon_bits != 0) Remove_Slot_Entries_Indexed(data_, record);
  };
  remove_entries(&object->owner_record);
  for (const Qv_Slot_Record* record : object->slots) remove_entries(record);
  for (const Qv_Object_Data* part = object->first_part; part != nullptr; part = part->next_part) {
    if (part->part_slot_record.object == object) remove_entries(&part->part_slot_record);
  }
}

void Qv_Demon_Queue::Delete_Slot_Entries(const Qv_Slot_Record* slot) {
  if (!data_->active || data_->first == nullptr) return;
  Split_Runs(data_);
  if (Walked(data_)) {
    Remove_If(data_, [](const Entry* entry, const void* what) { return entry->slot == what; }, slot);
    Clear_Unmarked_Entries(slot);
    return;
  }
  Remove_Slot_Entries_Indexed(data_, slot);
}
