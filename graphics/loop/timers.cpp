#include "graphics/loop/timers.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <algorithm>
#include <deque>

#include "graphics/core/method_types.h"
#include "values_objects/support/fatal_error.h"

namespace {

// One registered timer.
struct Qv_Timer_Entry {
  Qv_Object object;      // the object whose slot holds the timer method
  Qv_Slot_Key key;       // that slot
  bool once;             // fire once and drop the entry
  std::uint32_t interval;
  std::uint32_t due;     // the next due time
  std::uint32_t start;   // the base of the elapsed time passed to the method
};

// Ordered by due time; entries with equal due times in registration order.
// A pass takes entries off the front and puts repeating ones back, mostly
// near the end, which a deque does without moving the others.
std::deque<std::unique_ptr<Qv_Timer_Entry>>& Timer_List() {
  static std::deque<std::unique_ptr<Qv_Timer_Entry>> list;
  return list;
}

std::uint32_t timer_clock = 0;
int clock_mode = Qv_Timer_Clock_Running;

// Sets the clock to the host time unless the clock is paused.
std::uint32_t Bring_Clock_Up_To_Date() {
  if (clock_mode != Qv_Timer_Clock_Paused) timer_clock = Qv_Time::Current().Millisecond_Count();
  return timer_clock;
}

// After every entry due at the same time or earlier.
void Insert_Timer(std::unique_ptr<Qv_Timer_Entry> entry) {
  auto& list = Timer_List();
  const auto place = std::upper_bound(
      list.begin(), list.end(), entry->due,
      [](std::uint32_t due, const std::unique_ptr<Qv_Timer_Entry>& other) { return due < other->due; });
  list.insert(place, std::move(entry));
}

Qv_Timer_Entry* Find_Timer(const Qv_Object& object, Qv_Slot_Key key) {
  for (auto& entry : Timer_List()) {
    if (entry->object == object && entry->key == key) return entry.get();
  }
  return nullptr;
}

}  // namespace

void Qv_Add_Timer(const Qv_Time& interval, const Qv_Object& object, Qv_Slot_Key key, bool once) {
  auto entry = std::make_unique<Qv_Timer_Entry>();
  entry->object = object;
  entry->key = key;
  entry->once = once;
  entry->interval = interval.Millisecond_Count();
  entry->start = Bring_Clock_Up_To_Date();
  entry->due = entry->start + entry->interval;
  Insert_Timer(std::move(entry));
}

void Qv_Remove_Timer(const Qv_Object& object, Qv_Slot_Key key) {
  auto& list = Timer_List();
  for (auto place = list.begin(); place != list.end(); ++place) {
    if ((*place)->object == object && (*place)->key == key) {
      list.erase(place);
      return;
    }
  }
}

void Qv_Remove_Timers_Of(const Qv_Object& object) {
  std::erase_if(Timer_List(), [&](const auto& entry) { return entry->object == object; });
}

bool Qv_Has_Timer(const Qv_Object& object, Qv_Slot_Key key) {
  return Find_Timer(object, key) != nullptr;
}

void Qv_Reset_Timer_Start(const Qv_Object& object, Qv_Slot_Key key) {
  Qv_Timer_Entry* entry = Find_Timer(object, key);
  if (entry == nullptr) {
    std::cerr << "** Quarvel_Error: Qv_Reset_Timer_Start on " << object << " slot " << key
              << " but hasn't been registered" << std::endl;
    Qv_Fatal_Error();
  }
  entry->start = Bring_Clock_Up_To_Date();
}

void Qv_Set_Timer_Clock_Mode(int mode) {
  const std::uint32_t before = Bring_Clock_Up_To_Date();
  clock_mode = mode;
  const std::uint32_t after = Bring_Clock_Up_To_Date();
  if (after == before) return;
  const std::uint32_t paused = after - before;
  for (auto& entry : Timer_List()) {
    entry->due += paused;
    entry->start += paused;
  }
}

int Qv_Timer_Clock_Mode() { return clock_mode; }

Qv_Time Qv_Fire_Due_Timers() {
  auto& list = Timer_List();
  if (clock_mode == Qv_Timer_Clock_Paused || list.empty()) return Qv_Time(0);
  const std::uint32_t now = Bring_Clock_Up_To_Date();
  bool fired = false;
  while (!list.empty()) {
    Qv_Timer_Entry& first = *list.front();
    if (!(first.due < now)) {
      if (fired && clock_mode == Qv_Timer_Clock_Single_Step) Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Paused);
      return Qv_Time(first.due);
    }
    std::unique_ptr<Qv_Timer_Entry> entry = std::move(list.front());
    list.pop_front();
    // A zero interval would never pass now within this pass: such a timer
    // waits for the next one.
    entry->due = entry->interval != 0 ? entry->due + entry->interval : now;
    const Qv_Object object = entry->object;
    const Qv_Slot_Key key = entry->key;
    const std::uint32_t start = entry->start;
    if (!entry->once) Insert_Timer(std::move(entry));
    entry.reset();
    if (object.Valid()) {
      const Qv_Timer_Method method(object.Get(key));
      if (method.Is_Valid()) method(object, Qv_Time(now - start));
      fired = true;
    }
  }
  return Qv_Time(0);
}

int Qv_Timer_Count() { return static_cast<int>(Timer_List().size()); }

void Qv_Clear_Timers() {
  Timer_List().clear();
  clock_mode = Qv_Timer_Clock_Running;
  timer_clock = 0;
}
