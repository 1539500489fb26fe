/*
 * Parks presses at the front of a linked list, each with a request for mouse moves in its window,
 * and shows later events to the pending records until each one starts or aborts. A start replays
 * the stored press through the interactor's start method with the window's dispatch mark set. That
 * method can re-enter the list, so a record taken off during a processing is only retired, and the
 * outermost processing frees it.
 */
#include "interactors/dispatch/deferred_starts.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "graphics/shapes/shape_support.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_machine.h"
#include "interactors/dispatch/dispatch_mark.h"
#include "interactors/dispatch/window_moves.h"
#include "values_objects/objects/object_forward.h"

Qv_Deferred_Start_Record* Qv_Deferred_Start_List = nullptr;

namespace {

// Records removed while a processing of the list runs stay readable until
// the outermost processing ends: a start method may run nested event steps
// that decide and remove records the outer walk still holds.
int processing_depth = 0;
std::vector<Qv_Deferred_Start_Record*> retired_records;

void Free_Retired_Records() {
  for (Qv_Deferred_Start_Record* record : retired_records) delete record;
  retired_records.clear();
}

}  // namespace

void Qv_Add_Deferred_Start(const Qv_Object& interactor, const Qv_Input_Event& event,
                           const Qv_Object& window, const Qv_Object& start_object,
                           const Qv_Input_Char& start_pattern) {
  auto* record =
      new Qv_Deferred_Start_Record{interactor,       window,  start_object, start_pattern,
                                   event.input_char, event.x, event.y,      Qv_Deferred_Start_List};
  Qv_Deferred_Start_List = record;
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Adding " << interactor << " to deferred list" << std::endl;
  }
  // This request is given back by Qv_Remove_Deferred_Start, so a record must leave the list
  // through that function for the requests to stay paired.
  Qv_Window_Want_Moves(window, true);
}

bool Qv_Process_Deferred_Starts(const Qv_Input_Event& event, const Qv_Object& window) {
  if (Qv_Deferred_Start_List == nullptr) return false;
  ++processing_depth;
  Qv_Deferred_Start_Record* record = Qv_Deferred_Start_List;
  while (record != nullptr) {
    // Taken before a start method can run. If a nested step removes the successor, it stays
    // readable with its removed flag set and its own next pointer intact, so the walk skips it and
    // goes on.
    Qv_Deferred_Start_Record* next = record->next;
    if (!record->removed) {
      bool start = false;
      bool abort = false;
      Qv_Check_Deferred_Start(*record, event, window, start, abort);
      if (start) Qv_Deferred_Start(*record);
      // A nested event during the start finds the window marked and removes this record itself;
      // the removal here then returns at once.
      if (start || abort) Qv_Remove_Deferred_Start(record);
    }
    record = next;
  }
  if (--processing_depth == 0) Free_Retired_Records();
  return true;
}

// With a press at (10, 10), an event at (13, 10) is 3 pixels away and starts a drag or aborts a
// click. One at (12, 12) is 2 away in both directions, so only a release there decides. An event
// in another window counts as a move.
void Qv_Check_Deferred_Start(const Qv_Deferred_Start_Record& record, const Qv_Input_Event& event,
                             const Qv_Object& window, bool& start, bool& abort) {
  const bool traced = Qv_Trace_Is_On_For(record.interactor);
  if (traced) std::cout << "Checking deferred start of " << record.interactor;
  start = false;
  abort = false;
  if (Qv_Dispatch_Mark_Is_Set(record.window)) {
    std::cerr << "** Processing events for window " << record.window
              << " but crashed last time, so aborting deferred.\n";
    abort = true;
    return;
  }
  const Qv_Input_Char& character = event.input_char;
  const bool drag = record.start_pattern.Button_State() == Qv_BUTTON_DRAG;
  // Tested before the distance, so that a new press far away or in another window aborts a waiting
  // drag instead of starting it.
  if (character.Button_State() == Qv_BUTTON_DOWN || character.Click_Count() == 0) {
    abort = true;
  } else if (window != record.window ||
             std::abs(event.x - record.press_x) >= Qv_DEFERRED_MOVE_THRESHOLD ||
             std::abs(event.y - record.press_y) >= Qv_DEFERRED_MOVE_THRESHOLD) {
    (drag ? start : abort) = true;
  } else if (character.Button_State() == Qv_BUTTON_UP) {
    (drag ? abort : start) = true;
  }
  if (traced) {
    std::cout << ". Returning abort " << (abort ? 1 : 0) << " start " << (start ? 1 : 0)
              << std::endl;
  }
}

void Qv_Deferred_Start(const Qv_Deferred_Start_Record& record) {
  // Handles of our own: the record may be removed by nested event steps.
  const Qv_Object interactor = record.interactor;
  const Qv_Object window = record.window;
  const Qv_Object start_object = record.start_object;
  if (!interactor.Valid()) return;
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) {
    std::cout << "Deferred Starting " << interactor << std::endl;
  }
  Qv_Trace_If_Next_Interactor(interactor);
  // Rebuilt from the stored press, so the interactor starts where the button went down and not
  // where the deciding event happened.
  const Qv_Input_Event event{record.press_char, record.press_x, record.press_y,
                             Qv_Object_Drawonable(window), 0};
  // If the start method never returns, the mark stays set, and later events abort the window's
  // pending starts.
  Qv_Set_Dispatch_Mark(window, true);
  Qv_Record_Inter_Start(interactor, window, start_object, event);
  Qv_Call_Inter_State_Method(interactor, INTERNAL_INTER_START_METHOD, start_object, window, event);
  Qv_Set_Dispatch_Mark(window, false);
}

void Qv_Remove_Deferred_Start(Qv_Deferred_Start_Record* record) {
  if (record == nullptr || record->removed) return;
  // Must come before the window handle is cleared below.
  Qv_Window_Want_Moves(record->window, false);
  for (Qv_Deferred_Start_Record** link = &Qv_Deferred_Start_List; *link != nullptr;
       link = &(*link)->next) {
    if (*link == record) {
      *link = record->next;
      break;
    }
  }
  // The flag and the untouched next pointer are what a walk still holding this record relies on.
  record->removed = true;
  record->interactor = Qv_Object();
  record->window = Qv_Object();
  record->start_object = Qv_Object();
  if (processing_depth > 0) {
    retired_records.push_back(record);
  } else {
    delete record;
  }
}

void Qv_Clear_Deferred_Starts() {
  while (Qv_Deferred_Start_List != nullptr) Qv_Remove_Deferred_Start(Qv_Deferred_Start_List);
}
