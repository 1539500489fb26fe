// The ACTIVE formulas of the undo dialog's action buttons. Each one's self
// is the button's command; it reads the handler the dialog shows and the
// recorded command chosen in its menu (undo_dialog_helpers.h), and asks the
// handler's own tests, so a handler without selective operations (a single
// undo handler) or no handler at all leaves the selective buttons inactive.
// A handler slot holding a method of another type stops the program.
#pragma once

#include "values_objects/constraints/formula.h"

// "Undo Last": the handler's UNDO_ALLOWED is a command.
extern Qv_Formula last_undoable;
// "Redo Undone Command": the handler's REDO_ALLOWED is a command.
extern Qv_Formula redoable;
// "Mark Command...": a command is chosen.
extern Qv_Formula exists_selection;
// "Undo This": the handler's SELECTIVE_UNDO_ALLOWED agrees for the chosen command.
extern Qv_Formula selection_undoable;
// "Repeat This": its SELECTIVE_REPEAT_SAME_ALLOWED agrees.
extern Qv_Formula selection_repeatable;
// "Repeat This on Current Selection": its SELECTIVE_REPEAT_NEW_ALLOWED agrees
// for the chosen command and the dialog's current selection.
extern Qv_Formula selection_repeatable_on_new;
// "Flash Object": the chosen command modified one object (alone or as the
// only element of a list).
extern Qv_Formula selection_flashable;
// "Expand": the chosen command modified a list of more than one object.
extern Qv_Formula selection_is_multiple;
