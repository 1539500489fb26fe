#include "widgets/commands/editing_commands.h"

#include "widgets/commands/quit_command.h"

void Qv_Set_Up_Editing_Commands() { Qv_Create_Quit_Command(); }

void Qv_Clean_Up_Editing_Commands() {
  if (Qv_Quit_No_Ask_Command.Valid()) Qv_Quit_No_Ask_Command.Destroy();
  Qv_Quit_No_Ask_Command = Qv_Object();
}
