#include "interactors/dispatch/dispatch.h"

#include <iostream>

#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_machine.h"
#include "interactors/dispatch/deferred_starts.h"
#include "interactors/dispatch/dispatch_mark.h"
#include "interactors/dispatch/modal_wait.h"
#include "interactors/dispatch/priority_list.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"

namespace {

// What an interactor that used the event says about who else may have it.
enum class Run_Also { Nobody, Listed, Named, Everybody };

Run_Also Classify_Run_Also(const Qv_Value& value) {
  if (!value.Is_Nonzero()) return Run_Also::Nobody;
  if (Qv_Value_List::Is_List(value)) return Run_Also::Listed;
  if (Qv_Object::Value_Is_Object(value)) return Run_Also::Named;
  return Run_Also::Everybody;
}

bool List_Holds(const Qv_Value_List& list, const Qv_Object& object) {
  Qv_Value_List walk(list);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Value& item = walk.Get();
    if (Qv_Object::Value_Is_Object(item) && Qv_Object(item) == object) return true;
  }
  return false;
}

// The rules by which the walk goes on once an interactor used the event.
class Walk_Rules {
 public:
  // Whether the walk ends before the interactor of priority p.
  bool Ends_Before(float p) const { return used_ && !restricted_ && p < used_priority_; }

  bool Lets_Run(const Qv_Object& interactor) const {
    if (!used_) return true;
    if (restricted_) {
      return (named_object_.Valid() && interactor == named_object_) ||
             List_Holds(named_list_, interactor);
    }
    return Classify_Run_Also(Qv_Quiet_Slot(interactor, RUN_ALSO)) == Run_Also::Everybody;
  }

  void Note_Used(const Qv_Object& interactor, float p) {
    if (!interactor.Valid()) {
      Use(p);
      return;
    }
    const Qv_Value run_also = Qv_Quiet_Slot(interactor, RUN_ALSO);
    switch (Classify_Run_Also(run_also)) {
      case Run_Also::Nobody: Use(p); break;
      case Run_Also::Listed:
        named_list_ = run_also;
        Use(p);
        restricted_ = true;
        break;
      case Run_Also::Named:
        named_object_ = Qv_Object(run_also);
        Use(p);
        restricted_ = true;
        break;
      case Run_Also::Everybody: break;
    }
  }

 private:
  void Use(float p) {
    used_priority_ = p;
    used_ = true;
  }

  bool used_ = false;
  float used_priority_ = 0;
  bool restricted_ = false;
  Qv_Object named_object_;
  Qv_Value_List named_list_;
};

void Walk(const Qv_Object& window, Qv_Priority_List* window_list, const Qv_Input_Event& event) {
  // Each cursor holds a use of its list, so a window destroyed during the
  // walk keeps its list until the walk ends.
  Qv_Priority_List_Cursor window_walk(window_list);
  Qv_Priority_List_Cursor global_walk(Qv_Multi_Owner_Inter_List);
  window_walk.Start();
  global_walk.Start();
  Walk_Rules rules;
  Qv_Object interactor;
  float priority = 0;
  while (Qv_Priority_List_Cursor::Next_Of_Two(
      global_walk, window_list != nullptr ? &window_walk : nullptr, interactor, priority)) {
    if (!interactor.Valid()) continue;
    if (rules.Ends_Before(priority)) break;
    if (!rules.Lets_Run(interactor)) continue;
    if (Qv_Interactor_Go(interactor, event, window)) rules.Note_Used(interactor, priority);
  }
}

}  // namespace

void Qv_Dispatch_Input_To_Interactors(const Qv_Object& window, const Qv_Input_Event& arrived) {
  // The global event record is overwritten by nested event steps that an
  // interactor's method may run; every interactor of this walk sees the
  // event that arrived.
  Qv_Input_Event event = arrived;
  // The handle is held: the caller's may go with the window.
  const Qv_Object held = Qv_Modal_Key_Window(window, event);
  if (Qv_Modal_Window_Blocks(held, event)) return;
  if (Qv_Process_Deferred_Starts(event, held)) return;
  if (Qv_Dispatch_Mark_Is_Set(held)) {
    std::cerr << "** Processing events for window " << held
              << " but crashed last time, so skipping it.\n";
    return;
  }
  Qv_Set_Dispatch_Mark(held, true);
  Qv_Priority_List* list = Qv_Window_Inter_List(held);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_PRIORITIES)) {
    std::cout << (list != nullptr ? "----Interactors for window "
                                  : "----NO Interactors for window ")
              << held << std::endl;
  }
  Walk(held, list, event);
  Qv_Set_Dispatch_Mark(held, false);
}
