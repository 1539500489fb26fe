/*
 * Runs commands from the keyboard by keeping a list of them in each window. Registration makes the
 * window's interactor and list on first use, refuses a matching key and appends the command. When
 * a key arrives, the interactor's start method searches the list and leaves the command it finds
 * in the interactor's ACCELERATOR slot, where the action method picks it up and makes it the
 * parent that does the work. Lists are edited in place and then announced with Note_Changed, not
 * set into the window again.
 */
#include "widgets/accelerators/window_accelerators.h"

#include <iostream>

#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/foundation/widget_slot_keys.h"

// Holds no prototype until Qv_Create_Accelerator_Interactor has run, which must come before the
// first registration in a window.
Qv_Object Qv_Accelerator_Interactor;

namespace {

constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context;  // flags 5
constexpr int create = Qv_Set_May_Create | Qv_Set_May_Exist;

// The character a command's ACCELERATOR holds; code 0 for none.
Qv_Input_Char Accelerator_Of(const Qv_Object& command) {
  const Qv_Value& value = command.Get(ACCELERATOR, quiet);
  // A slot that is missing or holds something else yields the character with code 0, which Matches
  // refuses; this is how a command without an accelerator can stay in the list.
  if (value.Type() != Qv_Input_Char_Type()) return Qv_Input_Char();
  return Qv_Input_Char(value);
}

// Movement is compared by code alone and before the pattern, so that wildcards such as KEYBOARD or
// MOUSE never take it.
bool Matches(const Qv_Input_Char& accelerator, const Qv_Input_Char& key) {
  if (accelerator.Code() == 0) return false;
  const bool key_moves = key.Code() == Qv_CODE_MOUSE_MOVED;
  const bool accelerator_moves = accelerator.Code() == Qv_CODE_MOUSE_MOVED;
  if (key_moves || accelerator_moves) return key_moves && accelerator_moves;
  return accelerator.Match_Pattern(key);
}

// The first command of the list whose accelerator matches the key. Destroyed
// commands are deleted from the list on the way; with a window given, its
// list is then announced as changed.
Qv_Object Match_In_List(Qv_Value_List& list, const Qv_Input_Char& key, const Qv_Object& window) {
  bool deleted = false;
  Qv_Object found;
  list.Move_First();
  while (!list.No_Current_Item()) {
    const Qv_Value& item = list.Get();
    const Qv_Object command = Qv_Object_In(item);
    if (!command.Valid()) {
      list.Delete(false);
      deleted = true;
    } else if (Matches(Accelerator_Of(command), key)) {
      found = command;
      break;
    }
    list.Move_Next();
  }
  // One announcement covers all deletions of the walk, and it comes after the loop so that nothing
  // reacts to the list while it is being walked.
  if (deleted && window.Valid()) window.Note_Changed(INTERNAL_ACCELERATOR_LIST);
  return found;
}

// Makes the list's item that is the command current; false when it is not in it.
bool Find_Command(Qv_Value_List& list, const Qv_Object& command) {
  list.Move_First();
  // The test for a current item keeps Find from being called on an empty list.
  return !list.No_Current_Item() && list.Find(Qv_Value(command));
}

void Print_Owner_Of(const Qv_Object& command) {
  // The owner is optional: when the slot is missing or its object is gone, nothing is printed.
  const Qv_Value& owner = command.Get(SAVED_OLD_OWNER, quiet | Qv_Get_Errors_As_Zero);
  if (Qv_Object::Value_Is_Object(owner) && Qv_Object(owner).Valid()) {
    std::cerr << " in widget " << Qv_Object(owner);
  }
}

bool start_on_accelerator(Qv_Object interactor, Qv_Object window, Qv_Input_Char key) {
  const bool traced = Qv_Trace_Is_On_For(interactor);
  if (traced) std::cout << "testing " << key << " as accelerator for " << window << std::endl;
  const Qv_Value& stored = window.Get(INTERNAL_ACCELERATOR_LIST, quiet);
  if (!Qv_Value_List::Is_List(stored)) return false;
  Qv_Value_List list(stored);
  const Qv_Object command = Match_In_List(list, key, window);
  if (!command.Valid()) return false;
  if (traced) std::cout << "Found accelerator " << command << std::endl;
  // Only the first match is considered. If it is inactive the search does not go on to later
  // commands, and the key is left to other interactors.
  if (!static_cast<bool>(command.Get(ACTIVE, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero))) {
    if (traced) std::cout << "-> but not active" << std::endl;
    return false;
  }
  // Must be set before true is returned, because accelerator_action reads the command from this
  // slot once the interactor runs.
  interactor.Set(ACCELERATOR, command, create);
  return true;
}

void accelerator_action(Qv_Object command) {
  // The command passed in is the interactor's own COMMAND part, so its owner is the interactor
  // whose ACCELERATOR slot was filled at the start.
  const Qv_Object found = command.Get_Owner_Object().Get_Slot_Object(ACCELERATOR);
  command.Set(IMPLEMENTATION_PARENT, found);
  if (Qv_Trace_Is_On_For(command)) std::cout << "Executing accelerator for " << found << std::endl;
}

}  // namespace

Qv_Registered_Method<Qv_Event_Method_Type> accelerator_start_where(start_on_accelerator,
                                                                   "accelerator_start_where");
Qv_Registered_Method<Qv_Object_Method_Type> do_accelerator_action(accelerator_action, "do_accelerator_action");

void qv_get_accelerator_list(const Qv_Object& window, Qv_Object& interactor, Qv_Value_List& list) {
  interactor = Qv_Object();
  const Qv_Value& held = window.Get(INTERNAL_ACCELERATOR_INTER, quiet);
  if (Qv_Object::Value_Is_Object(held)) interactor = Qv_Object(held);
  // Covers both a window that never had an interactor and one whose interactor has been destroyed;
  // the list is checked separately, so an existing one survives a new interactor.
  if (!interactor.Valid()) {
    if (Qv_Trace_Is_On_For(window)) std::cout << "Creating accel inter for " << window << std::endl;
    interactor = Qv_Accelerator_Interactor.Create();
    window.Add_Part(INTERNAL_ACCELERATOR_INTER, interactor);
  }
  const Qv_Value& stored = window.Get(INTERNAL_ACCELERATOR_LIST, quiet);
  if (Qv_Value_List::Is_List(stored)) {
    list = stored;
    return;
  }
  list = Qv_Value_List();
  list.Add(Qv_Value(Qv_Command.Create("dummy")));
  window.Set(INTERNAL_ACCELERATOR_LIST, Qv_Value(list), create);
  window.Set_Inherit_Rule(INTERNAL_ACCELERATOR_LIST, LOCAL);
}

// The new command's character plays the key and the listed accelerators are the patterns. The
// command must not be in the list yet, or it could match itself. A command without an accelerator
// conflicts with nothing.
void qv_check_accelerator_conflict(const Qv_Object& window, Qv_Value_List& list, const Qv_Object& command) {
  const Qv_Value& value = command.Get(ACCELERATOR, Qv_Get_Bypass_Context);
  if (value.Type() != Qv_Input_Char_Type()) return;
  const Qv_Input_Char key(value);
  // No window is passed, so entries of destroyed commands are deleted without an announcement
  // here; qv_add_accelerator announces the list after its own change.
  const Qv_Object found = Match_In_List(list, key, Qv_Object());
  if (!found.Valid()) return;
  std::cerr << "** Quarvel Error, In window " << window << " accelerator character " << key.Name_Long_Form()
            << " for new command " << command;
  Print_Owner_Of(command);
  std::cerr << " conflicts with accelerator on existing command " << found;
  Print_Owner_Of(found);
  std::cerr << std::endl;
  Qv_Abort_On_Object(window, INTERNAL_ACCELERATOR_LIST);
}

void qv_add_accelerator(const Qv_Object& command, const Qv_Object& window) {
  if (!window.Valid()) return;
  Qv_Object interactor;
  Qv_Value_List list;
  qv_get_accelerator_list(window, interactor, list);
  // Comes before the conflict check, which relies on the command not being in the list.
  if (Find_Command(list, command)) return;
  qv_check_accelerator_conflict(window, list, command);
  // The window's slot is not set afterwards, so the addition has to reach the very data the slot
  // holds.
  list.Add(Qv_Value(command), true, false);
  if (Qv_Trace_Is_On_For(window)) {
    std::cout << "Adding " << command << " to accel list for " << window << std::endl;
  }
  window.Note_Changed(INTERNAL_ACCELERATOR_LIST);
}

void qv_remove_accelerator(const Qv_Object& command, const Qv_Object& window) {
  if (!window.Valid()) return;
  const Qv_Value& stored = window.Get(INTERNAL_ACCELERATOR_LIST, quiet);
  if (!Qv_Value_List::Is_List(stored)) return;
  Qv_Value_List list(stored);
  if (!Find_Command(list, command)) return;
  // Find_Command has left the command as the current item, and that is the one deleted.
  list.Delete(false);
  window.Note_Changed(INTERNAL_ACCELERATOR_LIST);
  if (Qv_Trace_Is_On_For(window)) {
    std::cout << "Removing " << command << " from accel list of " << window << std::endl;
  }
}

// Does not look at ACTIVE, so an inactive command is returned as well. The search may shorten the
// window's list by dropping destroyed commands.
Qv_Object qv_find_accelerator_command(const Qv_Input_Char& key, const Qv_Object& window) {
  if (!window.Valid()) return Qv_Object();
  const Qv_Value& stored = window.Get(INTERNAL_ACCELERATOR_LIST, Qv_Get_Errors_As_Values);
  if (!Qv_Value_List::Is_List(stored)) return Qv_Object();
  Qv_Value_List list(stored);
  return Match_In_List(list, key, window);
}

void Qv_Create_Accelerator_Interactor() {
  Qv_Accelerator_Interactor = Qv_One_Shot_Interactor.Create("Accelerator");
  Qv_Accelerator_Interactor.Set(START_WHERE_TEST, true).Set(START_WHEN, &accelerator_start_where);
  // The action is set on the prototype's COMMAND part, so the instances made for the windows need
  // no setup of their own.
  Qv_Accelerator_Interactor.Get_Slot_Object(COMMAND).Set(DO_METHOD, &do_accelerator_action);
}
