// The value a choice interactor reports: the rules by which a release (or a
// one-shot press) turns the interim choice into VALUE, and the SELECTED and
// INTERIM_SELECTED marks it leaves on the chosen objects.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"

// Writes the mark (SELECTED or INTERIM_SELECTED) of a valid object, creating
// the slot; a null or destroyed object is left alone. With a valid
// interactor and trace code 3 on, writes "++ Object <interactor> setting
// Qv_SELECTED of <object> to true" (or Qv_INTERIM_SELECTED, false).
void Qv_Choice_Mark(const Qv_Object& object, Qv_Slot_Key mark, bool on,
                    const Qv_Object& traced_interactor);

// Computes the interactor's new VALUE from its INTERIM_VALUE by HOW_SET,
// after saving the old VALUE in OLD_VALUE (a zero VALUE is saved as the empty
// list). With set_selected the SELECTED marks follow the new VALUE:
//   set          VALUE := the new object, selected; the old choice deselected
//   clear        VALUE := the null object; the old choice deselected
//   toggle       the same object again clears, another one is set
//   list toggle  VALUE is a list: a listed object leaves it, another joins
//                (a null object changes nothing); an emptied list becomes
//                Qv_No_Value_List
// The list is never changed where it is shared, so OLD_VALUE and every
// recorded command keep the old items. A VALUE that is neither an object, a
// list nor zero, and a HOW_SET outside the four rules, stop the program.
void Qv_Choice_Set_Value(const Qv_Object& interactor, bool set_selected);
