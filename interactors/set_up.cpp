/*
 * Connects the interactor layer to the window code through two global hook pointers and builds the
 * shared lists, characters and prototypes behind it. Clean-up is not the reverse of set-up: the
 * interactor prototype goes first, the interactor kinds, commands and undo handlers follow, and
 * the hooks stay installed until the last two lines.
 */
#include "interactors/set_up.h"

#include "graphics/window/interactor_hooks.h"
#include "interactors/animation/animation_interactor.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/deferred_starts.h"
#include "interactors/dispatch/dispatch.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "interactors/new_points/new_points_interactor.h"
#include "interactors/text/text_interactor.h"

void Qv_Set_Up_Interactors() {
  Qv_Window_Input_Hook = Qv_Dispatch_Input_To_Interactors;
  Qv_Window_Destroyed_Hook = Qv_Release_Window_Inter_List;
  Qv_Register_Interactor_Slot_Names();
  // Created only when the pointer is null, because clean-up keeps the list object; a later set-up
  // then goes on with the same list.
  if (Qv_Multi_Owner_Inter_List == nullptr) Qv_Multi_Owner_Inter_List = Qv_Priority_List::Create();
  Qv_Default_Start_Char =
      Qv_Input_Char(Qv_CODE_LEFT, false, false, false, Qv_BUTTON_DOWN, Qv_ANY_CLICK_COUNT);
  Qv_Default_Stop_Char = Qv_Input_Char("ANY_MOUSE_UP");
  Qv_Set_Up_Commands();
  Qv_Set_Up_Undo_Handlers();
  Qv_Create_Interactor_Prototype();
  Qv_Set_Up_Move_Grow();
  Qv_Set_Up_Choice_Interactors();
  Qv_Set_Up_New_Points_Interactor();
  Qv_Set_Up_Text_Interactor();
  Qv_Set_Up_Animation_Interactor();
}

void Qv_Clean_Up_Interactors() {
  Qv_Destroy_Interactor_Prototype();
  Qv_Clear_Deferred_Starts();
  Qv_Clean_Up_Choice_Interactors();
  Qv_Clean_Up_New_Points_Interactor();
  Qv_Clean_Up_Text_Interactor();
  Qv_Clean_Up_Animation_Interactor();
  Qv_Clean_Up_Commands();
  Qv_Clean_Up_Undo_Handlers();
  Qv_Clean_Up_Move_Grow();
  // Emptied but not destroyed, so the pointer stays valid and set-up skips its Create next time.
  if (Qv_Multi_Owner_Inter_List != nullptr) Qv_Multi_Owner_Inter_List->Make_Empty();
  Qv_Window_Input_Hook = nullptr;
  Qv_Window_Destroyed_Hook = nullptr;
}
