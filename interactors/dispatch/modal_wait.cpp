/*
 * Keeps a wait as state on the window itself: one slot says whether it is being waited for,
 * another holds the answer. The waiting call sets both, then runs event steps until it finds the
 * waiting slot back at zero; the finishing call clears that slot and stores the answer. Modal
 * waits also enter a shared list, whose front entry the two dispatch queries consult after
 * dropping invalid ones.
 */
#include "interactors/dispatch/modal_wait.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/window/window_update.h"
#include "interactors/core/inter_trace.h"
#include "values_objects/objects/object_forward.h"

Qv_Value_List Qv_Modal_Window_List;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The slot holds 1 for a modal wait, 2 for a plain one and 0 for none; a slot that is missing or
// holds no integer reads as 0.
int Waiting_State(const Qv_Object& window) {
  const Qv_Value& value =
      window.Get(INTERNAL_WAITING_FOR_COMPLETION, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  return value.Type() == Qv_INT_ID ? static_cast<int>(value) : 0;
}

// Takes the window off the list and out of waiting, whatever ended the wait.
void End_Wait(const Qv_Object& window) {
  Qv_Remove_Modal_Window(window);
  if (window.Valid()) window.Set(INTERNAL_WAITING_FOR_COMPLETION, 0, create_or_set);
}

// Drops the front entries that are no longer valid windows.
void Drop_Invalid_Front_Entries() {
  // Stops at the first valid object, so invalid entries further back stay until they reach the
  // front.
  while (Qv_Modal_Window_List.Length() > 0) {
    const Qv_Value& front = Qv_Modal_Window_List.Get_Nth(0);
    if (Qv_Object::Value_Is_Object(front) && Qv_Object(front).Valid()) return;
    Qv_Modal_Window_List.Move_Nth(0);
    Qv_Modal_Window_List.Delete();
  }
}

}  // namespace

void Qv_Pop_Up_Window_And_Wait(const Qv_Object& window, Qv_Value& value, bool modal) {
  value = Qv_No_Value;
  if (!window.Valid()) return;
  if (Waiting_State(window) != 0) {
    std::cerr << "** Quarvel Error: Window " << window
              << " already popped up but called Qv_Pop_Up_Window_And_Wait on it again\n";
    Qv_Abort_On_Object(window, INTERNAL_WAITING_FOR_COMPLETION);
  }
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) {
    std::cout << "<>popup on " << window << " Modal " << (modal ? 1 : 0) << std::endl;
  }
  window.Set(VISIBLE, true);
  if (!window.Get_Owner_Object().Valid()) Qv_Screen.Add_Part(window);
  // Overwrites the answer of an earlier wait, so a main loop that stops early yields 0 and not a
  // stale value.
  window.Set(INTERNAL_COMPLETION_VALUE, 0, create_or_set);
  window.Set(INTERNAL_WAITING_FOR_COMPLETION, modal ? 1 : 2, create_or_set);
  if (modal) Qv_Add_Modal_Window(window);
  const Qv_Object held = window;  // the caller's handle may go with the window
  // A handler run by a step may start a wait of its own. If A waits and a handler waits for B, B's
  // loop runs inside A's step, so A's call returns only after B's has ended, even when A is
  // finished first.
  while (Qv_Run_Event_Step(true) && held.Valid() && Waiting_State(held) != 0) {
  }
  if (held.Valid()) value = held.Get(INTERNAL_COMPLETION_VALUE);
  End_Wait(held);
}

void Qv_Finish_Pop_Up_Waiting(const Qv_Object& window, const Qv_Value& value) {
  if (Waiting_State(window) == 0) {
    std::cerr << "**QUARVEL Warning: Called Qv_Finish_Pop_Up_Waiting on " << window
              << " without prior Qv_Pop_Up_Window_And_Wait; continuing.\n";
  }
  Qv_Remove_Modal_Window(window);
  // The waiting loop reads this slot only between steps, so the answer stored just after it is
  // still in time.
  window.Set(INTERNAL_WAITING_FOR_COMPLETION, 0, create_or_set);
  window.Set(INTERNAL_COMPLETION_VALUE, value, create_or_set);
  window.Set(VISIBLE, false);
}

void Qv_Add_Modal_Window(const Qv_Object& window) {
  Qv_Modal_Window_List.Add(static_cast<Qv_Value>(window), false);
}

void Qv_Remove_Modal_Window(const Qv_Object& window) {
  if (Qv_Modal_Window_List.Length() == 0) return;
  Qv_Modal_Window_List.Move_Nth(-1);
  if (Qv_Modal_Window_List.Find(static_cast<Qv_Value>(window))) Qv_Modal_Window_List.Delete();
}

Qv_Object Qv_Modal_Key_Window(const Qv_Object& window, Qv_Input_Event& event) {
  Drop_Invalid_Front_Entries();
  const int code = event.input_char.Code();
  // A key has click count 0 and a positive code outside the range from Qv_CODE_LEFT to
  // Qv_CODE_MOUSE, both ends included.
  const bool key = event.input_char.Click_Count() == 0 && code > 0 && (code < Qv_CODE_LEFT || code > Qv_CODE_MOUSE);
  if (!key || Qv_Modal_Window_List.Length() == 0 || !window.Valid()) return window;
  const Qv_Object front(Qv_Modal_Window_List.Get_Nth(0));
  if (front == window) return window;
  for (Qv_Object owner = front.Get_Owner_Object(); owner.Valid() && !Qv_Is_Screen(owner);
       owner = owner.Get_Owner_Object()) {
    if (owner != window) continue;
    Qv_Convert_Coordinates(window, event.x, event.y, front, event.x, event.y);
    if (Qv_Drawonable* drawonable = Qv_Window_Drawonable(front)) event.drawonable = drawonable;
    return front;
  }
  return window;
}

bool Qv_Modal_Window_Blocks(const Qv_Object& window, const Qv_Input_Event& event) {
  Drop_Invalid_Front_Entries();
  if (Qv_Modal_Window_List.Length() == 0) return false;
  const Qv_Object front(Qv_Modal_Window_List.Get_Nth(0));
  if (window == front) return false;
  // Climbs the owners towards the screen; meeting the front modal window means the window lies
  // inside it. An invalid window starts with no owner and counts as outside.
  for (Qv_Object owner = window.Valid() ? window.Get_Owner_Object() : Qv_Object(); ;
       owner = owner.Get_Owner_Object()) {
    if (owner == front) return false;
    if (!owner.Valid() || Qv_Is_Screen(owner)) break;
  }
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << "----Input for window " << window << " ignored\n"
              << "----  because the modal window " << front << " is blocking input" << std::endl;
  }
  const Qv_Input_Char& character = event.input_char;
  if (character.Button_State() == Qv_BUTTON_DOWN || character.Click_Count() == 0) {
    Qv_Object_Beep(Qv_Screen);
  }
  return true;
}
