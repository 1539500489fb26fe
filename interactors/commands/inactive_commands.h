// Inactive-command marks, by which an object forbids certain commands and
// interactors to act on it. An object's INACTIVE_COMMANDS may hold another
// object whose slots, keyed by MOVE_INACTIVE ... UNGROUP_INACTIVE, switch
// commands off: a nonzero value under a key means that the command or
// interactor using that key may not act on the object. A command names its
// key in SLOT_FOR_THIS_COMMAND_INACTIVE, an interactor passes its key when it
// starts; both honour the marks only while their own CHECK_INACTIVE_COMMANDS
// is nonzero. An INACTIVE_COMMANDS value that is not an object, and a list
// entry that is not an object, stop the program.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

// False when the object's marks hold a nonzero value under the key.
bool Qv_Object_Allows_Command(const Qv_Object& object, Qv_Slot_Key key);
// The command's SLOT_FOR_THIS_COMMAND_INACTIVE while its
// CHECK_INACTIVE_COMMANDS is nonzero; 0 when it has none.
Qv_Slot_Key Qv_Inactive_Slot_Of_Command(const Qv_Object& command);
// False when some object of the list forbids the key.
bool Qv_Objects_Allow_Key(const Qv_Value_List& objects, Qv_Slot_Key key);
// True for a command without a key, else Qv_Objects_Allow_Key with its key.
bool Qv_Objects_Allow_Command(const Qv_Value_List& objects, const Qv_Object& command);
// For one object or a list of them; a value naming nothing is allowed, and
// any other value stops the program ("Wrong type value ...").
bool Qv_Value_Allows_Key(const Qv_Value& value, Qv_Slot_Key key);
bool Qv_Value_Allows_Command(const Qv_Value& value, const Qv_Object& command);
// Whether an interactor may start on the object under the key. A refusal
// beeps when the interactor's INTER_BEEP_ON_ABORT is true and is traced.
bool Qv_Inter_Allows_Start(const Qv_Object& object, Qv_Slot_Key key, const Qv_Object& interactor);
