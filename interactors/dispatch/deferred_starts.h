// Deferred starts: an interactor whose START_WHEN names a click or a drag is
// not started on the press. The press is parked in a record until a later
// event decides: a release without moving starts a click, a move of 3 pixels
// or more starts a drag, and an event that rules out the awaited click or
// drag aborts the start. While any start is pending, every input event of
// every window goes to the pending starts and to nothing else.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/input/input_event.h"

// One parked start.
struct Qv_Deferred_Start_Record {
  Qv_Object interactor;
  Qv_Object window;          // the window of the press
  Qv_Object start_object;    // what the start where-test found at the press
  Qv_Input_Char start_pattern;  // the START_WHEN character, button state CLICK or DRAG
  Qv_Input_Char press_char;  // the character of the press
  int press_x = 0;           // the press in the window's coordinates
  int press_y = 0;
  Qv_Deferred_Start_Record* next = nullptr;
  bool removed = false;  // taken off the list; freed once no processing runs
};

// The pending starts, newest first.
extern Qv_Deferred_Start_Record* Qv_Deferred_Start_List;

// How far the pointer moves, in either direction, before a press is a drag.
inline constexpr int Qv_DEFERRED_MOVE_THRESHOLD = 3;

// Parks the press of the event for the interactor and asks the window for
// mouse moves until the start is decided.
void Qv_Add_Deferred_Start(const Qv_Object& interactor, const Qv_Input_Event& event,
                           const Qv_Object& window, const Qv_Object& start_object,
                           const Qv_Input_Char& start_pattern);
// Lets every pending start decide on the event; true when any was pending,
// so that the event goes no further.
bool Qv_Process_Deferred_Starts(const Qv_Input_Event& event, const Qv_Object& window);
// Decides one record on the event of the window: start, abort, or neither
// (the record keeps waiting).
void Qv_Check_Deferred_Start(const Qv_Deferred_Start_Record& record, const Qv_Input_Event& event,
                             const Qv_Object& window, bool& start, bool& abort);
// Starts the parked interactor as if the press had started it now.
void Qv_Deferred_Start(const Qv_Deferred_Start_Record& record);
// Drops every pending start (at shut-down).
void Qv_Clear_Deferred_Starts();
// Takes the record off the list, gives back the window's move request and
// frees it (later, while a processing of the list still runs). Removing a
// record twice does nothing.
void Qv_Remove_Deferred_Start(Qv_Deferred_Start_Record* record);
