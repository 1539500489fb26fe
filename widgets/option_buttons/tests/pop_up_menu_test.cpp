// Pop-up menu interactors end to end through the host queue: a right press
// opens the menu with its corner under the pointer in screen coordinates;
// a release on an entry sets VALUE and runs the entry's command, a release
// outside leaves VALUE; every instance has its own window; a pop-up from a
// window under a modal wait takes input during the wait.
#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "windows_layer/time/time_value.h"
#include "widgets/option_buttons/pop_up_menu_interactor.h"
#include "widgets/option_buttons/tests/option_button_scene.h"

namespace {

using namespace option_scene;

// Shared by the whole test program, so a test that checks the count sets it to 0 first.
int copies_run = 0;
void count_copy(Qv_Object) { ++copies_run; }
Qv_Registered_Method<Qv_Object_Method_Type> count_copy_wrapper(count_copy, "test_count_pop_up_copy");

// A window with a pop-up menu of Cut, Copy (a command that counts its runs)
// and Paste on a right press anywhere in it.
class Pop_Up_Scene : public button_scene::Window_Of_Buttons {
 public:
  explicit Pop_Up_Scene(const char* name) : Window_Of_Buttons(name, 300, 200) {
    // The command becomes entry 1, between the strings "Cut" (0) and "Paste" (2); the tests pick
    // entries by these indices.
    copy = Qv_Command.Create("copy_entry");
    copy.Set(LABEL, "Copy").Set(DO_METHOD, &count_copy_wrapper);
    Qv_Value_List items;
    items.Add("Cut");
    items.Add(Qv_Value(copy));
    items.Add("Paste");
    pop_up = Qv_Pop_Up_Menu_Interactor.Create(name);
    pop_up.Set(START_WHEN, Qv_Input_Char("ANY_RIGHT_DOWN").Pack_As_Value()).Set(ITEMS, items);
    window.Add_Part(pop_up);
    widget_scene::Settle();
  }
  ~Pop_Up_Scene() {
    // The pop-up goes first, while the command in its ITEMS still exists. The base class is
    // destroyed after this body, so the window is still there too.
    if (pop_up.Valid()) pop_up.Destroy();
    copy.Destroy();
  }
  Qv_Object Window() const { return Pop_Up(pop_up); }
  void Right_Press_At(int x, int y) const {
    // The pointer moves before the press because Press takes no position of its own.
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Right);
    widget_scene::Deliver_Queued_Input();
  }
  void Right_Release_On_Entry(int n) const {
    const Qv_Object menu = Menu_Of(pop_up), entry = Item(menu, n);
    // The target is the entry's centre, relative to the pop-up's host window and not the scene's:
    // a menu LEFT of 2, an entry LEFT of 3 and a WIDTH of 40 give x = 2 + 3 + 20 = 25.
    Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(Window()),
                                     Int(menu, LEFT) + Int(entry, LEFT) + Int(entry, WIDTH) / 2,
                                     Int(menu, TOP) + Int(entry, TOP) + Int(entry, HEIGHT) / 2);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Right);
    widget_scene::Deliver_Queued_Input();
  }

  Qv_Object copy, pop_up;
};

TEST(Pop_Up_Menu, A_Right_Press_Opens_The_Menu_Under_The_Pointer_In_Screen_Coordinates) {
  Pop_Up_Scene scene("edit_pop_up");
  ASSERT_TRUE(scene.Window().Valid());
  EXPECT_FALSE(Shown_Now(scene.Window()));
  scene.Right_Press_At(100, 50);
  EXPECT_TRUE(Shown_Now(scene.Window()));
  int screen_x = 0, screen_y = 0;
  ASSERT_TRUE(Qv_Convert_Coordinates(scene.window, 100, 50, Qv_Screen, screen_x, screen_y));
  // The window's client area starts after its frame.
  const Qv_Windows_Test::Window_Info frame = Qv_Windows_Test::Info(scene.Host());
  // The strict comparison shows that the conversion counts the border: with the frame's left edge
  // at 200, a result of exactly 300 would mean it was left out.
  EXPECT_GT(screen_x, frame.frame.left + 100);
  EXPECT_EQ(Int(scene.Window(), LEFT), screen_x);
  EXPECT_EQ(Int(scene.Window(), TOP), screen_y);
  const Qv_Windows_Test::Window_Info shown = Qv_Windows_Test::Info(widget_scene::Host_Window(scene.Window()));
  EXPECT_EQ(shown.frame.left, screen_x);
  EXPECT_EQ(shown.frame.top, screen_y);
  EXPECT_EQ(shown.stacking_rank, 0);
  // The button is still down and the menu open; this release ends the interaction before the scene
  // is destroyed.
  scene.Right_Release_On_Entry(2);
}

TEST(Pop_Up_Menu, A_Release_On_An_Entry_Sets_The_Value_And_Runs_Its_Command) {
  copies_run = 0;
  Pop_Up_Scene scene("run_pop_up");
  EXPECT_EQ(Shown(scene.pop_up.Get(VALUE)), "Cut");
  scene.Right_Press_At(100, 50);
  scene.Right_Release_On_Entry(1);
  EXPECT_FALSE(Shown_Now(scene.Window()));
  EXPECT_EQ(Shown(scene.pop_up.Get(VALUE)), "Copy");
  EXPECT_EQ(copies_run, 1);
  EXPECT_EQ(scene.copy.Get_Slot_Object(SAVED_OLD_OWNER), scene.pop_up);
  // The interactor itself records nothing; the choice is one entry.
  EXPECT_EQ(Qv_Value_List(scene.handler.Get(COMMAND)).Length(), 1);
  // Outside the menu the release leaves the value.
  scene.Right_Press_At(40, 150);
  // The menu's top left corner is at the press point, x = 40, so x = 10 lies to the left of it and
  // hits no entry.
  Qv_Windows_Test::Move_Pointer_In(scene.Host(), 10, 190);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Right);
  widget_scene::Deliver_Queued_Input();
  EXPECT_FALSE(Shown_Now(scene.Window()));
  EXPECT_EQ(Shown(scene.pop_up.Get(VALUE)), "Copy");
  EXPECT_EQ(copies_run, 1);
}

TEST(Pop_Up_Menu, Every_Instance_Has_A_Window_Of_Its_Own_Destroyed_With_It) {
  // The prototype itself holds no menu window, so an instance has none to inherit from it.
  EXPECT_FALSE(Qv_Pop_Up_Menu_Interactor.Get_Slot_Object(INTERNAL_SUB_MENU).Valid());
  Pop_Up_Scene first("first_pop_up"), second("second_pop_up");
  Qv_Object copied = first.pop_up.Copy("copied_pop_up");
  // The handles are taken while the copy still exists; once it is destroyed, the saved handle is
  // what tells whether its window went with it.
  const Qv_Object windows[] = {first.Window(), second.Window(), Pop_Up(copied)};
  EXPECT_TRUE(windows[0].Valid() && windows[1].Valid() && windows[2].Valid());
  EXPECT_NE(windows[0], windows[1]);
  EXPECT_NE(windows[0], windows[2]);
  EXPECT_EQ(panel_scene::Item_Count(Menu_Of(second.pop_up)), 3);
  copied.Destroy();
  EXPECT_FALSE(windows[2].Valid());
}

TEST(Pop_Up_Menu, A_Pop_Up_From_A_Modally_Waited_Window_Takes_Input_During_The_Wait) {
  Pop_Up_Scene scene("modal_pop_up");
  scene.window.Set(VISIBLE, false);
  widget_scene::Settle();
  const Qv_Host_Window host = scene.Host();
  const std::uint32_t now = Qv_Time::Current().Millisecond_Count();
  bool joined = false;
  // The wait below blocks this function, so the input is scheduled beforehand: the press after 20
  // ms, the release after 40 and the end of the wait after 60. A wait that ended before the
  // release would leave the choice unmade.
  Qv_Windows_Test::At(now + 20, [host] {
    Qv_Windows_Test::Move_Pointer_In(host, 100, 50);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Right);
  });
  Qv_Windows_Test::At(now + 40, [&scene, &joined] {
    // Checked while the menu is open, since the list is empty again after the wait. The length
    // test comes first so that Get_Nth does not read an empty list.
    joined = Qv_Modal_Window_List.Length() > 0 && Qv_Object(Qv_Modal_Window_List.Get_Nth(0)) == scene.Window();
    const Qv_Object menu = Menu_Of(scene.pop_up), entry = Item(menu, 2);
    Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(scene.Window()), Int(entry, LEFT) + 5,
                                     Int(menu, TOP) + Int(entry, TOP) + Int(entry, HEIGHT) / 2);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Right);
  });
  Qv_Windows_Test::At(now + 60, [&scene] { Qv_Finish_Pop_Up_Waiting(scene.window, 1); });
  Qv_Value answer;
  Qv_Pop_Up_Window_And_Wait(scene.window, answer, true);
  EXPECT_TRUE(joined);
  EXPECT_EQ(Shown(scene.pop_up.Get(VALUE)), "Paste");
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
}

TEST(Pop_Up_Menu_Death, A_Second_Window_For_One_Interactor_Stops_The_Program) {
  // Create has already run the creation formula once, so the second run finds a menu in place. The
  // death test runs the block in a child process, so the stop does not end the other tests.
  EXPECT_DEATH(
      {
        const Qv_Object interactor = Qv_Pop_Up_Menu_Interactor.Create("twice_pop_up");
        Run_Creation_Formula_Again(interactor);
      },
      "create_popup_sub_menu called but already has a menu");
}

}  // namespace
