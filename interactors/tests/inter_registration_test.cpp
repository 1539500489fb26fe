// An interactor keeps itself registered in the interactor lists through the
// formulas it inherits from Qv_Interactor: it follows its owner into and out
// of windows, re-sorts when its priority changes, and moves to the global list
// or to the windows of other objects through MULTI_OWNERS.
#include "interactors/dispatch/inter_registration.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/tests/interactor_scene.h"
#include "interactors/tests/interactor_test_support.h"
#include "values_objects/lists/value_list.h"

namespace {

using interactor_scene::Settle;
using interactor_scene::Shown_Window;
using interactor_tests::Output_Capture;

// The fixture starts with two empty shown windows and a box that belongs to neither, with the
// interactor as the box's part. A test changes owners or slots and then calls Settle, because the
// registration formulas run during the display update; a list read before that would still show
// the earlier state.
class Inter_Registration : public ::testing::Test {
 protected:
  // As a member it is built before SetUp and destroyed after TearDown, so TearDown empties the
  // global list first and the saved entries go back into an empty list.
  interactor_tests::Global_List_Of_This_Test global_list_of_this_test;
  void SetUp() override {
    left = Shown_Window("left", 0, 0, 100, 100);
    right = Shown_Window("right", 200, 0, 100, 100);
    box = Qv_Rectangle.Create("box");
    box.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 20).Set(HEIGHT, 20);
    inter = Qv_Interactor.Create("inter");
    box.Add_Part(inter);
  }
  // The windows go first and take their parts with them, so the box may already be gone when its
  // turn comes; Valid guards against destroying it twice.
  void TearDown() override {
    for (Qv_Object* object : {&left, &right, &box}) {
      if (object->Valid()) object->Destroy();
    }
    Qv_Multi_Owner_Inter_List->Make_Empty();
    Settle();
    // Captures what stopping the trace prints, so it stays out of the test log.
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
  }

  // The objects of the window's list, first to last.
  static std::vector<Qv_Object> Listed(const Qv_Object& window) {
    std::vector<Qv_Object> objects;
    // A window without a list gives an empty result, so the tests cannot tell a missing list from
    // an empty one.
    if (const Qv_Priority_List* list = Qv_Window_Inter_List(window)) {
      for (const Qv_Priority_List::Item* item = list->First(); item != nullptr; item = item->next) {
        objects.push_back(item->object);
      }
    }
    return objects;
  }
  static std::vector<Qv_Object> Global() {
    std::vector<Qv_Object> objects;
    for (const Qv_Priority_List::Item* item = Qv_Multi_Owner_Inter_List->First(); item != nullptr;
         item = item->next) {
      objects.push_back(item->object);
    }
    return objects;
  }
  using Objects = std::vector<Qv_Object>;

  Qv_Object left, right, box, inter;
};

TEST_F(Inter_Registration, FollowsItsOwnerIntoAWindowBetweenWindowsAndOut) {
  Settle();
  EXPECT_TRUE(Listed(left).empty());
  EXPECT_EQ(Qv_Quiet_Int(inter, INTERNAL_LAST_WINDOW), 0);  // the box has rank -1

  left.Add_Part(box);
  Settle();
  EXPECT_EQ(Listed(left), Objects{inter});
  EXPECT_EQ(Qv_Quiet_Object(inter, INTERNAL_LAST_WINDOW), left);
  EXPECT_EQ(Qv_Quiet_Object(inter, WINDOW), left);
  // The sort key has three parts: main is the PRIORITY default 1.0, second is the owner's depth
  // and third is the owner's rank, 0 for the only part of the window.
  const Qv_Priority_List::Item* item = Qv_Window_Inter_List(left)->First();
  EXPECT_EQ(item->main, 1.0f);
  EXPECT_EQ(item->second, 2);  // screen 0, window 1, box 2
  EXPECT_EQ(item->third, 0);

  // The detach and the add share one Settle, so the formula meets only the final owner and has to
  // remove the entry from the window it recorded last.
  box.Detach_From_Owner();
  right.Add_Part(box);
  Settle();
  EXPECT_TRUE(Listed(left).empty());
  EXPECT_EQ(Listed(right), Objects{inter});
  EXPECT_EQ(Qv_Quiet_Object(inter, INTERNAL_LAST_WINDOW), right);

  box.Detach_From_Owner();
  Settle();
  EXPECT_TRUE(Listed(right).empty());
  EXPECT_EQ(Qv_Quiet_Int(inter, INTERNAL_LAST_WINDOW), 0);
}

TEST_F(Inter_Registration, AnInteractorOnAWindowItselfIsInThatWindowsList) {
  Qv_Object on_window = Qv_Interactor.Create("on_window");
  right.Add_Part(on_window);
  Settle();
  EXPECT_EQ(Listed(right), Objects{on_window});
  // Depth is counted for the owner, not the interactor: here the owner is the window itself, so 1,
  // where a box inside a window gives 2.
  EXPECT_EQ(Qv_Window_Inter_List(right)->First()->second, 1);  // a top-level window's depth
  EXPECT_EQ(Qv_Quiet_Object(on_window, INTERNAL_LAST_WINDOW), right);
}

TEST_F(Inter_Registration, PriorityAndRankChangesReSortTheWindowList) {
  Qv_Object other_box = Qv_Rectangle.Create("other_box");
  Qv_Object other = Qv_Interactor.Create("other");
  other_box.Add_Part(other);
  left.Add_Part(box);
  left.Add_Part(other_box);
  Settle();
  EXPECT_EQ(Listed(left), (Objects{other, inter}));  // equal priority and depth: higher rank first

  // Main priority is compared before depth and rank, so 5 against 1 puts this interactor first
  // although its box has the lower rank, 0 against 1.
  inter.Set(PRIORITY, 5.0f);
  Settle();
  EXPECT_EQ(Listed(left), (Objects{inter, other}));
  EXPECT_EQ(Qv_Window_Inter_List(left)->First()->main, 5.0f);

  // Back to equal main priorities, so rank decides again: the box has 0, other_box 1 and lower 2.
  // The plain rectangle holds no interactor, and a count of 2 shows that re-adding other_box left
  // no second entry.
  inter.Set(PRIORITY, 1.0f);
  other_box.Detach_From_Owner();
  left.Add_Part(other_box);  // back on top: rank 1 again
  Qv_Object lower = Qv_Rectangle.Create("lower");
  left.Add_Part(lower);      // the box stays at rank 0
  Settle();
  EXPECT_EQ(Listed(left), (Objects{other, inter}));
  EXPECT_EQ(Qv_Window_Inter_List(left)->Count(), 2);
}

TEST_F(Inter_Registration, MultiOwnersTrueMovesTheInteractorToTheGlobalListOnly) {
  left.Add_Part(box);
  Settle();
  inter.Set(MULTI_OWNERS, true);
  Settle();
  EXPECT_TRUE(Listed(left).empty());
  EXPECT_EQ(Global(), Objects{inter});
  // The record of the last windows holds the boolean true while the interactor is in the global
  // list, in place of a list of windows.
  EXPECT_EQ(Qv_Quiet_Slot(inter, INTERNAL_LAST_WINDOWS), Qv_Value(true));

  inter.Set(PRIORITY, 3.0f);  // re-registered in the global list with the new priority
  Settle();
  // Stops the test here on a wrong list, since the next line dereferences the first item.
  ASSERT_EQ(Global(), Objects{inter});
  EXPECT_EQ(Qv_Multi_Owner_Inter_List->First()->main, 3.0f);

  // The integer 0 works like false: the global entry goes and the owner's window gets the
  // interactor back.
  inter.Set(MULTI_OWNERS, 0);
  Settle();
  EXPECT_TRUE(Global().empty());
  EXPECT_EQ(Listed(left), Objects{inter});
}

TEST_F(Inter_Registration, AllWindowsTakesPrecedenceOverMultiOwners) {
  left.Add_Part(box);
  inter.Set(ALL_WINDOWS, true);
  Settle();
  EXPECT_EQ(Global(), Objects{inter});
  EXPECT_EQ(Listed(left), Objects{inter});  // only MULTI_OWNERS takes it out of its window
}

TEST_F(Inter_Registration, AListOfOwnersAddsTheWindowsOfTheListedObjects) {
  Qv_Object target = Qv_Rectangle.Create("target");
  right.Add_Part(target);
  left.Add_Part(box);
  Qv_Value_List owners;
  // The interactor's own box is in the list as well, yet the left window must hold it once, not
  // once through its owner and once through MULTI_OWNERS.
  owners.Add(static_cast<Qv_Value>(box));
  owners.Add(static_cast<Qv_Value>(target));
  inter.Set(MULTI_OWNERS, static_cast<Qv_Value>(owners));
  Settle();
  EXPECT_EQ(Listed(left), Objects{inter});
  EXPECT_EQ(Listed(right), Objects{inter});
  EXPECT_TRUE(Global().empty());

  // Only the window gained through the list is given up; the left one stays because the box still
  // lives there.
  inter.Set(MULTI_OWNERS, false);
  Settle();
  EXPECT_EQ(Listed(left), Objects{inter});
  EXPECT_TRUE(Listed(right).empty());
}

TEST_F(Inter_Registration, AttachingToAWindowAddsAndAsksForMoves) {
  left.Add_Part(box);
  Settle();
  // This call works at once, without Settle. The first pair of flags adds the entry and raises the
  // window's count of move requests from 0 to 1; the second pair undoes both, and the left
  // window's list is untouched.
  Qv_Inter_Attach_To_Window(inter, right, true, true);
  EXPECT_EQ(Listed(right), Objects{inter});
  EXPECT_EQ(Qv_Quiet_Int(right, INTERNAL_WINDOW_WANT_MOVE_CNT), 1);
  Qv_Inter_Attach_To_Window(inter, right, false, false);
  EXPECT_TRUE(Listed(right).empty());
  EXPECT_EQ(Qv_Quiet_Int(right, INTERNAL_WINDOW_WANT_MOVE_CNT), 0);
  EXPECT_EQ(Listed(left), Objects{inter});
}

TEST_F(Inter_Registration, TracedUpkeepNamesEveryChange) {
  left.Add_Part(box);
  Settle();
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_PRIORITIES);
  // Drops the settings line printed when tracing starts, so the text holds just the upkeep.
  output.Clear();
  inter.Set(PRIORITY, 5.0f);
  Settle();
  inter.Set(MULTI_OWNERS, 1);
  Settle();
  Qv_Stop_Tracing_Interactors();
  const std::string text = output.Text();
  EXPECT_NE(text.find("Changing main priority of <inter> to be 5 in <left>\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Removing inter <inter> from window <left>\n"), std::string::npos) << text;
  // The key in the message is main 5 from the change above, depth 2 and rank 0, which shows that
  // the move to the global list carries the current priority along.
  EXPECT_NE(text.find("Adding inter <inter> to global list for Qv_MULTI_OWNERS=true at priority "
                      "(5,2,0)\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Global(), Objects{inter});  // an integer 1 counts as true
  EXPECT_TRUE(Listed(left).empty());
}

using Inter_Registration_Death = Inter_Registration;

TEST_F(Inter_Registration_Death, AStringInMultiOwnersStops) {
  // The block runs in a child process, so the stop does not end the test program. The pattern ends
  // before the type name, which is therefore not checked.
  EXPECT_DEATH(
      {
        left.Add_Part(box);
        inter.Set(MULTI_OWNERS, "everywhere");
        Settle();
      },
      "\\*\\* Quarvel Error: Qv_MULTI_OWNERS slot of <inter> should contain true, false, 0, 1, "
      "or\n   a Qv_Value_List of objects, but it contains a value of type ");
}

TEST_F(Inter_Registration_Death, AnIllegalRecordOfTheLastWindowsStops) {
  EXPECT_DEATH(
      {
        inter.Set(INTERNAL_LAST_WINDOWS, "nowhere", Qv_Set_May_Create);
        Qv_Inter_Update_Multi_Owners(inter, box, 0);
      },
      "\\*\\* Quarvel Error: Illegal Qv_LAST_WINDOWS in Interactor");
}

}  // namespace
