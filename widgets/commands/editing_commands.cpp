/*
 * Builds the shared clipboard and the editing command prototypes at start-up and tears them down
 * again. Each family makes its own prototypes, and this code fixes their order. Clean-up walks the
 * global handles family by family in the reverse of that order, with the clipboard last.
 */
#include "widgets/commands/editing_commands.h"

#include "interactors/core/interactor_slot_keys.h"
#include "widgets/commands/clear_commands.h"
#include "widgets/commands/copy_commands.h"
#include "widgets/commands/cycle_value_command.h"
#include "widgets/commands/editing_support.h"
#include "widgets/commands/file_commands.h"
#include "widgets/commands/group_commands.h"
#include "widgets/commands/quit_command.h"
#include "widgets/commands/set_property_command.h"
#include "widgets/commands/stacking_commands.h"
#include "widgets/selection/selection_support.h"

namespace {

void Create_Global_Clipboard() {
  Qv_Global_Clipboard = Qv_Root_Object.Create("Global_Clipboard");
  Qv_Global_Clipboard.Set(VALUE, Qv_Value_List(), qv_selection::create_or_set);
}

// Takes the handle by reference so that the global itself becomes null; a second clean-up then
// finds nothing to destroy.
void Let_Go(Qv_Object& object) {
  if (object.Valid()) object.Destroy();
  object = Qv_Object();
}

}  // namespace

void Qv_Set_Up_Editing_Commands() {
  Create_Global_Clipboard();
  Qv_Create_Set_Property_Command();
  Qv_Create_Clear_Commands();
  Qv_Create_Copy_Commands();
  Qv_Create_Group_Commands();
  Qv_Create_Undo_Redo_Commands();
  Qv_Create_Stacking_Commands();
  Qv_Create_Quit_Command();
  Qv_Create_Cycle_Value_Command();
  Qv_Create_File_Commands();
}

void Qv_Clean_Up_Editing_Commands() {
  // Holds pointers because copies of the handles would leave the globals set. A prototype added to
  // the start-up needs its handle here too, ahead of those made before it.
  for (Qv_Object* handle : {&Qv_Save_As_Command, &Qv_Save_Command, &Qv_Open_Command, &Qv_Cycle_Value_Command, &Qv_Quit_No_Ask_Command, &Qv_To_Bottom_Objects_Command,
                            &Qv_To_Top_Objects_Command, &Qv_Redo_Command, &Qv_Undo_Command, &Qv_Ungroup_Objects_Command,
                            &Qv_Group_Objects_Command,
                            &Qv_Duplicate_Objects_Command, &Qv_Paste_Objects_Command,
                            &Qv_Copy_Objects_Command, &Qv_Cut_Objects_Command, &Qv_Delete_All_Objects_Command,
                            &Qv_Delete_Objects_Command, &Qv_Graphics_Set_Property_Command,
                            &Qv_Global_Clipboard}) {
    Let_Go(*handle);
  }
}
