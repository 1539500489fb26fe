/*
 * Puts interactors into the sorted lists that windows hold in a slot, or into the one global list,
 * and takes them out again. A window's list is made on the first addition and found through its
 * slot from then on. Registration by a list of objects works through the single-window functions,
 * one object's window at a time, and leaves out the window passed in.
 */
#include "interactors/dispatch/window_inter_lists.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "values_objects/objects/object_forward.h"
#include "windows_layer/drawonable/drawonable.h"

// Must point to a list before either of the global-list functions is called.
Qv_Priority_List* Qv_Multi_Owner_Inter_List = nullptr;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

Qv_Object Window_Of(const Qv_Object& object) { return Qv_Quiet_Object(object, WINDOW); }

}  // namespace

void Qv_Window_Want_Other_Window_Events(const Qv_Object& window) {
  // A window without a drawonable gets the request recorded in a slot instead.
  if (Qv_Drawonable* drawonable = Qv_Drawonable_In(window, INTERNAL_DRAWONABLE)) {
    drawonable->Want_Other_Window_Events(true);
  } else {
    window.Set(INTERNAL_INIT_WANT_MULTI_WINDOW, true, create_or_set);
  }
}

Qv_Priority_List* Qv_Window_Inter_List(const Qv_Object& window) {
  return Qv_Priority_List::From_Value(Qv_Quiet_Slot(window, INTERNAL_INTER_LIST));
}

void Qv_Add_Inter_To_Window(const Qv_Object& interactor, const Qv_Object& window, float main,
                            int32_t second, int32_t third, bool remove_first, bool multi) {
  Qv_Priority_List* list = Qv_Window_Inter_List(window);
  // Removing first keeps one item per interactor. Without remove_first an existing list is left as
  // it is, and the interactor gets a further item if it already has one.
  if (list != nullptr && remove_first) {
    list->Remove(interactor);
  } else if (list == nullptr) {
    list = Qv_Priority_List::Create();
    // The use that Create gives the new list becomes the slot's, so none is added here.
    window.Set(INTERNAL_INTER_LIST, list->As_Value(), create_or_set);
  }
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << "Adding inter " << interactor << " to window " << window << " at priority ("
              << main << "," << second << "," << third << ") multi= " << (multi ? 1 : 0)
              << std::endl;
  }
  list->Add(interactor, main, second, third);
  if (multi) Qv_Window_Want_Other_Window_Events(window);
}

void Qv_Remove_Inter_From_Window(const Qv_Object& interactor, const Qv_Object& window) {
  if (!window.Valid()) return;
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << "Removing inter " << interactor << " from window " << window << std::endl;
  }
  if (Qv_Priority_List* list = Qv_Window_Inter_List(window)) list->Remove(interactor);
}

void Qv_Add_Inter_To_Global_List(const Qv_Object& interactor, float main, int32_t second,
                                 int32_t third) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << "Adding inter " << interactor
              << " to global list for Qv_MULTI_OWNERS=true at priority (" << main << "," << second
              << "," << third << ")" << std::endl;
  }
  Qv_Multi_Owner_Inter_List->Add(interactor, main, second, third);
}

void Qv_Remove_Inter_From_Global_List(const Qv_Object& interactor) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << "Removing inter " << interactor << " from global list for Qv_MULTI_OWNERS=true"
              << std::endl;
  }
  Qv_Multi_Owner_Inter_List->Remove(interactor);
}

void Qv_Add_Inter_To_Owner_Windows(const Qv_Object& interactor, const Qv_Value_List& objects,
                                   const Qv_Object& window, float main, int32_t second,
                                   int32_t third) {
  // The copy has its own current position, so walking it leaves the caller's list alone.
  Qv_Value_List walk(objects);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Value& item = walk.Get();
    if (!Qv_Object::Value_Is_Object(item) || !Qv_Object(item).Valid()) return;
    const Qv_Object object_window = Window_Of(Qv_Object(item));
    if (object_window != window) {
      // Removing first matters when objects share a window: for objects in W1, W2 and W2 with W1
      // passed as window, the interactor ends up once in W2.
      Qv_Add_Inter_To_Window(interactor, object_window, main, second, third, true, true);
    }
  }
}

void Qv_Remove_Inter_From_Owner_Windows(const Qv_Object& interactor, const Qv_Value_List& objects,
                                        const Qv_Object& window) {
  Qv_Value_List walk(objects);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Value& item = walk.Get();
    // An object that is no longer valid has no window to look up; the entries after it are still
    // handled.
    if (!Qv_Object::Value_Is_Object(item) || !Qv_Object(item).Valid()) continue;
    const Qv_Object object_window = Window_Of(Qv_Object(item));
    // A second object in the same window finds the interactor already gone, which Remove ignores.
    if (object_window != window) Qv_Remove_Inter_From_Window(interactor, object_window);
  }
}

void Qv_Release_Window_Inter_List(const Qv_Object& window) {
  Qv_Priority_List* list = Qv_Window_Inter_List(window);
  if (list == nullptr) return;
  // Walks still running hold uses of their own, so the list may outlive this call; emptying it
  // makes them end without yielding more. The slot is cleared before the release, so it never
  // holds a freed list.
  list->Make_Empty();
  window.Set(INTERNAL_INTER_LIST, 0, create_or_set);
  list->Release_Use();
}
