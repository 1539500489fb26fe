// The cycle-value command: each run steps its index (VALUE) to the next of
// its LABEL_LIST, wrapping to 0, and its LABEL shows the label at that
// index, so a button holding it cycles through states such as On and Off.
// An index outside the list shows "**ERROR**"; the next run starts from 0
// again, so an index set beyond the list cannot stick. A run keeps the
// index before it in OLD_VALUE.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Cycle_Value_Command"; null before the editing-commands start-up.
extern Qv_Object Qv_Cycle_Value_Command;

// Advances from the index the label last showed (~COMPUTE_INTER_VALUE~).
extern Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_do;
// Undo and redo swap VALUE and OLD_VALUE. The selective ones run on a
// copy: they start from the index of the command it was copied from
// (SOURCE_OF_COPY) and set that command's VALUE too, so the widget's
// command follows the history.
extern Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_sel_repeat;

// "cycle_value_get_string": the label at index VALUE (and, as it goes, the
// index into ~COMPUTE_INTER_VALUE~), "**ERROR**" outside the list, no value
// for a VALUE that is no int.
extern Qv_Formula cycle_value_get_string;

// Makes the prototype (editing_commands.h).
void Qv_Create_Cycle_Value_Command();
