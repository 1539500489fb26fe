/*
 * Steps a command through a list of labels and keeps each step undoable. The label formula turns
 * VALUE into text and notes the index it used; a run advances from that noted index and writes the
 * new VALUE. Undo, redo and repeat share one worker that rewrites VALUE and OLD_VALUE together.
 */
#include "widgets/commands/cycle_value_command.h"

#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/shared_string.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Cycle_Value_Command;

namespace {

Qv_Value label_at_index(const Qv_Object& command) {
  const Qv_Value_List labels(command.Get(LABEL_LIST));
  const Qv_Value& index_value = command.Get(VALUE, missing_as_zero);
  if (index_value.Type() != Qv_INT_ID) return Qv_No_Value;
  const int index = static_cast<int>(index_value);
  // Noted before the range check, so an index past the end also reaches the next run; a VALUE that
  // is no int returns earlier and leaves the last noted index standing.
  command.Set(INTERNAL_COMPUTE_INTER_VALUE, index, create_or_set);
  if (index >= 0 && index < labels.Length()) return labels.Get_Nth(index);
  return Qv_Value(Qv_String("**ERROR**"));
}

void Advance(Qv_Object command) {
  const int count = Qv_Value_List(command.Get(LABEL_LIST)).Length();
  const int shown = Int_Slot(command, INTERNAL_COMPUTE_INTER_VALUE);
  command.Set(OLD_VALUE, shown, create_or_set);
  // With three labels, 1 steps to 2, while 2 or a stray 7 gives 0.
  command.Set(VALUE, count == 0 || shown + 1 >= count ? 0 : shown + 1, create_or_set);
}

// Both values are read before either slot is written. After a step from 1 to 2, undo leaves VALUE
// 1 and OLD_VALUE 2, so running it again redoes the step.
void Cycle_Undo_Worker(const Qv_Object& command, bool undo, bool selective) {
  const Qv_Object source = Object_Slot(command, SOURCE_OF_COPY);
  Qv_Value current = command.Get(VALUE, missing_as_zero);
  Qv_Value target = command.Get(OLD_VALUE, missing_as_zero);
  if (selective) {
    // With the source now at 0, a selective undo of that step goes to 1 and a repeat to 2;
    // OLD_VALUE becomes 0 either way.
    current = source.Valid() ? source.Get(VALUE, missing_as_zero) : Qv_Value(0);
    if (!undo) target = command.Get(VALUE, missing_as_zero);
  }
  command.Set(OLD_VALUE, current, create_or_set).Set(VALUE, target, create_or_set);
  if (source.Valid()) source.Set(VALUE, target, create_or_set);
}

void undo(Qv_Object command) { Cycle_Undo_Worker(command, true, false); }
void selective_undo(Qv_Object command) { Cycle_Undo_Worker(command, true, true); }
void repeat(Qv_Object command) { Cycle_Undo_Worker(command, false, true); }

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_do(Advance, "cycle_value_do");
Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_undo(undo, "cycle_value_undo");
Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_sel_undo(selective_undo, "cycle_value_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> cycle_value_sel_repeat(repeat, "cycle_value_sel_repeat");
Qv_Formula cycle_value_get_string(label_at_index, "cycle_value_get_string");

void Qv_Create_Cycle_Value_Command() {
  Qv_Cycle_Value_Command = Qv_Command.Create("Cycle_Value_Command");
  // The label reads "**ERROR**" until LABEL_LIST is filled, since index 0 lies outside an empty
  // list.
  Qv_Cycle_Value_Command.Set(VALUE, 0, create_or_set)
      .Set(INTERNAL_COMPUTE_INTER_VALUE, 0, create_or_set)
      .Set(LABEL_LIST, Qv_Value_List(), create_or_set)
      .Set(LABEL, cycle_value_get_string.Make_Constraint(), create_or_set)
      .Set(ACTIVE, true, create_or_set)
      .Set(DO_METHOD, &cycle_value_do, create_or_set);
  Qv_Set_Undo_Family(Qv_Cycle_Value_Command,
                     {&cycle_value_undo, &cycle_value_sel_undo, Qv_Selective_Allowed_Return_True.Get_Wrapper(),
                      &cycle_value_sel_repeat, Qv_Selective_Allowed_Return_True.Get_Wrapper(), 0,
                      Qv_Selective_New_Allowed_Return_False.Get_Wrapper()});
}
