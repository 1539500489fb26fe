// Menu bars end to end through the host queue: pop-downs opening under
// their items in screen coordinates, switching while dragging along the
// bar, releases that run and record a command or abort, the bar's sizes by
// look, destroying a bar, and top-level elements that are not commands.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/point_in.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "tests/support/row_names.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_bar.h"
#include "widgets/menus/pop_up_windows.h"
#include "widgets/menus/tests/menu_test_scene.h"
#include "windows_layer/testing/windows_test.h"

namespace {

using menu_scene::Item;
using menu_scene::Items;
using panel_scene::Shown;
using quarvel_tests::PrintTo;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// The same key is used at two levels: on a bar item it gives the pop-down window, and on that
// window it gives the menu inside.
Qv_Object Pop_Down(const Qv_Object& item) { return item.Get_Slot_Object(INTERNAL_SUB_MENU); }
bool Shown_Now(const Qv_Object& window) { return static_cast<bool>(window.Get(VISIBLE)); }
bool Highlighted(const Qv_Object& item) { return static_cast<bool>(item.Get(INTERIM_SELECTED)); }

// A window with a bar of File (Open, an inactive Print) and Edit (Cut, Paste).
class Bar_Scene : public button_scene::Window_Of_Buttons {
 public:
  // Print is inactive so that File offers one item that runs and one that must not. The bar has
  // its look and items before it joins the window, and the final settling lets the pop-downs be
  // built before a test asks for them.
  explicit Bar_Scene(Qv_Widget_Look look = Qv_MOTIF_LOOK) : Window_Of_Buttons("bar_window", 300, 160) {
    open = Qv_Command.Create("open_command");
    open.Set(LABEL, "Open");
    print = Qv_Command.Create("print_command");
    print.Set(LABEL, "Print").Set(ACTIVE, false);
    Qv_Value_List file_items;
    file_items.Add(Qv_Value(open));
    file_items.Add(Qv_Value(print));
    file = Qv_Command.Create("file_command");
    file.Set(LABEL, "File").Set(ITEMS, file_items, Qv_Set_May_Create | Qv_Set_May_Exist);
    edit = Qv_Command.Create("edit_command");
    edit.Set(LABEL, "Edit").Set(ITEMS, Items({"Cut", "Paste"}), Qv_Set_May_Create | Qv_Set_May_Exist);
    Qv_Value_List top;
    top.Add(Qv_Value(file));
    top.Add(Qv_Value(edit));
    bar = Qv_Menu_Bar.Create("test_bar");
    bar.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look)).Set(ITEMS, top);
    window.Add_Part(bar);
    widget_scene::Settle();
  }
  // The window goes before the commands, since the bar's items refer to them. The loop takes
  // addresses so that the members themselves are destroyed and not copies of the handles.
  ~Bar_Scene() {
    if (window.Valid()) window.Destroy();
    for (Qv_Object* command : {&open, &print, &file, &edit}) command->Destroy();
  }

  Qv_Object File() const { return Item(bar, 0); }
  Qv_Object Edit() const { return Item(bar, 1); }
  // The centre of a top-level item, in the bar's window.
  int X(const Qv_Object& item) const { return Int(bar, LEFT) + Int(item, LEFT) + Int(item, WIDTH) / 2; }
  // An item's TOP counts from the bar, so the bar's own is added. With the bar at 0 and an item at
  // 5 that is 20 high, the result is 0 + 5 + 10 = 15.
  int Y(const Qv_Object& item) const { return Int(bar, TOP) + Int(item, TOP) + Int(item, HEIGHT) / 2; }
  // Sends no button event, so after Press_At it is a drag with the button still down.
  void Move_To(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    widget_scene::Deliver_Queued_Input();
  }
  // Moves into the pop-down onto item n of its menu, and releases there.
  void Release_In(const Qv_Object& pop_down, int n) const {
    const Qv_Object menu = pop_down.Get_Slot_Object(INTERNAL_SUB_MENU);
    const Qv_Object item = Item(menu, n);
    // Counted from the pop-down's corner, unlike X and Y, because the pointer is then moved in the
    // pop-down's own host window.
    const int x = Int(menu, LEFT) + Int(item, LEFT) + Int(item, WIDTH) / 2;
    const int y = Int(menu, TOP) + Int(item, TOP) + Int(item, HEIGHT) / 2;
    Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(pop_down), x, y);
    // The release carries no position and happens where the pointer was just put, so the move has
    // to come first.
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    widget_scene::Deliver_Queued_Input();
  }
  // Each recorded command adds one to the handler's list, so 0 shows that an action was aborted or
  // refused.
  int History_Length() const { return Qv_Value_List(handler.Get(COMMAND)).Length(); }

  Qv_Object open, print, file, edit, bar;
};

TEST(Menu_Bar, A_Press_Opens_The_Pop_Down_Under_The_Item_Overlapping_The_Bar) {
  Bar_Scene scene;
  const Qv_Object file = scene.File(), pop_down = Pop_Down(file);
  ASSERT_TRUE(pop_down.Valid());
  EXPECT_FALSE(Shown_Now(pop_down));
  scene.Press_At(scene.X(file), scene.Y(file));
  EXPECT_TRUE(Shown_Now(pop_down));
  EXPECT_TRUE(Highlighted(file));
  int item_x = 0, item_y = 0, bar_x = 0, bar_bottom = 0;
  // The item's corner and the bar's lower edge are converted to screen coordinates, because the
  // pop-down is a top-level window and its LEFT and TOP count from the screen.
  ASSERT_TRUE(Qv_Convert_Coordinates(file, 0, 0, Qv_Screen, item_x, item_y));
  ASSERT_TRUE(Qv_Convert_Coordinates(scene.bar, 0, Int(scene.bar, HEIGHT), Qv_Screen, bar_x, bar_bottom));
  EXPECT_EQ(Int(pop_down, LEFT), item_x);
  // The pop-down covers the bar's last five rows: with the bar's lower edge at screen row 60 it
  // opens at 55.
  EXPECT_EQ(Int(pop_down, TOP), bar_bottom - 5);
  // Its menu shows the command's items.
  const Qv_Object menu = pop_down.Get_Slot_Object(INTERNAL_SUB_MENU);
  EXPECT_EQ(panel_scene::Item_Count(menu), 2);
  EXPECT_EQ(Int(pop_down, WIDTH), Int(menu, WIDTH));
  // This point is near the foot of the 160-pixel window, far below the items, so the release
  // chooses nothing: the pop-down closes, the highlight goes and the history stays empty.
  scene.Release_At(1, 150);
  EXPECT_FALSE(Shown_Now(pop_down));
  EXPECT_FALSE(Highlighted(file));
  EXPECT_EQ(scene.History_Length(), 0);
}

TEST(Menu_Bar, A_Bar_Built_Before_Its_Window_Goes_On_The_Screen_Opens_Pop_Downs_Under_Its_Items) {
  Qv_Object window = Qv_Window.Create("late_bar_window");
  window.Set(LEFT, 40).Set(TOP, 30).Set(WIDTH, 300).Set(HEIGHT, 160);
  Qv_Object file = Qv_Command.Create("late_file_command");
  file.Set(LABEL, "File").Set(ITEMS, Items({"Open"}), Qv_Set_May_Create | Qv_Set_May_Exist);
  Qv_Object edit = Qv_Command.Create("late_edit_command");
  edit.Set(LABEL, "Edit").Set(ITEMS, Items({"Cut"}), Qv_Set_May_Create | Qv_Set_May_Exist);
  Qv_Value_List top;
  top.Add(Qv_Value(file));
  top.Add(Qv_Value(edit));
  Qv_Object bar = Qv_Menu_Bar.Create("late_bar");
  bar.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK)).Set(ITEMS, top);
  window.Add_Part(bar);
  // Settling here, while the window is not yet on the screen, lets positions be worked out too
  // early. The second settling, after the window is added, must bring them up to date.
  widget_scene::Settle();
  Qv_Screen.Add_Part(window);
  widget_scene::Settle();
  // Nothing is pressed: the hidden pop-downs must already have the right place. Both items are
  // checked, as the first alone would not show that each pop-down follows its own item.
  for (int n = 0; n < 2; ++n) {
    const Qv_Object item = Item(bar, n);
    int x = 0, y = 0, bar_x = 0, bar_bottom = 0;
    ASSERT_TRUE(Qv_Convert_Coordinates(item, 0, 0, Qv_Screen, x, y));
    ASSERT_TRUE(Qv_Convert_Coordinates(bar, 0, Int(bar, HEIGHT), Qv_Screen, bar_x, bar_bottom));
    EXPECT_EQ(Int(Pop_Down(item), LEFT), x) << n;
    EXPECT_EQ(Int(Pop_Down(item), TOP), bar_bottom - 5) << n;
  }
  window.Destroy();
  file.Destroy();
  edit.Destroy();
}

TEST(Menu_Bar, Dragging_Along_The_Bar_Switches_Pop_Downs) {
  Bar_Scene scene;
  const Qv_Object file = scene.File(), edit = scene.Edit();
  scene.Press_At(scene.X(file), scene.Y(file));
  // The button stays down from the press on File, so entering Edit has to close one pop-down and
  // open the other, highlights included.
  scene.Move_To(scene.X(edit), scene.Y(edit));
  EXPECT_FALSE(Shown_Now(Pop_Down(file)));
  EXPECT_TRUE(Shown_Now(Pop_Down(edit)));
  EXPECT_FALSE(Highlighted(file));
  EXPECT_TRUE(Highlighted(edit));
  scene.Release_In(Pop_Down(edit), 1);
  EXPECT_FALSE(Shown_Now(Pop_Down(edit)));
  EXPECT_FALSE(Highlighted(edit));
}

TEST(Menu_Bar, A_Release_On_A_Pop_Down_Item_Runs_And_Records_Its_Command) {
  Bar_Scene scene;
  const Qv_Object file = scene.File();
  scene.Press_At(scene.X(file), scene.Y(file));
  const Qv_Object menu = Pop_Down(file).Get_Slot_Object(INTERNAL_SUB_MENU);
  // Taken from the item and not from scene.open, because the checks below concern the command
  // object the item itself holds.
  const Qv_Object chosen(Item(menu, 0).Get(COMMAND));
  scene.Release_In(Pop_Down(file), 0);
  EXPECT_EQ(Shown(chosen.Get(VALUE)), "Open");
  // The old owner is the bar and not the pop-down's menu, which is the work of the Sub_Menu's
  // old-owner formula.
  EXPECT_EQ(chosen.Get_Slot_Object(SAVED_OLD_OWNER), scene.bar);
  EXPECT_EQ(scene.History_Length(), 1);
  EXPECT_FALSE(Shown_Now(Pop_Down(file)));
}

TEST(Menu_Bar, A_Release_On_An_Inactive_Pop_Down_Item_Records_Nothing) {
  Bar_Scene scene;
  const Qv_Object file = scene.File();
  scene.Press_At(scene.X(file), scene.Y(file));
  // Item 1 is Print, whose command is inactive. The release must still close the pop-down, though
  // it runs nothing.
  scene.Release_In(Pop_Down(file), 1);
  EXPECT_EQ(scene.History_Length(), 0);
  EXPECT_FALSE(Shown_Now(Pop_Down(file)));
}

TEST(Menu_Bar, A_Release_On_A_Top_Level_Item_Runs_Its_Own_Command) {
  Bar_Scene scene;
  const Qv_Object edit = scene.Edit();
  // Press and release on the same item open the pop-down and close it again, and Edit's own
  // command runs with its label as VALUE.
  scene.Click(edit);
  EXPECT_EQ(Shown(Qv_Object(edit.Get(COMMAND)).Get(VALUE)), "Edit");
  EXPECT_EQ(scene.History_Length(), 1);
  EXPECT_FALSE(Shown_Now(Pop_Down(edit)));
}

// A plain global, since the method is a free function with no scene to count in. The test sets it
// to 0 first, so that a repeated run in the same process starts afresh.
int accelerated_runs = 0;
void count_accelerated_run(Qv_Object) { ++accelerated_runs; }
Qv_Registered_Method<Qv_Object_Method_Type> count_accelerated_run_wrapper(count_accelerated_run,
                                                                          "test_count_pop_down_accelerator_run");

TEST(Menu_Bar, A_Pop_Down_Items_Accelerator_Typed_In_The_Bars_Window_Runs_And_Records_It) {
  accelerated_runs = 0;
  Bar_Scene scene;
  const Qv_Object menu = Pop_Down(scene.File()).Get_Slot_Object(INTERNAL_SUB_MENU);
  const Qv_Object item = Item(menu, 0);
  const Qv_Object command(item.Get(COMMAND));
  command.Set(ACCELERATOR, "CONTROL_o").Set(DO_METHOD, &count_accelerated_run_wrapper);
  // The accelerator was set after the menu was built; its displayed text and its registration
  // follow once the scene has settled.
  widget_scene::Settle();
  EXPECT_EQ(Shown(item.Get(INTERNAL_ACCELERATOR_STRING)), "^o");
  EXPECT_EQ(qv_find_accelerator_command(Qv_Input_Char("CONTROL_o"), scene.window), command);
  // The registration belongs to the bar's window, where the typing happens, and not to the
  // pop-down that shows the item.
  EXPECT_FALSE(qv_find_accelerator_command(Qv_Input_Char("CONTROL_o"), Pop_Down(scene.File())).Valid());

  widget_scene::Focus(scene.window);
  // The letter is typed with Control held. The command must run once and be recorded once without
  // the pop-down ever opening.
  widget_scene::Type_With("o", true);
  EXPECT_EQ(accelerated_runs, 1);
  EXPECT_EQ(scene.History_Length(), 1);
  EXPECT_FALSE(Shown_Now(Pop_Down(scene.File())));

  // Moved to another window, the bar takes the registration with it.
  button_scene::Window_Of_Buttons other("other_bar_window", 300, 160);
  // The bar leaves the first window before it joins the second. The old window must then forget
  // the key and the new one find the same command.
  scene.window.Remove_Part(scene.bar);
  other.window.Add_Part(scene.bar);
  widget_scene::Settle();
  EXPECT_FALSE(qv_find_accelerator_command(Qv_Input_Char("CONTROL_o"), scene.window).Valid());
  EXPECT_EQ(qv_find_accelerator_command(Qv_Input_Char("CONTROL_o"), other.window), command);
}

TEST(Menu_Bar, An_Instance_Of_A_Bar_With_Items_Opens_Pop_Downs_Of_Its_Own) {
  Bar_Scene scene;
  button_scene::Window_Of_Buttons other("instance_bar_window", 300, 160);
  // The copy takes its items from a bar that already has pop-downs, so it could wrongly share
  // them; the checks below demand a separate window that serves the copy's own item.
  Qv_Object copy = scene.bar.Create();
  other.window.Add_Part(copy);
  widget_scene::Settle();
  const Qv_Object item = Item(copy, 0);
  const Qv_Object pop_down = Pop_Down(item);
  ASSERT_TRUE(pop_down.Valid());
  EXPECT_NE(pop_down, Pop_Down(scene.File()));
  EXPECT_EQ(pop_down.Get_Slot_Object(INTERNAL_FOR_ITEM), item);
  // Five pixels inside the item's corner is enough to hit it. Only the copy's pop-down may open.
  other.Press_At(Int(copy, LEFT) + Int(item, LEFT) + 5, Int(copy, TOP) + Int(item, TOP) + 5);
  EXPECT_TRUE(Shown_Now(pop_down));
  EXPECT_FALSE(Shown_Now(Pop_Down(scene.File())));
  other.Release_At(1, 150);
  copy.Destroy();
  // The pop-down is gone only once the destruction has been worked through, so the handles are
  // tested after settling. The original bar must keep its own.
  widget_scene::Settle();
  EXPECT_FALSE(pop_down.Valid());
  EXPECT_TRUE(Pop_Down(scene.File()).Valid());
}

TEST(Menu_Bar, Destroying_The_Bar_Destroys_Its_Pop_Downs) {
  Bar_Scene scene;
  // The handles are taken while the bar lives, as the items that lead to the pop-downs go with it.
  Qv_Object file_window = Pop_Down(scene.File()), edit_window = Pop_Down(scene.Edit());
  ASSERT_TRUE(file_window.Valid());
  scene.bar.Destroy();
  widget_scene::Settle();
  EXPECT_FALSE(file_window.Valid());
  EXPECT_FALSE(edit_window.Valid());
}

TEST(Menu_Bar, A_Pop_Down_Of_A_Modally_Waited_Window_Joins_The_Modal_List_While_Shown) {
  Bar_Scene scene;
  // Marks the window as waited on without starting a real wait, which would hold up the test. The
  // slot is made here because a window that never waited has none.
  scene.window.Set(INTERNAL_WAITING_FOR_COMPLETION, 1, Qv_Set_May_Create | Qv_Set_May_Exist);
  const Qv_Object pop_down = Pop_Down(scene.File());
  qv_show_or_hide_sub_menu(pop_down, true, scene.window);
  // The length is tested first so that an empty list fails the check without being read. The shown
  // pop-down is expected at the front.
  EXPECT_TRUE(Qv_Modal_Window_List.Length() > 0 && Qv_Object(Qv_Modal_Window_List.Get_Nth(0)) == pop_down);
  qv_show_or_hide_sub_menu(pop_down, false, scene.window);
  // Searches the whole list, since the front alone would miss a pop-down left further back.
  for (int i = 0; i < Qv_Modal_Window_List.Length(); ++i) {
    EXPECT_NE(Qv_Object(Qv_Modal_Window_List.Get_Nth(i)), pop_down);
  }
  // A window that never waited has no such slot: its pop-downs stay off the list.
  Bar_Scene plain;
  // Compared with the length before the call and not with 0, so that entries already there do no
  // harm.
  const int before = Qv_Modal_Window_List.Length();
  qv_show_or_hide_sub_menu(Pop_Down(plain.File()), true, plain.window);
  EXPECT_EQ(Qv_Modal_Window_List.Length(), before);
  qv_show_or_hide_sub_menu(Pop_Down(plain.File()), false, plain.window);
}

// Distances in pixels for one look. A negative spacing means that neighbouring items overlap.
struct Bar_Look_Row {
  const char* name;
  Qv_Widget_Look look;
  int offset;   // of the first item from the bar's corner
  int below;    // from the items' bottom to the bar's
  int spacing;  // between adjacent items
};

class Menu_Bar_Looks : public ::testing::TestWithParam<Bar_Look_Row> {};

TEST_P(Menu_Bar_Looks, Items_Sit_Side_By_Side_Inside_The_Bar) {
  const Bar_Look_Row& row = GetParam();
  Bar_Scene scene(row.look);
  const Qv_Object file = scene.File(), edit = scene.Edit();
  EXPECT_EQ(Int(file, LEFT), row.offset);
  EXPECT_EQ(Int(file, TOP), row.offset);
  // On the Macintosh the spacing is -4: a File item at 1 that is 40 wide puts Edit at 1 + 40 - 4 =
  // 37, over File's last four columns.
  EXPECT_EQ(Int(edit, LEFT), Int(file, LEFT) + Int(file, WIDTH) + row.spacing);
  EXPECT_EQ(Int(edit, TOP), Int(file, TOP));
  // For Motif, items 20 high make a bar of 5 + 20 + 5 = 30.
  EXPECT_EQ(Int(scene.bar, HEIGHT), Int(file, TOP) + Int(file, HEIGHT) + row.below);
  EXPECT_EQ(Int(scene.bar, WIDTH), Int(scene.window, WIDTH));
}

const Bar_Look_Row bar_looks[] = {
    {"Motif", Qv_MOTIF_LOOK, 5, 5, 0},
    {"Windows", Qv_WINDOWS_LOOK, 3, 3, 0},
    {"Macintosh", Qv_MACINTOSH_LOOK, 1, 1, -4},
};
INSTANTIATE_TEST_SUITE_P(Looks, Menu_Bar_Looks, ::testing::ValuesIn(bar_looks), quarvel_tests::Row_Name());

TEST(Menu_Bar_Death, A_Top_Level_Element_That_Is_Not_A_Command_Stops_Naming_Its_Position) {
  // The whole scene is built inside the statement, because a death test runs it in a child process
  // and the parent keeps nothing of it. The good command comes first, so the message has to count
  // from one: "Help", at index 1, is item # 2.
  EXPECT_DEATH(
      {
        button_scene::Window_Of_Buttons scene("wrong_bar_window");
        Qv_Object quit = Qv_Command.Create("quit_top_command");
        Qv_Value_List top;
        top.Add(Qv_Value(quit));
        top.Add("Help");
        Qv_Object bar = Qv_Menu_Bar.Create("wrong_bar");
        bar.Set(ITEMS, top);
        scene.window.Add_Part(bar);
        widget_scene::Settle();
      },
      "In a menu_bar, the top-level items must be\ncommand objects, but for .* item # 2 is Help");
}

}  // namespace

namespace {

TEST(Menu_Bar_Prototype, Its_Item_Prototype_Puts_No_Window_On_The_Screen) {
  const Qv_Object item = Qv_Menu_Bar.Get_Slot_Object(ITEM_PROTOTYPE);
  // The two values are read only to make their formulas run, which is when a pop-down might be
  // created. A prototype serves no bar, so none may appear.
  item.Get(ACTIVE);
  item.Get(WIDTH);
  EXPECT_FALSE(item.Get_Slot_Object(INTERNAL_SUB_MENU).Valid());
}

}  // namespace
