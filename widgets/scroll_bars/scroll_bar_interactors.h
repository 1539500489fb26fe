// The interaction parts of scroll bars and the repeat animator on VALUE.
//
// "Scroll_Inter_Command" (from Qv_Command, no handle): the base of the
// interactors' commands, whose parent is the bar's command and whose undo
// family is the widgets' (the command and the bar swap VALUE and
// OLD_VALUE). "Scroll_Bar_Animator" (a stepping animator, inactive, so plain
// sets of VALUE are not animated) drives the repeat. "Scroll_Command" is the
// bar's COMMAND. The interactors, in the order of their priority:
//   ~INTERACTOR~ "Scroll_Indicator_Inter" (30): a move-grow drag of the
//     indicator, which does not move it itself; its command marks the chain
//     at the press, clears it at the release, restores VALUE at an abort
//   ~ARROW_INTERACTOR~ "Scroll_Arrow_Inter" (20): a choice over the arrows
//     that starts the repeat toward the pressed arrow's end
//   ~BACKGROUND_INTERACTOR~ "Scroll_Page_Inter" (10): a choice over the bar
//     that starts the paging repeat toward the pressed side
// so a press on the indicator never pages. Their own implementation
// commands are not undoable; only the command chain is.
#pragma once

#include "values_objects/objects/object.h"

// Makes the commands, the animator and the interactors above.
void qv_create_scroll_bar_interactors();
// Gives the common base of the bars the interactors, the command and the
// animation constraint of an instance of the animator in VALUE.
void qv_add_scroll_bar_interaction(const Qv_Object& bar);
// The per-direction methods: the drag's interim method of the ~INTERACTOR~
// and, for the horizontal bar, the trough command's start.
void qv_make_scroll_bar_interaction_vertical(const Qv_Object& bar);
void qv_make_scroll_bar_interaction_horizontal(const Qv_Object& bar);
// Destroys the prototypes that are not parts of the bars.
void qv_destroy_scroll_bar_interactors();
