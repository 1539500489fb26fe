/*
 * Undoes, redoes and repeats the creation of an object by taking it out of its owner, putting it
 * back, or making another one like it. The command remembers the object in OBJECT_MODIFIED, a copy
 * of it in START_OBJECT, its place in INTERIM_VALUE and, once undone, its owner in
 * SAVED_OLD_OBJECT_OWNER. HAS_BEEN_UNDONE selects between taking out and putting back, so undo and
 * redo share one method. An undone object has no owner, so the destroy demon disposes of it
 * together with the command.
 */
#include "interactors/new_points/new_points_command.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/placement/location_slots.h"
#include "values_objects/objects/demons.h"
#include "values_objects/values/method_wrapper.h"

Qv_Object Qv_New_Points_Internal_Command;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

const Qv_Registered_Method<Qv_Object_Method_Type> undo_wrapper(Qv_New_Points_Command_Undo,
                                                                "Qv_New_Points_Command_Undo");
const Qv_Registered_Method<Qv_Object_Method_Type> selective_undo_wrapper(
    Qv_New_Points_Command_Selective_Undo, "Qv_New_Points_Command_Selective_Undo");
const Qv_Registered_Method<Qv_Object_Method_Type> repeat_same_wrapper(
    Qv_New_Points_Command_Repeat_Same, "Qv_New_Points_Command_Repeat_Same");

// Whether undo and repeat lines are written for the command's interactor.
bool Traced(const Qv_Object& interactor) {
  return interactor.Valid() && Qv_Trace_Is_On_For(interactor);
}

// Reverses Take_Out and relies on the owner saved there; if the object or that owner is gone, it
// does nothing.
void Put_Back(const Qv_Object& object, const Qv_Object& interactor, const Qv_Object& command) {
  const Qv_Object owner = Qv_Quiet_Object(command, SAVED_OLD_OBJECT_OWNER);
  if (!object.Valid() || !owner.Valid()) return;
  // Several recorded copies of one creation share the object; one of them
  // may already have put it back.
  if (object.Get_Owner_Object().Valid()) return;
  if (Traced(interactor)) {
    std::cout << "++Adding " << object << " back to owner " << owner << std::endl;
  }
  owner.Add_Part(object);
}

void Take_Out(const Qv_Object& object, const Qv_Object& interactor, const Qv_Object& command) {
  if (!object.Valid()) return;
  const Qv_Object owner = object.Get_Owner_Object();
  // Saved before the detach, after which the object could no longer tell who owned it.
  command.Set(SAVED_OLD_OBJECT_OWNER, owner, create_or_set);
  if (Traced(interactor)) {
    std::cout << "++Removing " << object << " from owner " << owner << std::endl;
  }
  // Detached, not destroyed, so that a redo can bring back the same object with its identity and
  // later edits.
  object.Detach_From_Owner();
}

// Makes another object like the saved copy at the saved location; answers
// whether one was made.
bool Repeat(const Qv_Object& interactor, const Qv_Object& command) {
  // The model is the copy taken at creation, so changes made since to the created object do not
  // carry over.
  const Qv_Object model = Qv_Quiet_Object(command, START_OBJECT);
  if (!interactor.Valid() || !model.Valid()) return false;
  const Qv_Inter_Location location = Qv_Inter_Location::From_Value(command.Get(INTERIM_VALUE));
  const Qv_Object created = Qv_New_Points_Call_Create_Method(interactor, command, location, model);
  if (Traced(interactor)) std::cout << "++Created new object " << created << std::endl;
  // From here on this command stands for the new object: a later undo of it takes out that one and
  // leaves the earlier object alone.
  command.Set(OBJECT_MODIFIED, created, create_or_set).Set(VALUE, created, create_or_set);
  // The parent command gets the same values, so both name the same object.
  const Qv_Object parent = Qv_Quiet_Object(command, IMPLEMENTATION_PARENT);
  if (parent.Valid()) {
    parent.Set(OBJECT_MODIFIED, created, create_or_set).Set(VALUE, created, create_or_set);
  }
  return true;
}

}  // namespace

void Qv_Create_New_Points_Command() {
  Qv_New_Points_Internal_Command = Qv_Command.Create("Qv_New_Points_Internal_Command");
  const Qv_Object& c = Qv_New_Points_Internal_Command;
  c.Set(LABEL, "Create");
  c.Add(START_OBJECT, 0);
  c.Add(AS_LINE, false);
  c.Add(INTERIM_VALUE, 0);
  c.Set(UNDO_METHOD, &undo_wrapper);
  // Redo uses the undo method on purpose: on a command already undone, that method puts the object
  // back.
  c.Set(REDO_METHOD, &undo_wrapper);
  c.Set(SELECTIVE_UNDO_METHOD, &selective_undo_wrapper);
  c.Set(SELECTIVE_REPEAT_SAME_METHOD, &repeat_same_wrapper);
  // Repeating on a new selection is switched off by zeroing both the method and its permission.
  c.Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0);
  c.Set(SELECTIVE_REPEAT_NEW_ALLOWED, 0);
  c.Set(SELECTIVE_REPEAT_SAME_ALLOWED, Qv_Selective_Allowed_Return_True.Get_Wrapper());
  // The demon is installed in a duplicate, which then goes to this prototype, so the set it was
  // read from is not altered.
  Qv_Demon_Set demons = c.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, Qv_New_Points_Destroy_Demon);
  c.Set_Demons(demons);
}

void Qv_New_Points_Command_Undo(Qv_Object command) {
  Qv_New_Points_Undo_Or_Repeat(command, true, false);
}

void Qv_New_Points_Command_Selective_Undo(Qv_Object command) {
  Qv_New_Points_Undo_Or_Repeat(command, true, true);
}

void Qv_New_Points_Command_Repeat_Same(Qv_Object command) {
  Qv_New_Points_Undo_Or_Repeat(command, false, true);
}

// Works as a toggle. With HAS_BEEN_UNDONE true the object goes back and the flag becomes false,
// whatever the undo argument says. With it false, undo takes the object out and sets the flag,
// while a repeat that succeeds keeps it false. The selective argument affects only the trace text.
void Qv_New_Points_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective) {
  // For a recorded command the interactor is found through SAVED_OLD_OWNER.
  const Qv_Object interactor = Qv_Quiet_Object(command, SAVED_OLD_OWNER);
  const Qv_Object object = Qv_Quiet_Object(command, OBJECT_MODIFIED);
  if (Traced(interactor)) {
    std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Repeat") << " command "
              << command << " on obj " << object << std::endl;
  }
  const bool was_undone = Qv_Quiet_Bool(command, HAS_BEEN_UNDONE);
  bool undone = !was_undone;
  if (was_undone) {
    Put_Back(object, interactor, command);
  } else if (undo) {
    Take_Out(object, interactor, command);
  } else if (Repeat(interactor, command)) {
    // The repeated object is in place, so the command counts as done and can itself be undone.
    undone = false;
  }
  command.Set(HAS_BEEN_UNDONE, undone, create_or_set);
}

void Qv_New_Points_Destroy_Demon(Qv_Object command) {
  // While the creation stands, the object belongs to its owner and must outlive the command.
  if (!Qv_Quiet_Bool(command, HAS_BEEN_UNDONE)) return;
  Qv_Object object = Qv_Quiet_Object(command, OBJECT_MODIFIED);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++Destroying Command " << command << " so destroying object it created = "
              << object << std::endl;
  }
  // The owner is checked as well as the flag, because another recorded copy sharing the object may
  // have put it back; destroying it then would remove an object still in use.
  if (object.Valid() && !object.Get_Owner_Object().Valid()) object.Destroy();
}

// Looks for the create method on the command first, then on the interactor, and gives a null
// object when neither has one. The method receives the interactor in both cases. The interactor
// must be valid when the command supplies no method.
Qv_Object Qv_New_Points_Call_Create_Method(const Qv_Object& interactor, const Qv_Object& command,
                                           const Qv_Inter_Location& location,
                                           const Qv_Object& old_object) {
  Qv_Create_New_Object_Method method;
  if (command.Valid()) method = Qv_Quiet_Slot(command, CREATE_NEW_OBJECT_METHOD);
  if (!method.Is_Valid()) method = Qv_Quiet_Slot(interactor, CREATE_NEW_OBJECT_METHOD);
  if (!method.Is_Valid()) return Qv_Object();
  return method(interactor, location, old_object);
}

// Fills the interactor's IMPLEMENTATION_COMMAND for a creation just made. The interactor's VALUE
// must already hold the new object, since the object parameter is not used.
Qv_Object Qv_New_Points_Make_Implementation_Command(const Qv_Object& interactor,
                                                    const Qv_Object&,
                                                    const Qv_Inter_Location& location) {
  const Qv_Object part = Qv_Quiet_Object(interactor, IMPLEMENTATION_COMMAND);
  // Without such a part there is nothing to fill, and the caller gets the null object.
  if (!part.Valid()) return part;
  const Qv_Object created = Qv_Quiet_Object(interactor, VALUE);
  part.Set(OBJECT_MODIFIED, created, create_or_set);
  if (created.Valid()) {
    // A copy, because the created object may be edited or destroyed before a repeat needs it as a
    // model.
    part.Set(START_OBJECT, created.Copy(), create_or_set);
  } else {
    // Clears a model left from an earlier creation, as the same part is filled each time.
    part.Set(START_OBJECT, 0, create_or_set);
  }
  part.Set(VALUE, created, create_or_set);
  part.Set(AS_LINE, Qv_Quiet_Bool(interactor, AS_LINE), create_or_set);
  Qv_Set_Location_Slot(part, INTERIM_VALUE, location);
  // Resets a flag left from earlier use, so that the first undo takes the object out instead of
  // trying to put it back.
  part.Set(HAS_BEEN_UNDONE, false, create_or_set);
  return part;
}
