/*
 * Checks how interactors enter and leave the priority list of a window, the lists of the windows
 * that own a set of objects, and the global list. The tests work on a window put on the screen, a
 * window that is never added to it, and two plain objects that stand for interactors. The global
 * list and the trace setting outlast a test, so both are reset after each one.
 */
#include "interactors/dispatch/window_inter_lists.h"

#include <string>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/window/window_update.h"
#include "interactors/core/inter_trace.h"
#include "interactors/tests/interactor_test_support.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using interactor_tests::Output_Capture;

class Window_Inter_Lists : public ::testing::Test {
 protected:
  interactor_tests::Global_List_Of_This_Test global_list_of_this_test;
  void SetUp() override {
    shown = Qv_Window.Create("shown");
    shown.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 40).Set(HEIGHT, 30);
    Qv_Screen.Add_Part(shown);
    Qv_Update_Display();
    unshown = Qv_Window.Create("unshown");
    first = Qv_Root_Object.Create("inter_1");
    second = Qv_Root_Object.Create("inter_2");
  }
  void TearDown() override {
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    for (Qv_Object* object : {&shown, &unshown, &first, &second}) {
      // One test destroys the shown window itself, so validity is checked first.
      if (object->Valid()) object->Destroy();
    }
    Qv_Multi_Owner_Inter_List->Make_Empty();
    Qv_Update_Display();
  }
  // Event_Interests fills three flags, of which the last is wanted here. The drawonable is used
  // without a null test, so pass a window that already has one, such as shown after SetUp.
  static bool Wants_Other_Windows(const Qv_Object& window) {
    bool enter_leave = false, moves = false, other_window = false;
    Qv_Drawonable_In(window, INTERNAL_DRAWONABLE)->Event_Interests(enter_leave, moves, other_window);
    return other_window;
  }

  Qv_Object shown, unshown, first, second;
};

TEST_F(Window_Inter_Lists, AddingMakesTheListAndRemoveFirstKeepsOneItem) {
  // A window has no list at all until the first interactor is added to it.
  EXPECT_EQ(Qv_Window_Inter_List(shown), nullptr);
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_PRIORITIES);
  output.Clear();
  Qv_Add_Inter_To_Window(first, shown, 1, 2, 3, false, false);
  Qv_Add_Inter_To_Window(second, shown, 101, 0, 0, false, false);
  // The first true asks for the old entry to be removed before the new one goes in, so inter_1
  // moves from priority 1 to 1.5 and is not listed twice. The expected trace has no "Removing"
  // line for this step.
  Qv_Add_Inter_To_Window(first, shown, 1.5f, 2, 3, true, false);
  Qv_Remove_Inter_From_Window(second, shown);
  EXPECT_EQ(output.Text(),
            "Adding inter <inter_1> to window <shown> at priority (1,2,3) multi= 0\n"
            "Adding inter <inter_2> to window <shown> at priority (101,0,0) multi= 0\n"
            "Adding inter <inter_1> to window <shown> at priority (1.5,2,3) multi= 0\n"
            "Removing inter <inter_2> from window <shown>\n");
  Qv_Priority_List* list = Qv_Window_Inter_List(shown);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 1);
  // The value 1.5 has an exact float form, so comparing for equality is reliable.
  EXPECT_EQ(list->First()->main, 1.5f);
  EXPECT_FALSE(Wants_Other_Windows(shown));
}

TEST_F(Window_Inter_Lists, MultiWindowRegistrationAsksForOtherWindowsEvents) {
  Qv_Add_Inter_To_Window(first, shown, 1, 0, 0, false, true);
  EXPECT_TRUE(Wants_Other_Windows(shown));
  Qv_Add_Inter_To_Window(first, unshown, 1, 0, 0, false, true);
  // For the window that is not on the screen, the wish is looked up in a slot and not in a
  // drawonable.
  EXPECT_TRUE(static_cast<bool>(unshown.Get(INTERNAL_INIT_WANT_MULTI_WINDOW)));
}

TEST_F(Window_Inter_Lists, OwnerWindowVariantsSkipTheGivenWindow) {
  Qv_Object in_shown = Qv_Root_Object.Create("in_shown");
  Qv_Object in_unshown = Qv_Root_Object.Create("in_unshown");
  in_shown.Add(WINDOW, shown);
  in_unshown.Add(WINDOW, unshown);
  Qv_Value_List objects;
  objects.Add(static_cast<Qv_Value>(in_shown));
  objects.Add(static_cast<Qv_Value>(in_unshown));
  // The objects name their windows in their WINDOW slots. Since shown is the window to skip, only
  // unshown gets an entry.
  Qv_Add_Inter_To_Owner_Windows(first, objects, shown, 1, 0, 0);
  EXPECT_EQ(Qv_Window_Inter_List(shown), nullptr);
  ASSERT_NE(Qv_Window_Inter_List(unshown), nullptr);
  EXPECT_EQ(Qv_Window_Inter_List(unshown)->Count(), 1);
  Qv_Add_Inter_To_Owner_Windows(first, objects, shown, 1, 0, 0);  // removes first
  EXPECT_EQ(Qv_Window_Inter_List(unshown)->Count(), 1);
  Qv_Remove_Inter_From_Owner_Windows(first, objects, shown);
  // Removing the last entry leaves an empty list in place, so the pointer is still there to ask
  // for its count.
  EXPECT_EQ(Qv_Window_Inter_List(unshown)->Count(), 0);
  in_shown.Destroy();
  in_unshown.Destroy();
}

TEST_F(Window_Inter_Lists, GlobalListKeepsMultiWindowInteractors) {
  Qv_Add_Inter_To_Global_List(first, 1, 0, 0);
  Qv_Add_Inter_To_Global_List(second, 2, 0, 0);
  // The second has main priority 2 against 1 and so comes first, although it was added later.
  EXPECT_EQ(Qv_Multi_Owner_Inter_List->First()->object, second);
  Qv_Remove_Inter_From_Global_List(second);
  EXPECT_EQ(Qv_Multi_Owner_Inter_List->Count(), 1);
}

TEST_F(Window_Inter_Lists, DestroyingTheWindowDuringAWalkLeavesTheListToTheWalk) {
  Qv_Add_Inter_To_Window(first, shown, 1, 0, 0, false, false);
  Qv_Add_Inter_To_Window(second, shown, 1, 0, 0, false, false);
  // The cursor has to be on the list before the window goes, because it is the running walk that
  // keeps the list's memory in use.
  Qv_Priority_List_Cursor walk(Qv_Window_Inter_List(shown));
  walk.Start();
  shown.Destroy();
  Qv_Update_Display();
  EXPECT_EQ(walk.Peek(), nullptr);  // emptied; freed when the walk ends
}

}  // namespace
