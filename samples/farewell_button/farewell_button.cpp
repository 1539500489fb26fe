// farewell_button: a window of 200 by 50 at (50, 50), filled with the
// toolkit's purple, holding one push button labelled "Goodbye, world!".
// Pressing and releasing the button runs its quit command, which ends the
// program; closing the window ends it as well.
#include "quarvel.h"

int main(int, char**) {
  Qv_Start_Up();
  {
    Qv_Object quit = Qv_Quit_No_Ask_Command.Create();
    quit.Set(LABEL, "Goodbye, world!");

    Qv_Object button = Qv_Button.Create("button");
    button.Set_Part(COMMAND, quit);

    Qv_Object window = Qv_Window.Create("window");
    window.Set(LEFT, 50);
    window.Set(TOP, 50);
    window.Set(WIDTH, 200);
    window.Set(HEIGHT, 50);
    window.Set(FILL_STYLE, Qv_Quarvel_Purple);
    window.Add_Part(button);

    Qv_Screen.Add_Part(window);
  }
  Qv_Run_Main_Loop();
  Qv_Shut_Down();
  return 0;
}
