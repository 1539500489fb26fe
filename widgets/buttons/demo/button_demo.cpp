// The button demo: a window of buttons, check boxes and radio buttons in the
// three looks side by side (Motif, Windows, Macintosh, each column a
// constant look): a default button, an inactive one, one selected from the
// keyboard, two check boxes and two radio buttons. Each widget's command
// prints "<label> on" or "<label> off" when it runs; the window's undo
// handler records every press. Closing the window ends the program.
//
// With the argument --scripted (on the headless host) the program presses
// widgets itself, checks their values and pixels, closes its window and
// exits with 0 when every check held.
#include <cstring>
#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/demo/script_steps.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/entry/application_main.h"

namespace {

constexpr int column_lefts[] = {10, 150, 290};
constexpr Qv_Widget_Look column_looks[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
constexpr int check_box_top = 130;  // the first check box, 20 high
// The bottom-right corner of the Motif check box's 15-pixel box, which
// starts 2 lower: dark while raised, light once sunken.
constexpr int box_corner_x = 10 + 14;
constexpr int box_corner_y = check_box_top + 2 + 14;

int commands_run = 0;

void print_command_run(Qv_Object command) {
  ++commands_run;
  std::cout << Qv_String(command.Get(LABEL)).Text() << (command.Get(VALUE).Is_Nonzero() ? " on" : " off")
            << std::endl;
}
Qv_Registered_Method<Qv_Object_Method_Type> print_command_run_wrapper(print_command_run, "print_command_run");

enum Variant { plain, as_default, inactive, key_selected };

Qv_Object Add_Widget(const Qv_Object& window, const Qv_Object& prototype, int column, int top, const char* label,
                     Variant variant) {
  Qv_Object widget = prototype.Create();
  widget.Set(LEFT, column_lefts[column]).Set(TOP, top);
  widget.Set(WIDGET_LOOK, Qv_Widget_Look_Value(column_looks[column]));
  const Qv_Object command = widget.Get_Slot_Object(COMMAND);
  command.Set(LABEL, label).Set(DO_METHOD, &print_command_run_wrapper);
  if (variant == as_default) command.Set(DEFAULT, true, Qv_Set_May_Create | Qv_Set_May_Exist);
  if (variant == inactive) command.Set(ACTIVE, false);
  if (variant == key_selected) widget.Set(KEY_SELECTED, true);
  if (prototype == Qv_Radio_Button) widget.Set(FINAL_FEEDBACK_WANTED, true);
  if (prototype != Qv_Button) widget.Set(HEIGHT, 20);
  window.Add_Part(widget);
  return widget;
}

struct Demo {
  Qv_Object window;
  Qv_Object motif_milk;
  Qv_Object windows_ok;
  Qv_Object macintosh_tea;
  Qv_Object motif_disabled;
};

Demo Make_Demo_Window() {
  Demo demo;
  demo.window = Qv_Window.Create("button_demo_window");
  demo.window.Set(TITLE, "Button demo").Set(LEFT, 60).Set(TOP, 60).Set(WIDTH, 430).Set(HEIGHT, 260);
  demo.window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("button_demo_history"));
  Qv_Object made[3][7];
  for (int column = 0; column < 3; ++column) {
    made[column][0] = Add_Widget(demo.window, Qv_Button, column, 10, "OK", as_default);
    made[column][1] = Add_Widget(demo.window, Qv_Button, column, 50, "Disabled", inactive);
    made[column][2] = Add_Widget(demo.window, Qv_Button, column, 90, "Keyed", key_selected);
    made[column][3] = Add_Widget(demo.window, Qv_Checkbox, column, check_box_top, "Milk", plain);
    made[column][4] = Add_Widget(demo.window, Qv_Checkbox, column, 160, "Sugar", key_selected);
    made[column][5] = Add_Widget(demo.window, Qv_Radio_Button, column, 190, "Tea", plain);
    made[column][6] = Add_Widget(demo.window, Qv_Radio_Button, column, 220, "Coffee", inactive);
  }
  demo.motif_milk = made[0][3];
  demo.windows_ok = made[1][0];
  demo.macintosh_tea = made[2][5];
  demo.motif_disabled = made[0][1];
  Qv_Screen.Add_Part(demo.window);
  return demo;
}

// ---- the scripted run -------------------------------------------------------

constexpr Script_Check Check = Script_Check_Holds;

int Centre_X(const Qv_Object& widget) {
  return static_cast<int>(widget.Get(LEFT)) + static_cast<int>(widget.Get(WIDTH)) / 2;
}
int Centre_Y(const Qv_Object& widget) {
  return static_cast<int>(widget.Get(TOP)) + static_cast<int>(widget.Get(HEIGHT)) / 2;
}

void Click_On(Qv_Host_Window host, const Qv_Object& widget) {
  Qv_Windows_Test::Click(host, Centre_X(widget), Centre_Y(widget));
}

void Script(const Demo& demo) {
  Qv_Update_Display();
  const Qv_Host_Window host = Qv_Window_Drawonable(demo.window)->window;
  Script_Steps script(Check);
  static Qv_Host_Colour box_before;
  script.Then([host, demo] {
    box_before = Qv_Windows_Test::Pixel(host, box_corner_x, box_corner_y);
    Click_On(host, demo.motif_milk);
    Click_On(host, demo.windows_ok);
    Click_On(host, demo.macintosh_tea);
    Click_On(host, demo.motif_disabled);
    std::cout << "pressed Milk, OK, Tea and Disabled" << std::endl;
  });
  script.Then([host, demo] {
    Check(demo.motif_milk.Get(VALUE).Is_Nonzero(), "the Motif check box is on");
    Check(Qv_Windows_Test::Pixel(host, box_corner_x, box_corner_y) != box_before,
          "the Motif check box is drawn sunken");
    Check(demo.windows_ok.Get(VALUE).Is_Nonzero(), "the Windows button toggled on");
    Check(demo.macintosh_tea.Get(VALUE).Is_Nonzero(), "the Macintosh radio button is on");
    Check(!demo.motif_disabled.Get(VALUE).Is_Nonzero(), "the inactive button ignored its press");
    Check(commands_run == 3, "three commands ran");
    const Qv_Object history = demo.window.Get_Slot_Object(UNDO_HANDLER);
    Check(Qv_Value_List(history.Get(COMMAND)).Length() == 3, "the window's undo handler recorded three presses");
    std::cout << "closing the window" << std::endl;
    Qv_Windows_Test::Request_Close(host);
  });
  script.Run();
}

}  // namespace

int main(int argc, char** argv) {
  const bool scripted = argc > 1 && std::strcmp(argv[1], "--scripted") == 0;
  Qv_Start_Up();
  Demo demo = Make_Demo_Window();
  if (scripted) Script(demo);
  Qv_Run_Main_Loop();
  demo = Demo();
  Qv_Shut_Down();
  if (!scripted) return 0;
  return Script_Verdict();
}
