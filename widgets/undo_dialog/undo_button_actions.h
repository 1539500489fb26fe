// The DO_METHODs of the undo dialog's action buttons. Each gets the button's
// command, calls the method the dialog's undo handler keeps for the action
// and then refreshes the menu, so that the buttons' ACTIVE formulas read the
// changed history. A handler slot holding a method of another type stops
// the program; an empty slot reached by a press is the null-method error,
// except SELECTIVE_REPEAT_SAME_METHOD, whose absence makes "Repeat This" do
// nothing.
#pragma once

#include <iosfwd>

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Undo Last": the handler's PERFORM_UNDO.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_undo_last;
// "Redo Undone Command": the handler's PERFORM_REDO.
extern Qv_Registered_Method<Qv_Object_Method_Type> qv_do_redo;
// "Undo This": the handler's SELECTIVE_UNDO_METHOD on the chosen command.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_undo_this;
// "Repeat This": its SELECTIVE_REPEAT_SAME_METHOD on the chosen command.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_repeat_this;
// "Repeat This on Current Selection": its SELECTIVE_REPEAT_ON_NEW_METHOD on
// the chosen command and the dialog's current selection.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_repeat_this_on_new;
// "Flash Object": flashes the one object the chosen command modified, through
// Qv_Undo_Dialog_Flash_Hook, writing its remarks to standard output.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_flash;

// Flashes an object on the screen, telling the stream what it does. The
// inspector installs it at its start-up; while it is empty "Flash Object"
// does nothing.
using Qv_Flash_Object_Procedure = void (*)(const Qv_Object& object, std::ostream& stream);
extern Qv_Flash_Object_Procedure Qv_Undo_Dialog_Flash_Hook;
