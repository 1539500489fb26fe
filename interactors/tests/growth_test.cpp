// Interactors and undo handlers made and destroyed on one long-lived window
// leave nothing behind: no entries in the window's interactor list, and no
// recorded commands once their handler is gone.
#include <gtest/gtest.h>

#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

// Every object that is not destroyed: the root object and its instances,
// theirs, and so on.
int Live_Objects(const Qv_Object& prototype = Qv_Root_Object) {
  int count = 1;
  Qv_Instance_Iterator instances(prototype);
  for (instances.Move_First(); !instances.Past_End(); instances.Move_Next()) {
    count += Live_Objects(instances.Get());
  }
  return count;
}

void Settle() {
  Qv_Update_Display();
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
}

int Entries_Of(const Qv_Object& window) {
  const Qv_Priority_List* list = Qv_Window_Inter_List(window);
  return list != nullptr ? list->Count() : 0;
}

// A drag through the host queue from (20, 20) to (30, 25).
void Drag(Qv_Host_Window host) {
  Qv_Windows_Test::Move_Pointer_In(host, 20, 20);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  Qv_Windows_Test::Move_Pointer_In(host, 30, 25);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Settle();
}

TEST(Growth, TenThousandInteractorsAndHandlersOnOneWindowLeaveNothingBehind) {
  Qv_Main_Loop_Running = true;
  Qv_Object window = interactor_tests::Shown_Window("long_lived", 0, 0, 200, 100);
  Qv_Object box = interactor_tests::Placed(Qv_Rectangle, "long_lived_box", 10, 10, 50, 30, window);
  Settle();
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  const int objects_before = Live_Objects();
  const int entries_before = Entries_Of(window);

  for (int i = 0; i < 10000; ++i) {
    Qv_Object interactor = Qv_Move_Grow_Interactor.Create();
    box.Add_Part(interactor);
    Qv_Object handler = Qv_Multiple_Undo_Object.Create();
    window.Set(UNDO_HANDLER, handler, Qv_Set_May_Create | Qv_Set_May_Exist);
    box.Set(LEFT, 10).Set(TOP, 10);
    Settle();
    ASSERT_EQ(Entries_Of(window), entries_before + 1) << "at " << i;
    Drag(host);
    ASSERT_EQ(interactor_tests::Box_Of(box), (interactor_tests::Box{20, 15, 50, 30})) << "at " << i;
    ASSERT_EQ(Qv_Value_List(handler.Get(COMMAND)).Length(), 1) << "at " << i;
    interactor.Destroy();
    window.Set(UNDO_HANDLER, 0);
    handler.Destroy();
    ASSERT_EQ(Entries_Of(window), entries_before) << "at " << i;
  }
  box.Set(LEFT, 10).Set(TOP, 10);
  Settle();
  EXPECT_EQ(Live_Objects(), objects_before);

  // A new interactor on the same window works as the first one did.
  box.Add_Part(Qv_Move_Grow_Interactor.Create("last_mover"));
  Settle();
  Drag(host);
  EXPECT_EQ(interactor_tests::Box_Of(box), (interactor_tests::Box{20, 15, 50, 30}));
  window.Destroy();
  Settle();
}

}  // namespace
