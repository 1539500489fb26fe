/*
 * Moves a group's scroll offset when a scroller is operated, when that is undone or repeated, and
 * when a drag is aborted. Three shared functions do the work with the offset slot as a parameter,
 * and the small v_ and h_ wrappers fix that slot to Y_OFFSET or X_OFFSET. Each function finds the
 * group by walking from its command up through the scroller, and leaves the group alone when a
 * link is missing. The undo functions work from the VALUE and OLD_VALUE stored in the command,
 * which therefore have to be there before they run.
 */
#include "widgets/scrolling/scrolling_group_commands.h"

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/scroll_bars/scroll_bar_interaction.h"

namespace {

// Lets a Set both add a slot the object lacks and overwrite one it has, so the functions below
// need not ask first.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_values = Qv_Get_Errors_As_Values;

// Walks from the command to its owner, the scroller, and on to the scroller's owner, the group. It
// writes nothing into the command.
void Scroll_To_Scroller_Value(const Qv_Object& command, Qv_Slot_Key offset) {
  const Qv_Object scroller = command.Get_Owner_Object();
  const Qv_Object group = scroller.Valid() ? scroller.Get_Owner_Object() : Qv_Object();
  if (!group.Valid()) return;
  group.Set(offset, static_cast<int>(scroller.Get(VALUE)), create_or_set);
}

enum class Undo_Kind { undo, selective_undo, selective_repeat };

// Exchanges what the command remembers and scrolls to the second value. With VALUE 80 and
// OLD_VALUE 20, undo leaves VALUE 20, OLD_VALUE 80 and the offset at 20; a second call swaps them
// again and returns to 80, which is why redo needs no function of its own.
void Undo_Scroll(const Qv_Object& command, Qv_Slot_Key offset, Undo_Kind kind) {
  const Qv_Object scroller = Qv_Object_In(command.Get(SAVED_OLD_OWNER, missing_as_values));
  const Qv_Object group = scroller.Valid() ? scroller.Get_Owner_Object() : Qv_Object();
  if (!group.Valid()) return;
  // The selective kinds start from where the scroller stands now. At 50, with VALUE 80 and
  // OLD_VALUE 20 in the command, both store 50 as OLD_VALUE; selective undo then goes to 20 and
  // selective repeat to 80.
  const Qv_Value first = kind == Undo_Kind::undo ? command.Get(VALUE, missing_as_values)
                                                 : scroller.Get(VALUE, missing_as_values);
  // Both values have to be read before the first Set below, which overwrites the OLD_VALUE that
  // may be wanted here.
  const Qv_Value second = command.Get(kind == Undo_Kind::selective_repeat ? VALUE : OLD_VALUE, missing_as_values);
  command.Set(OLD_VALUE, first, create_or_set);
  command.Set(VALUE, second, create_or_set);
  // Only the group is written. The scroller's own VALUE follows where its slot formula copies the
  // group's offset.
  group.Set(offset, static_cast<int>(second), create_or_set);
}

// The command here belongs to the indicator's interactor, so the way to the group is one owner
// longer than in Scroll_To_Scroller_Value: interactor, scroller, group.
void Abort_Drag(const Qv_Object& command, Qv_Slot_Key offset) {
  // This comes before the owner checks, so the mark is cleared even when no group is found.
  qv_clear_save_pos_for_undo(command);
  const Qv_Object interactor = command.Get_Owner_Object();
  const Qv_Object scroller = interactor.Valid() ? interactor.Get_Owner_Object() : Qv_Object();
  const Qv_Object group = scroller.Valid() ? scroller.Get_Owner_Object() : Qv_Object();
  if (!group.Valid()) return;
  // The value to return to is kept in the scroller's own command, not in the abort command that
  // was passed in.
  const Qv_Object scroller_command = Qv_Object_In(scroller.Get(COMMAND, missing_as_values));
  if (!scroller_command.Valid()) return;
  const int value = static_cast<int>(scroller_command.Get(OLD_VALUE, missing_as_values));
  group.Set(offset, value, create_or_set);
  // The drag may have moved the scroller as well as the content, so both are set to the same
  // number and cannot disagree afterwards.
  scroller.Set(VALUE, value, create_or_set);
}

// A registered method receives nothing but the command, so each wrapper supplies the direction
// and, for the undo family, the kind.
void v_do(Qv_Object command) { Scroll_To_Scroller_Value(command, Y_OFFSET); }
void h_do(Qv_Object command) { Scroll_To_Scroller_Value(command, X_OFFSET); }
void v_undo(Qv_Object command) { Undo_Scroll(command, Y_OFFSET, Undo_Kind::undo); }
void v_selective_undo(Qv_Object command) { Undo_Scroll(command, Y_OFFSET, Undo_Kind::selective_undo); }
void v_selective_repeat(Qv_Object command) { Undo_Scroll(command, Y_OFFSET, Undo_Kind::selective_repeat); }
void h_undo(Qv_Object command) { Undo_Scroll(command, X_OFFSET, Undo_Kind::undo); }
void h_selective_undo(Qv_Object command) { Undo_Scroll(command, X_OFFSET, Undo_Kind::selective_undo); }
void h_selective_repeat(Qv_Object command) { Undo_Scroll(command, X_OFFSET, Undo_Kind::selective_repeat); }
void v_inter_abort(Qv_Object command) { Abort_Drag(command, Y_OFFSET); }
void h_inter_abort(Qv_Object command) { Abort_Drag(command, X_OFFSET); }

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_do(v_do, "scroll_group_v_do");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_do(h_do, "scroll_group_h_do");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_undo(v_undo, "scroll_group_v_undo");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_selective_undo(v_selective_undo,
                                                                          "scroll_group_v_selective_undo");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_selective_repeat(v_selective_repeat,
                                                                            "scroll_group_v_selective_repeat");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_undo(h_undo, "scroll_group_h_undo");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_selective_undo(h_selective_undo,
                                                                          "scroll_group_h_selective_undo");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_selective_repeat(h_selective_repeat,
                                                                            "scroll_group_h_selective_repeat");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_inter_abort_do(v_inter_abort,
                                                                          "scroll_group_v_inter_abort_do");
Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_inter_abort_do(h_inter_abort,
                                                                          "scroll_group_h_inter_abort_do");
