/*
 * Keeps one program-wide list of trace records and compares slot changes with it. Once installed,
 * the hook works when a record exists or an inspector window is open: it reads the changed slot,
 * lets the matching records report, then refreshes the windows. A reporting record writes to the
 * error stream, while a collecting one gathers old values and shows them after its display item.
 * any_records mirrors whether the list is empty, so code that adds or removes records must call
 * Note_List_Changed afterwards.
 */
#include "inspector/slot_tracing.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/object_view.h"
#include "inspector/printed_text.h"
#include "values_objects/support/fatal_error.h"

namespace {

// Records in order of addition. A walk of the hook holds its own handles,
// so a record removed during a report lives until the walk lets it go.
std::vector<std::shared_ptr<Slot_Trace_Record>>& Trace_List() {
  // Allocated once and not deleted, so the list still exists if static objects change slots while
  // the program exits.
  static auto* list = new std::vector<std::shared_ptr<Slot_Trace_Record>>;
  return *list;
}

// Whether the list holds a record: the hook's one test while it is empty.
bool any_records = false;

void Note_List_Changed() { any_records = !Trace_List().empty(); }

const Qv_Value No_Value;

void Add_Record(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, std::uint16_t flags) {
  if (!object.Valid() && key == 0 && !value.Is_Nonzero()) {
    Qv_Clear_Slot_Traces();
    return;
  }
  auto record = std::make_shared<Slot_Trace_Record>();
  record->object = object;
  record->key = key;
  record->value = value;
  record->flags = flags;
  record->last_value = Qv_Value(0);
  Trace_List().push_back(std::move(record));
  Note_List_Changed();
}

// The hook's work, kept out of it so that the hook is a few instructions
// while nothing is traced and no window is open.
[[gnu::noinline]] void Report_And_Refresh(Qv_Slot slot, int reason) {
  if (any_records) {
    // Object, key and value are read once before the walk, so every record is compared with the
    // same change even if a report sets the slot again.
    const Qv_Object changed = slot.Owning_Object();
    const Qv_Slot_Key key = slot.Key();
    const Qv_Value new_value = slot.Get();
    // This copies the shared pointers, not the records; a record added by a report is not visited
    // in this walk.
    const auto walk = Trace_List();
    for (const auto& record : walk) {
      if (record->Matches(changed, key, new_value)) record->Report(new_value, reason);
    }
  }
  if (Qv_Any_Inspector_Window_Open()) refresh_on_slot_change(slot, reason);
}

}  // namespace

bool Slot_Trace_Record::Equals(const Qv_Object& other_object, Qv_Slot_Key other_key, const Qv_Value& other_value,
                               bool other_collecting) const {
  return object == other_object && key == other_key && value == other_value && collecting == other_collecting;
}

bool Slot_Trace_Record::Matches(const Qv_Object& changed, Qv_Slot_Key changed_key,
                                const Qv_Value& new_value) const {
  // A record for any object, key LEFT and value 10 matches when LEFT becomes 10 on some object,
  // but not when it becomes 11. A change without a key matches only records whose key is 0.
  return (object == Qv_Object() || (changed.Valid() && changed == object)) &&
         (key == 0 || (changed_key != 0 && changed_key == key)) &&
         (!value.Has_Value() || (new_value.Has_Value() && new_value == value));
}

void Slot_Trace_Record::Report(const Qv_Value& new_value, int reason) {
  if ((flags & Qv_Trace_Active) == 0) return;
  if (collecting) {
    // The old value is stored when the slot moves away from it. Started at 1 and set to 2, the
    // empty list takes 1; set to 3, it takes 2 and reads 2, 1; set to 3 again, it stays. If the
    // first set repeats 1, the list takes 1 at once, and a following set to 2 adds nothing because
    // 1 already stands first.
    const bool first_differs = collected.Is_Empty() || !(collected.Get_Nth(0) == last_value);
    if (collected.Is_Empty() || (first_differs && !(new_value == last_value))) {
      collected.Add(last_value, false, false);
    }
    show_old_values(display, Qv_Value_List(Qv_Value(collected)), nullptr);
  } else {
    std::cerr << "%% Slot " << Qv_Inspector_Key_Name(key) << " in object " << object << " has been set to ";
    new_value.Print(std::cerr);
    std::cerr << "\n   Reason: " << Qv_Slot_Change_Reason_Name(reason) << std::endl;
  }
  if (display.Valid()) display.Set(TEXT, Qv_Inspector_Value_Text(new_value).c_str());
  last_value = new_value;
  // The break comes last, so last_value already holds the new value when the debugger stops.
  if ((flags & Qv_Trace_Break) != 0) Qv_Inspector_Debugger_Break("Break on slot set");
}

const char* Qv_Slot_Change_Reason_Name(int reason) {
  switch (reason) {
    case 0:
      return "no reason specified.";
    case Qv_Slot_Was_Set:
      return "the slot was set.";
    case Qv_Slot_Was_Validated:
      return "a constraint was evaluated.";
    case Qv_Slot_Record_Freed:
      return "the slot was destroyed.";
    case Qv_Slot_Passed_Down:
      return "the slot inherited a value.";
    default:
      return "invalid reason.";
  }
}

void Qv_Add_Slot_Trace(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value) {
  Add_Record(object, key, value, Qv_Trace_Active);
}

void Qv_Add_Slot_Break(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value) {
  Add_Record(object, key, value, Qv_Trace_Active | Qv_Trace_Break);
}

void Qv_Remove_Slot_Trace(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value) {
  auto& list = Trace_List();
  std::erase_if(list, [&](const std::shared_ptr<Slot_Trace_Record>& record) {
    return record->Equals(object, key, value, false);
  });
  Note_List_Changed();
}

void Qv_Clear_Slot_Traces() {
  // Moved out first: releasing a record may change slots and so call the hook.
  auto records = std::move(Trace_List());
  // A moved-from vector has no guaranteed content, so it is cleared before any_records is
  // recomputed; the records are released at the end of the function, when the list is already
  // empty.
  Trace_List().clear();
  Note_List_Changed();
}

void Qv_Start_Slot_Value_Tracing(const Qv_Object& object, Qv_Slot_Key key) {
  if (!object.Valid() || key == 0) {
    std::cerr << "** Qv_Start_Slot_Value_Tracing:\n   You must specify both an object and a slot key to trace "
                 "values.\n"
              << std::flush;
    return;
  }
  // Read before a new record joins the list, so a change caused by the read itself is not
  // collected for it.
  const Qv_Value current = object.Get(key, Qv_Get_Errors_As_Values);
  if (Slot_Trace_Record* record = find_slot_trace_record(object, key, true)) {
    record->flags |= Qv_Trace_Active;
    return;
  }
  auto record = std::make_shared<Slot_Trace_Record>();
  record->object = object;
  record->key = key;
  record->collecting = true;
  record->flags = Qv_Trace_Active | Qv_Trace_Collecting;
  record->last_value = current;
  Trace_List().push_back(std::move(record));
  Note_List_Changed();
}

void Qv_Stop_Slot_Value_Tracing(const Qv_Object& object, Qv_Slot_Key key) {
  for (const auto& record : Trace_List()) {
    // Flags 0x3 become 0x2: the record stays in the list with its collected values, and starting
    // again brings the flags back to 0x3.
    if (record->Equals(object, key, No_Value, true)) record->flags &= ~Qv_Trace_Active;
  }
}

void Qv_Install_Slot_Set_Hook() { Qv_Slot_Change_Hook = Qv_Slot_Trace_Hook; }

void Qv_Slot_Trace_Hook(Qv_Slot slot, int reason) {
  if (any_records || Qv_Any_Inspector_Window_Open()) Report_And_Refresh(slot, reason);
}

Slot_Trace_Record* find_slot_trace_record(const Qv_Object& object, Qv_Slot_Key key, bool collecting) {
  for (const auto& record : Trace_List()) {
    if (record->Equals(object, key, No_Value, collecting)) return record.get();
  }
  return nullptr;
}

std::uint16_t slot_trace_flags(const Qv_Object& object, Qv_Slot_Key key) {
  const Slot_Trace_Record* record = find_slot_trace_record(object, key, true);
  return record != nullptr ? record->flags : 0;
}

std::uint16_t attach_trace_display(const Qv_Object& object, Qv_Slot_Key key, const Qv_Object& item) {
  Slot_Trace_Record* record = find_slot_trace_record(object, key, false);
  if (record == nullptr) return 0;
  record->display = item;
  return record->flags;
}

Qv_Value_List collected_slot_values(const Qv_Object& object, Qv_Slot_Key key, const Qv_Object& item) {
  Slot_Trace_Record* record = find_slot_trace_record(object, key, true);
  if (record == nullptr) return Qv_Value_List();
  record->display = item;
  return record->collected;
}

void Qv_Inspector_Debugger_Break(const char* occasion) {
  if (Qv_Debugger_Attached()) {
    Qv_Break_Into_Debugger_If_Attached();
  } else {
    std::cerr << "%% " << occasion << ": no debugger is attached, going on." << std::endl;
  }
}
