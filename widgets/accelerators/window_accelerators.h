// Window accelerators: a command whose ACCELERATOR holds an input character
// (CONTROL_q, say) runs from the keyboard in every window it is registered
// in, as if its widget had been used, and is recorded for undo like any
// other command.
//
// A window gets its accelerator machinery with the first registration:
//   ~ACCELERATOR_INTER~  a keyed part, an instance of Qv_Accelerator_Interactor
//   ~ACCELERATOR_LIST~   a LOCAL value list of the registered commands, which
//                        starts with a command named "dummy" that never matches
// A key matches a registered command when it fits the command's accelerator
// as a pattern (wildcard modifiers, any button, any key, any click count);
// mouse movement matches only an accelerator that is mouse movement. The
// first match in registration order wins. A destroyed command met on the
// way is dropped from the list.
//
// Tracing (interactor tracing on for the window, the interactor or the
// command) prints the registrations and the keys tried on the output stream.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// "Accelerator": a one-shot interactor that starts anywhere in its window
// (START_WHERE_TEST true) on a key that matches a registered active command
// (START_WHEN accelerator_start_where); while it runs, its ACCELERATOR slot
// holds that command. Its COMMAND part's DO_METHOD is do_accelerator_action.
extern Qv_Object Qv_Accelerator_Interactor;

// Registers the command in the window, once: a second registration of the
// same command checks and changes nothing. Another command with a matching
// accelerator is a conflict (qv_check_accelerator_conflict). An invalid
// window is left alone.
void qv_add_accelerator(const Qv_Object& command, const Qv_Object& window);
// Removes the command's registration, when there is one.
void qv_remove_accelerator(const Qv_Object& command, const Qv_Object& window);
// The registered command whose accelerator matches the key, or the null
// object (also for a window without accelerators).
Qv_Object qv_find_accelerator_command(const Qv_Input_Char& key, const Qv_Object& window);
// The window's accelerator interactor and list, made on first use.
void qv_get_accelerator_list(const Qv_Object& window, Qv_Object& interactor, Qv_Value_List& list);
// Stops the program when a command of the list other than this one has an
// accelerator that matches the command's: "** Quarvel Error, In window
// <window> accelerator character <long name> for new command <command> [in
// widget <owner>] conflicts with accelerator on existing command <found>
// [in widget <owner>]", then the object error on the window's
// ~ACCELERATOR_LIST~.
void qv_check_accelerator_conflict(const Qv_Object& window, Qv_Value_List& list, const Qv_Object& command);

// "accelerator_start_where": the key starts the accelerator interactor when
// it matches an active registered command, which goes into the
// interactor's ACCELERATOR slot; an inactive one lets the key pass on.
extern Qv_Registered_Method<Qv_Event_Method_Type> accelerator_start_where;
// "do_accelerator_action": makes the found command the IMPLEMENTATION_PARENT
// of the interactor's command, so that the command chain does and records it.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_accelerator_action;

// Makes the accelerator interactor prototype.
void Qv_Create_Accelerator_Interactor();
