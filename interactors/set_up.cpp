#include "interactors/set_up.h"

#include "interactors/animation_interactor.h"
#include "interactors/choice_interactors.h"
#include "interactors/command.h"
#include "interactors/deferred_starts.h"
#include "interactors/interactor_prototype.h"
#include "interactors/interactor_slot_keys.h"
#include "interactors/move_grow_interactor.h"
#include "interactors/new_points_interactor.h"
#include "interactors/text_interactor.h"

Qv_Priority_List* Qv_Multi_Owner_Inter_List = nullptr;
Qv_Input_Char Qv_Default_Start_Char;
Qv_Input_Char Qv_Default_Stop_Char;

void Qv_Set_Up_Interactors() {
  Qv_Register_Interactor_Slot_Names();
  if (Qv_Multi_Owner_Inter_List == nullptr) Qv_Multi_Owner_Inter_List = Qv_Priority_List::Create();
  Qv_Default_Start_Char =
      Qv_Input_Char(Qv_CODE_LEFT, false, false, false, Qv_BUTTON_DOWN, Qv_ANY_CLICK_COUNT);
  Qv_Default_Stop_Char = Qv_Input_Char("ANY_MOUSE_UP");
  Qv_Set_Up_Commands();
  Qv_Create_Interactor_Prototype();
  Qv_Set_Up_Move_Grow();
  Qv_Set_Up_Choice_Interactors();
  Qv_Set_Up_New_Points_Interactor();
  Qv_Set_Up_Text_Interactor();
  Qv_Set_Up_Animation_Interactor();
}

void Qv_Clean_Up_Interactors() {
  Qv_Clear_Deferred_Starts();
  Qv_Clean_Up_Choice_Interactors();
  Qv_Clean_Up_New_Points_Interactor();
  Qv_Clean_Up_Text_Interactor();
  Qv_Clean_Up_Animation_Interactor();
  Qv_Clean_Up_Commands();
  Qv_Clean_Up_Move_Grow();
  if (Qv_Multi_Owner_Inter_List != nullptr) Qv_Multi_Owner_Inter_List->Make_Empty();
}
