/*
 * Builds the mouse behaviour of scroll bars once, as prototypes in file-level handles, and
 * attaches it to the base bar. qv_create_scroll_bar_interactors fills the handles, so it has to
 * run before qv_add_scroll_bar_interaction; the per-direction functions then adjust parts that a
 * bar created from that base already has. A press goes to the interactor whose start test accepts
 * it and whose priority is highest. That interactor runs its own command, whose start, do and
 * abort methods change the bar's VALUE and keep the undo state.
 */
#include "widgets/scroll_bars/scroll_bar_interactors.h"

#include "animation/animation_constraint.h"
#include "animation/animator_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "widgets/buttons/button_values.h"
#include "widgets/formulas/command_state_formulas.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scroll_bars/scroll_bar_interaction.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// inter_command and bar_animator stay outside the bars and are destroyed by this file. The four
// handles below them become parts of the base bar, which then owns the objects, so the clean-up
// only lets go of them.
Qv_Object inter_command;
Qv_Object bar_animator;
Qv_Object bar_command;
Qv_Object page_interactor;
Qv_Object arrow_interactor;
Qv_Object indicator_interactor;

void Make_Inter_Command() {
  inter_command = Qv_Command.Create("Scroll_Inter_Command");
  // Undo and redo can share one method because a swap is its own inverse: after a scroll from 50
  // to 51, the first swap gives 50 back and the second gives 51. DO_METHOD is 0 here because
  // Give_Command sets one for each interactor.
  inter_command.Set(IMPLEMENTATION_PARENT, Qv_Get_Owners_Command.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, 0, create_or_set)
      .Set(UNDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(REDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &Qv_Widget_Inter_Command_Selective_Undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &Qv_Widget_Inter_Command_Selective_Repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0, create_or_set);
}

void Make_Animator() {
  bar_animator = Qv_Stepping_Animator.Create("Scroll_Bar_Animator");
  bar_animator.Set(START_DO_METHOD, &scrollbar_timer_start, create_or_set)
      .Set(ANIMATION_METHOD, &scrollbar_timer, create_or_set)
      .Set(INTERNAL_FIRST_TICK, false, create_or_set)
      .Set(INTERNAL_INTERACTOR, 0, create_or_set)
      .Set(INITIAL_DELAY, 0, create_or_set)
      .Set(ACTIVE, false, create_or_set);
}

// The interactor's own implementation command records nothing undoable.
void Not_Undoable(const Qv_Object& interactor) {
  const Qv_Object implementation = interactor.Get_Slot_Object(IMPLEMENTATION_COMMAND);
  for (Qv_Slot_Key key : {UNDO_METHOD, REDO_METHOD, SELECTIVE_UNDO_METHOD, SELECTIVE_REPEAT_SAME_METHOD,
                          SELECTIVE_REPEAT_ON_NEW_METHOD}) {
    // The whole undo family is zeroed together; an entry left set would give the interactor's own
    // command an undo step beside the one of the command chain.
    implementation.Set(key, 0, create_or_set);
  }
}

// The start event is the same for all three interactors, so one press can pass several start
// tests, and the priorities must stay distinct to settle which interactor gets it.
Qv_Object Make_Interactor(const Qv_Object& prototype, const char* name, double priority,
                          const Qv_Method_Wrapper* start_where) {
  Qv_Object interactor = prototype.Create(name);
  interactor.Set(START_WHEN, Qv_Any_Left_Down.Pack_As_Value(), create_or_set)
      .Set(ACTIVE, Qv_Active_And_Active2.Make_Constraint(), create_or_set)
      .Set(START_WHERE_TEST, start_where, create_or_set)
      .Set(PRIORITY, priority, create_or_set);
  Not_Undoable(interactor);
  return interactor;
}

// Creating the command from inter_command gives it the parent constraint and the undo family, so
// only the start, do and abort methods differ here. The abort method is common to all three: a
// drag stopped at 100 and a repeat stopped at 80 both go back to the 50 from before the press.
void Give_Command(const Qv_Object& interactor, const char* name, const Qv_Method_Wrapper* start_do,
                  const Qv_Method_Wrapper* do_method) {
  Qv_Object command = inter_command.Create(name);
  command.Set(START_DO_METHOD, start_do, create_or_set)
      .Set(DO_METHOD, do_method, create_or_set)
      .Set(ABORT_DO_METHOD, &abort_save_pos_for_undo, create_or_set);
  interactor.Set_Part(COMMAND, command, create_or_set);
}

}  // namespace

void qv_create_scroll_bar_interactors() {
  // Give_Command creates instances of inter_command, so this has to come before the calls at the
  // end.
  Make_Inter_Command();
  Make_Animator();
  bar_command = Qv_Command.Create("Scroll_Command");
  // The same 50 as the base bar's VALUE, so bar and command agree before the first scroll.
  bar_command.Set(VALUE, 50, create_or_set).Set(LABEL, "Scrollbar", create_or_set);

  page_interactor = Make_Interactor(Qv_Choice_Interactor, "Scroll_Page_Inter", 10.0, Qv_Inter_In.Get_Wrapper());
  page_interactor.Set(RUNNING_WHERE_TEST, &never_go_outside, create_or_set);
  arrow_interactor = Make_Interactor(Qv_Choice_Interactor, "Scroll_Arrow_Inter", 20.0, &in_scroll_arrows);
  arrow_interactor.Set(RUNNING_WHERE_TEST, &never_go_outside, create_or_set);
  indicator_interactor =
      Make_Interactor(Qv_Move_Grow_Interactor, "Scroll_Indicator_Inter", 30.0, &in_scroll_indicator);
  // The indicator's TOP or LEFT is a constraint on VALUE. The drag therefore works by writing
  // VALUE, and a do method that moved the indicator as well would be a second writer of the same
  // slot.
  indicator_interactor.Set(DO_METHOD, 0, create_or_set);

  Give_Command(indicator_interactor, "Command_In_Scroll_Indicator_Inter", &save_pos_for_undo,
               &clear_save_pos_for_undo);
  Give_Command(arrow_interactor, "Command_In_Scroll_Arrow_Inter", &scroll_arrow_inter_command_start,
               &scroll_arrow_inter_command_do);
  // Paging and arrow steps differ only in how they start and share the do method. The vertical
  // start is the default here; the horizontal bar replaces it later.
  Give_Command(page_interactor, "Command_In_Scroll_Page_Inter", &vertical_scroll_page_inter_command_start,
               &scroll_arrow_inter_command_do);
}

// Adds the interactors themselves, not instances of them, so it suits a single base bar; further
// bars get theirs by being created from that base.
void qv_add_scroll_bar_interaction(const Qv_Object& bar) {
  bar.Add_Part(INTERNAL_INTERACTOR, indicator_interactor);
  bar.Add_Part(INTERNAL_ARROW_INTERACTOR, arrow_interactor);
  bar.Add_Part(INTERNAL_BACKGROUND_INTERACTOR, page_interactor);
  bar.Add_Part(COMMAND, bar_command);
  bar.Set(VALUE, Qv_Get_Animation_Constraint(bar_animator.Create()));
}

void qv_make_scroll_bar_interaction_vertical(const Qv_Object& bar) {
  bar.Get_Slot_Object(INTERNAL_INTERACTOR).Set(INTERIM_DO_METHOD, &v_scroll_indicator_inter_interim_do);
}

void qv_make_scroll_bar_interaction_horizontal(const Qv_Object& bar) {
  bar.Get_Slot_Object(INTERNAL_INTERACTOR).Set(INTERIM_DO_METHOD, &h_scroll_indicator_inter_interim_do);
  // Only the trough needs this: its start method depends on the direction, while the arrow command
  // uses the same start method in both bars.
  bar.Get_Slot_Object(INTERNAL_BACKGROUND_INTERACTOR)
      .Get_Slot_Object(COMMAND)
      .Set(START_DO_METHOD, &horizontal_scroll_page_inter_command_start);
}

void qv_destroy_scroll_bar_interactors() {
  // The interactors and the bar's command went with the bars.
  page_interactor = arrow_interactor = indicator_interactor = bar_command = Qv_Object();
  // The interactors' commands are instances of inter_command and VALUE is driven by an instance of
  // bar_animator, so both prototypes go only after the bars have been destroyed.
  qv_destroy_prototype(bar_animator);
  qv_destroy_prototype(inter_command);
}
