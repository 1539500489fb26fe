// Choice and one-shot interactors. A choice interactor highlights the object
// under the pointer while the button is held (INTERIM_VALUE, and the
// object's INTERIM_SELECTED) and on release turns it into VALUE by its
// HOW_SET rule (choice_value.h), marks SELECTED, runs its COMMAND and
// registers its IMPLEMENTATION_COMMAND for undo (choice_commands.h). A
// one-shot interactor does all that at once on the press, over its owner,
// and never leaves the waiting state.
//
// Slots on top of those of Qv_Interactor:
//   HOW_SET               a Qv_Choice_How_Set (or zero: set); default toggle
//   FIRST_ONE_ONLY        only the start object can become the interim choice; false
//   CHOICE_SETS_SELECTED  whether the objects' SELECTED and INTERIM_SELECTED
//                         are written (key 220, no name); true
//   INTERIM_VALUE, OLD_INTERIM_VALUE  the interim choice and the one before
//   VALUE, OLD_VALUE      the choice (an object, or a list for list toggle)
//                         and the one it replaced
//   OBJECT_MODIFIED       the object of the last step
//   part IMPLEMENTATION_COMMAND  a Choice_Internal_Command
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// The prototypes, null before set-up:
//   "Qv_Choice_Interactor"  continuous; its command part "Qv_Command_in_Choice"
//   "Qv_One_Shot_Interactor"  not continuous, starts only over its owner
//                           (Qv_Inter_In); parts "Qv_Command_in_One_Shot" and
//                           "One_Shot_Internal_Command", both labelled "One_Shot"
//   "Choice_Interactor_Repeat_Same"  a choice whose selective repeat on new
//                           objects chooses the recorded value again
extern Qv_Object Qv_Choice_Interactor;
extern Qv_Object Qv_One_Shot_Interactor;
extern Qv_Object Choice_Interactor_Repeat_Same;

// Makes the choice commands and the three prototypes, in this order;
// Qv_Interactor must exist.
void Qv_Set_Up_Choice_Interactors();

// Makes the object (the null object when FIRST_ONE_ONLY refuses anything
// but START_OBJECT) the interim choice, and runs INTERIM_DO_METHOD of the
// interactor and of the command when the interim choice changed.
void Qv_Choice_Interim_Step(const Qv_Object& command, const Qv_Object& object,
                            const Qv_Object& interactor, int x, int y, const Qv_Object& window,
                            Qv_Input_Char character);
// Destroys the prototypes of this file and the choice commands and lets go
// of their handles.
void Qv_Clean_Up_Choice_Interactors();
