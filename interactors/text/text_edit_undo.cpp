// The undo family of recorded text edits: undo and redo swap the command's
// two strings, selective undo and repeat compare against the text's current
// string, and a repeat on a new text puts the command's string into it.
#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/text/text_objects.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/text/text_interactor.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Puts into the text (the command's OBJECT_MODIFIED, or the new object) the
// command's OLD_VALUE when undoing, else its VALUE; that string becomes the
// command's VALUE and what it replaces (the text's current string when
// selective, else the command's VALUE) its OLD_VALUE.
void Qv_Text_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective, bool use_new_object,
                            const Qv_Object& new_object) {
  const Qv_Object interactor = Qv_Quiet_Object(command, SAVED_OLD_OWNER);
  Qv_Object text = new_object;
  if (use_new_object) {
    command.Set(OBJECT_MODIFIED, new_object, create_or_set);
  } else {
    text = Qv_Quiet_Object(command, OBJECT_MODIFIED);
  }
  if (interactor.Valid() && Qv_Trace_Is_On_For(interactor)) {
    std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Repeat") << " command " << command
              << " on obj " << text << std::endl;
  }
  // A text destroyed since the edit has no string to give back or take.
  if (!text.Valid()) return;
  const Qv_String replaced(selective ? text.Get(TEXT) : Qv_Quiet_Slot(command, VALUE));
  const Qv_String wanted(Qv_Quiet_Slot(command, undo ? OLD_VALUE : VALUE));
  text.Set(TEXT, wanted, create_or_set);
  command.Set(VALUE, wanted, create_or_set);
  command.Set(OLD_VALUE, replaced, create_or_set);
  if (interactor.Valid()) interactor.Set(VALUE, wanted, create_or_set);
}

void text_command_undo(Qv_Object command) { Qv_Text_Undo_Or_Repeat(command, true, false, false, Qv_Object()); }

void text_command_selective_undo(Qv_Object command) {
  Qv_Text_Undo_Or_Repeat(command, true, true, false, Qv_Object());
}

void text_command_repeat_same(Qv_Object command) {
  Qv_Text_Undo_Or_Repeat(command, false, true, false, Qv_Object());
}

void text_command_repeat_new(Qv_Object command, Qv_Value new_value) {
  if (new_value.Type() != Qv_OBJECT_ID) Qv_Fatal_Error("Qv_Text_Command_Repeat_New called with non-object");
  const Qv_Object object(new_value);
  if (object == Qv_Text || object.Derives_From(Qv_Text)) Qv_Text_Undo_Or_Repeat(command, false, true, true, object);
}

Qv_Registered_Method<Qv_Object_Method_Type> text_command_undo_wrapper(text_command_undo, "Qv_Text_Command_Undo");
Qv_Registered_Method<Qv_Object_Method_Type> text_command_selective_undo_wrapper(
    text_command_selective_undo, "Qv_Text_Command_Selective_Undo");
Qv_Registered_Method<Qv_Object_Method_Type> text_command_repeat_same_wrapper(text_command_repeat_same,
                                                                             "Qv_Text_Command_Repeat_Same");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> text_command_repeat_new_wrapper(
    text_command_repeat_new, "Qv_Text_Command_Repeat_New");

}  // namespace

const Qv_Object_Method Qv_Text_Command_Undo(&text_command_undo_wrapper);
const Qv_Object_Method Qv_Text_Command_Selective_Undo(&text_command_selective_undo_wrapper);
const Qv_Object_Method Qv_Text_Command_Repeat_Same(&text_command_repeat_same_wrapper);
const Qv_Selective_Repeat_New_Method Qv_Text_Command_Repeat_New(&text_command_repeat_new_wrapper);
