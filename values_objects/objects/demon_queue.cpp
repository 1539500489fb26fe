#include "values_objects/constraints/constraint_context.h"
#include "values_objects/objects/demons.h"
#include "values_objects/objects/object_data.h"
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
  delete data;
}

namespace {

// Clears the entry's bit from its slot and the slot's object.
void Clear_Queued_Bit(const Qv_Slot_Record* slot, std::uint16_t bit) {
  auto* record = const_cast<Qv_Slot_Record*>(slot);
  record->queued_demon_bits &= static_cast<std::uint16_t>(~bit);
  if (record->object != nullptr) record->object->queued_demon_bits &= static_cast<std::uint16_t>(~bit);
}

}  // namespace

void Qv_Demon_Queue::Invoke() {
  if (data_->block_count > 0 || !data_->active) return;
  // A demon may destroy the object that holds this handle; the copy keeps
  // the queue data alive until the run ends.
  Qv_Demon_Queue keep(*this);
  Data* data = keep.data_;
  ++data->block_count;
  {
    Qv_Context_Scope default_context(Qv_Default_Context);
    while (Entry* entry = data->first) {
      data->running = entry;
      entry->procedure(Qv_Slot(entry->slot));
      if (data->running == nullptr) continue;  // the entry was removed while it ran
      data->running = nullptr;
      data->first = entry->next;
      if (data->first == nullptr) data->last = nullptr;
      Clear_Queued_Bit(entry->slot, entry->bit);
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
  Entry* previous = nullptr;
  for (Entry* entry = data->first; entry != nullptr;) {
    Entry* next = entry->next;
    if (matches(entry, what)) {
      if (previous != nullptr) {
        previous->next = next;
      } else {
        data->first = next;
      }
      if (data->last == entry) data->last = previous;
      if (data->running == entry) data->running = nullptr;
      Clear_Queued_Bit(entry->slot, entry->bit);
      Free_Entry(entry);
    } else {
      previous = entry;
    }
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
  if (!data_->active) return;
  Remove_If(data_, [](const Entry* entry, const void* what) { return entry->slot->object == what; }, object);
}

void Qv_Demon_Queue::Delete_Slot_Entries(const Qv_Slot_Record* slot) {
  if (!data_->active) return;
  Remove_If(data_, [](const Entry* entry, const void* what) { return entry->slot == what; }, slot);
}
