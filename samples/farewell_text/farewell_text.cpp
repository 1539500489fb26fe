// farewell_text: the smallest complete application. A window of 200 by 50
// at (50, 50) shows the text "Goodbye World!"; a one-shot interactor on the
// text quits the program when the text is clicked, and closing the window
// ends it as well.
#include "quarvel.h"

namespace {

// The do-method of the interactor's command: ends the main loop.
void quit_method(Qv_Object) { Qv_Stop_Main_Loop(); }

Qv_Registered_Method<Qv_Object_Method_Type> quit_method_wrapper(quit_method, "quit_method");
const Qv_Object_Method Quit_Method(&quit_method_wrapper);

}  // namespace

int main(int, char**) {
  Qv_Start_Up();
  {
    Qv_Object interactor = Qv_One_Shot_Interactor.Create();
    const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
    command.Set(DO_METHOD, Quit_Method.Get_Wrapper());
    interactor = command.Get_Owner_Object();

    const Qv_Object text = Qv_Text.Create("string");
    text.Set(TEXT, "Goodbye World!");
    text.Add_Part(interactor);

    const Qv_Object window = Qv_Window.Create("window");
    window.Set(LEFT, 50);
    window.Set(TOP, 50);
    window.Set(WIDTH, 200);
    window.Set(HEIGHT, 50);
    window.Add_Part(text);

    Qv_Screen.Add_Part(window);
  }
  Qv_Run_Main_Loop();
  Qv_Shut_Down();
  return 0;
}
