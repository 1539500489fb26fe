// Demons: procedures the object system runs on behalf of an object.
//
// Qv_Demon_Set is the shared table of an object's demons: object demons
// (create, copy, destroy), part demons (owner and parts changed), slot
// demons selected by demon bits (change and invalidation tables of five
// entries each) and type checks. Qv_Demon_Queue holds pending slot-demon
// calls until it is invoked; every object shares the root's queue.
#pragma once

#include <cstdint>
#include <vector>

#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot.h"
#include "values_objects/objects/slot_record.h"
#include "values_objects/support/pool.h"
#include "values_objects/values/value.h"

using Qv_Object_Demon = void (*)(Qv_Object object);
// Called with (part, old owner, new owner) or (owner, old part, new part).
using Qv_Part_Demon = void (*)(Qv_Object object, Qv_Object old_object, Qv_Object new_object);
using Qv_Slot_Demon = void (*)(Qv_Slot slot);
// Returns an error message for a refused value, or null to accept it.
using Qv_Type_Check = const char* (*)(const Qv_Value& value);

enum Qv_Object_Demon_Kind : int { Qv_Create_Demon = 0, Qv_Copy_Demon = 1, Qv_Destroy_Demon = 2 };
enum Qv_Part_Demon_Kind : int { Qv_Parts_Changed_Demon = 0, Qv_Owner_Changed_Demon = 1 };

// Flags of Qv_Demon_Set::Install_Slot_Demon.
enum Qv_Slot_Demon_Flag : int {
  Qv_Demon_Once_Per_Object = 0x01,   // runs at most once per object per queue run
  Qv_Demon_On_Invalidation = 0x02,   // goes into the invalidation table
  Qv_Demon_On_Change = 0x04,         // goes into the change table
};

struct Qv_Slot_Demon_Entry {
  Qv_Slot_Demon procedure;
  std::uint16_t once_per_object;  // 1: at most once per object per queue run
  std::uint16_t bit;              // the demon bit that selects it
};

class Qv_Demon_Set {
 public:
  static constexpr int Table_Size = 5;

  // A new set: no object or part demons, no change demons, the default
  // invalidation demon (validate the slot, bit 1) and no type checks.
  Qv_Demon_Set();
  Qv_Demon_Set(const Qv_Demon_Set& other);
  Qv_Demon_Set& operator=(const Qv_Demon_Set& other);
  ~Qv_Demon_Set();

  // A new, unshared set with the same demons and type checks.
  Qv_Demon_Set Duplicate() const;

  Qv_Object_Demon Object_Demon(Qv_Object_Demon_Kind kind) const;
  void Install_Object_Demon(Qv_Object_Demon_Kind kind, Qv_Object_Demon procedure);
  Qv_Part_Demon Part_Demon(Qv_Part_Demon_Kind kind) const;
  void Install_Part_Demon(Qv_Part_Demon_Kind kind, Qv_Part_Demon procedure);
  // Replaces the entries of the bit, then adds the procedure to the tables
  // that flags name. A sixth entry in a table, or bit 0x8000 (the objects'
  // "demons active" bit), stops the program.
  void Install_Slot_Demon(std::uint16_t bit, Qv_Slot_Demon procedure, int flags);
  // index is 1-based; the table grows with null entries to reach it. Index 0
  // stops the program.
  void Install_Type_Check(std::uint16_t index, Qv_Type_Check procedure);
  // The check at a 1-based index, or null when the entry is empty or absent.
  Qv_Type_Check Type_Check(std::uint16_t index) const;

  // Inline: every slot change and invalidation reads them.
  int Change_Demon_Count() const { return data_->change_count; }
  int Invalidation_Demon_Count() const { return data_->invalidation_count; }
  const Qv_Slot_Demon_Entry& Change_Demon(int index) const { return data_->change[index]; }
  const Qv_Slot_Demon_Entry& Invalidation_Demon(int index) const { return data_->invalidation[index]; }
  // The first entries of the tables, for walking them with the counts.
  const Qv_Slot_Demon_Entry* Change_Demons() const { return data_->change; }
  const Qv_Slot_Demon_Entry* Invalidation_Demons() const { return data_->invalidation; }
  int Type_Check_Count() const;
  bool Shares_Data_With(const Qv_Demon_Set& other) const { return data_ == other.data_; }
  // What sets that share the table have in common: one comparison tells
  // whether an object still has the set a walk looked at.
  const void* Identity() const { return data_; }

  // The bits of every change demon and of every invalidation demon ever
  // installed in any set: a slot whose demon bits meet none of them has no
  // demon of that kind to queue, whatever its object's set, which spares
  // the look at the object and its set.
  static std::uint16_t Change_Demon_Bits() { return change_demon_bits_; }
  static std::uint16_t Invalidation_Demon_Bits() { return invalidation_demon_bits_; }

 private:
  static inline std::uint16_t change_demon_bits_ = 0;
  static inline std::uint16_t invalidation_demon_bits_ = 1;  // the default validation demon's
  struct Data {
    int reference_count = 1;
    Qv_Object_Demon object_demons[3] = {};  // create, copy, destroy
    Qv_Part_Demon owner_changed = nullptr;  // of a part: (part, old owner, new owner)
    Qv_Part_Demon parts_changed = nullptr;  // of an owner: (owner, old part, new part)
    std::uint16_t change_count = 0;
    std::uint16_t invalidation_count = 0;
    Qv_Slot_Demon_Entry change[Table_Size] = {};
    Qv_Slot_Demon_Entry invalidation[Table_Size] = {};
    std::vector<Qv_Type_Check> type_checks;  // 1-based index i is type_checks[i - 1]
  };
  explicit Qv_Demon_Set(Data* data) : data_(data) {}
  void Release();

  Data* data_;
};

class Qv_Demon_Queue {
  struct Data;

 public:
  // A new queue: empty, not blocked, active.
  Qv_Demon_Queue();
  Qv_Demon_Queue(const Qv_Demon_Queue& other);
  Qv_Demon_Queue& operator=(const Qv_Demon_Queue& other);
  // The last holder drops the remaining entries (clearing their queued bits).
  ~Qv_Demon_Queue();
  // The same for every handle of one queue.
  const void* Identity() const { return data_; }

  // Appends an entry; nothing when the procedure is null or the queue is
  // inactive. Returns whether an entry was added. The caller records a
  // nonzero bit in the slot's queued bits, and in its object's when
  // marks_object is true (the call clears it there once it ran); an entry
  // without a bit marks the slot with Qv_Slot_Unmarked_Entries. Inline:
  // every invalidation of a slot with demon bit 1 queues its validation.
  // A call of the same procedure, bit and marks_object as the last entry's
  // joins that entry's run instead of taking an entry of its own.
  bool Enqueue(Qv_Slot_Demon procedure, std::uint16_t bit, Qv_Slot slot, bool marks_object = true) {
    Data* data = data_;
    if (procedure == nullptr || !data->active) return false;
    if (bit == 0) slot.Record()->queued_demon_bits |= Qv_Slot_Unmarked_Entries;
    Entry* run = data->open_run;
    if (run != nullptr && run->procedure == procedure && run->bit == bit && run->marks_object == marks_object)
        [[likely]] {
      Join_Run(data, run, slot.Record());
      return true;
    }
    Entry* last = data->last;
    Entry* entry = New_Entry();
    *entry = Entry{procedure, slot.Record(), bit, marks_object, data->run_count, data->run_count, nullptr, last};
    if (last != nullptr) {
      last->next = entry;
    } else {
      data->first = entry;
    }
    data->last = entry;
    if (data->by_slot != nullptr) {
      Index_Entry(data, entry);
    } else {
      data->open_run = entry;
    }
    return true;
  }
  // Appends calls of one procedure and bit to the queue's open run, one
  // slot after another, without the checks of Enqueue: a walk that queues
  // one demon for many slots in a row keeps one while no other code uses
  // the queue, and closes it before any does. The queue's count of run
  // slots and the run's end are written back by Close.
  class Run_Appender {
   public:
    // Whether it appends to the queue.
    bool Appends_To(const Qv_Demon_Queue& queue) const { return queue.data_ == data_; }
    bool Is_Open() const { return data_ != nullptr; }
    void Append(Qv_Slot_Record* slot) {
      if (next_ == limit_) [[unlikely]] {
        const Room room = Grow(data_, next_);
        next_ = room.next;
        limit_ = room.limit;
      }
      *next_++ = slot;
    }
    // Writes the appended calls back to the queue; afterwards it appends
    // nowhere.
    void Close() {
      if (data_ != nullptr) Close_Run(data_, next_);
      data_ = nullptr;
    }

   private:
    friend class Qv_Demon_Queue;
    // Where the next call goes and the end of the room for calls: two
    // words, returned in registers, so that a walk keeps its appender there.
    struct Room {
      Qv_Slot_Record** next;
      Qv_Slot_Record** limit;
    };
    // Writes back the calls appended up to next, and gives room for more.
    static Room Grow(Data* data, Qv_Slot_Record** next);
    Data* data_ = nullptr;
    Qv_Slot_Record** next_ = nullptr;
    Qv_Slot_Record** limit_ = nullptr;
  };
  // An appender to the open run when its entry is of the procedure and bit,
  // without marks_object, else one that appends nowhere. The run counts as
  // one from now on.
  Run_Appender Append_To_Open_Run(Qv_Slot_Demon procedure, std::uint16_t bit) {
    Data* data = data_;
    Entry* run = data->open_run;
    Run_Appender appender;
    if (run == nullptr || run->procedure != procedure || run->bit != bit || run->marks_object) return appender;
    if (data->first_run == nullptr) data->first_run = run;
    appender.data_ = data;
    appender.next_ = data->run_slots + data->run_count;
    appender.limit_ = data->run_slots + data->run_capacity;
    return appender;
  }
  // Runs the entries in order, including those added meanwhile, with the
  // queue blocked and the default context current.
  void Invoke();
  void Block_Invoke();
  void Unblock_Invoke();
  bool Is_Empty() const;
  bool Is_Active() const;
  bool Is_Blocked() const;
  // Drops every entry without running it and resets the block count.
  void Clear();
  // Drops every entry without running it; afterwards nothing is queued or run.
  void Deactivate();
  // Removes the entries whose slot belongs to the object, or is the slot.
  void Delete_Object_Entries(const Qv_Object_Data* object);
  void Delete_Slot_Entries(const Qv_Slot_Record* slot);
  bool Shares_Data_With(const Qv_Demon_Queue& other) const { return data_ == other.data_; }

  // Runs the queue when it has entries and is not blocked; the inline test
  // keeps Get cheap, also for the reads of demons and formulas that the
  // queue itself runs.
  void Invoke_If_Pending() {
    if (Has_Pending()) Invoke();
  }
  // Whether the queue has entries and is not blocked.
  bool Has_Pending() const { return data_->first != nullptr && data_->block_count == 0; }
  // Its negation asked the other way round: a running formula's reads come
  // mostly from the queue's own run, which blocks it.
  bool Is_Blocked_Or_Empty() const { return data_->block_count != 0 || data_->first == nullptr; }

 private:
  // A pending call, from the entry pool, and the calls of the same
  // procedure and bit queued right after it: their slots are
  // run_slots[run_next, run_end) of the queue, which run one after another
  // in the entry's place. A change of the procedure or bit, or an entry
  // leaving the queue other than by its run, ends the run.
  struct Entry {
    Qv_Slot_Demon procedure;
    Qv_Slot_Record* slot;  // of the call that runs next
    std::uint16_t bit;
    bool marks_object;  // the calls set the bit in their slots' objects too
    std::uint32_t run_next;
    std::uint32_t run_end;
    Entry* next;
    Entry* previous;
  };
  // The entries by their slot record; made when slots or objects leave a
  // long queue, so that each finds its own entries without a walk, and kept
  // until the queue is empty.
  struct Slot_Index;
  struct Data {
    int reference_count = 1;
    Entry* first = nullptr;
    Entry* last = nullptr;
    std::uint16_t block_count = 0;
    bool active = true;
    Entry* running = nullptr;  // the entry whose procedure runs; null once it is removed
    // The running entry's run calls are running: the slot of its call is
    // run_slots[run_next - 1], not yet in its slot field.
    bool running_in_run = false;
    Slot_Index* by_slot = nullptr;  // never made while entries have runs
    // The slots of the entries' runs, in queue order; emptied with the queue.
    Qv_Slot_Record** run_slots = nullptr;
    std::uint32_t run_count = 0;
    std::uint32_t run_capacity = 0;
    // The oldest entry that may have a run (runs grow only at the last
    // entry, so the entries before it have none), or null.
    Entry* first_run = nullptr;
    // The last entry while its run may grow: its run ends at run_count and
    // the queue has no index. Null otherwise.
    Entry* open_run = nullptr;
    bool long_queue = false;  // it had more entries than are walked, and has not been empty since
    // Moved by every split of the runs, removal of an entry and growth of
    // run_slots, so that a run's calls go on after one test while none
    // happened.
    std::uint32_t changes = 0;
  };
  static void Release(Data* data);
  static void Remove_If(Data* data, bool (*matches)(const Entry*, const void*), const void* what);
  // Takes the entry out of the queue (and the index), clears its bit from
  // its slot and returns it to the pool.
  static void Remove(Data* data, Entry* entry);
  // The same for an entry already taken out of the index.
  static void Unlink(Data* data, Entry* entry);
  static void Index_Entry(Data* data, Entry* entry);
  // Clears the bit of the entry's call from its slot, and from the slot's
  // object when the call set it there.
  static void Clear_Queued_Bit(const Entry* entry);
  // Whether the queue has few enough entries to be walked, which it is
  // while it has no index and has not been long since it was last empty
  // (marking it long when it is).
  static bool Walked(Data* data);
  // Makes the index of a queue that has entries, when it has none.
  static void Make_Index(Data* data);
  // Removes the slot's entries, from the queue's ends while they lie there
  // and through the index otherwise, and clears its Qv_Slot_Unmarked_Entries.
  // The entries' runs are split already.
  static void Remove_Slot_Entries_Indexed(Data* data, const Qv_Slot_Record* slot);
  static void Grow_Runs(Data* data);
  // Writes back the calls that an appender added up to next.
  static void Close_Run(Data* data, Qv_Slot_Record** next) {
    data->run_count = static_cast<std::uint32_t>(next - data->run_slots);
    data->open_run->run_end = data->run_count;
  }
  // Runs the calls of the entry's run after its first call, until the run
  // ends or a call removes the entry: the calls of the default validation
  // demon go straight to the validation.
  static void Run_Calls(Data* data, Entry* entry);
  // The loop of Run_Calls: clear(slot) takes the bit of the call that
  // returned from its slot, call(slot) makes the next call.
  template <typename Clear_Bit, typename Make_Call>
  static void Run_Calls(Data* data, Entry* entry, const Clear_Bit& clear, const Make_Call& call);
  // Appends the slot to the run of the entry, the open run.
  static void Join_Run(Data* data, Entry* run, Qv_Slot_Record* slot) {
    if (data->run_count == data->run_capacity) Grow_Runs(data);
    data->run_slots[data->run_count++] = slot;
    run->run_end = data->run_count;
    if (data->first_run == nullptr) data->first_run = run;
  }
  // Gives every call of the entries' runs an entry of its own right after
  // its run's entry, so that the queue can be searched entry by entry.
  // Every search and removal of entries starts with it.
  static void Split_Runs(Data* data);
  // Writes the slot of the running call of a run to its entry.
  static void Sync_Running_Slot(Data* data);
  // Forgets the runs' slots once the queue is empty.
  static void Reset_Runs(Data* data) {
    data->run_count = 0;
    data->first_run = nullptr;
    data->open_run = nullptr;
  }
  // Removes the slot's entries while they lie at an end of the queue; true
  // when none is left. Entries queued without a bit are left to the index.
  static bool Remove_Slot_Entries_At_Ends(Data* data, const Qv_Slot_Record* slot);
  static Entry* New_Entry() { return static_cast<Entry*>(entry_pool_->Allocate()); }
  static void Free_Entry(Entry* entry) { entry_pool_->Free(entry); }

  // The entries of every queue; made with the first queue (so that every
  // entry finds it) and kept for the whole run, like the other record pools.
  static inline Qv_Pool* entry_pool_ = nullptr;

  Data* data_;
};
