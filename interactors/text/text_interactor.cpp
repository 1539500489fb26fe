/*
 * Runs the editing of a text object as an interactor, through state methods and do methods kept in
 * the slots of the Qv_Text_Interactor prototype. A start saves the original string in OLD_VALUE
 * and places the cursor. While the edit runs, text_interim_do moves the cursor, handles a press
 * outside or hands the character to the edit method. A stop asks the legality check first, then
 * text_do records the result in VALUE, while an abort puts OLD_VALUE back. The do methods find the
 * edited text in START_OBJECT. Qv_Set_Up_Text_Interactor has to run before the prototype is used.
 */
#include "interactors/text/text_interactor.h"

#include <algorithm>
#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/commands/command.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/placement/inter_location.h"
#include "interactors/text/edit_translation_table.h"
#include "interactors/text/text_edit_operations.h"
#include "interactors/text/text_encoding.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"

Qv_Object Qv_Text_Interactor;
// The prototype of the IMPLEMENTATION_COMMAND part; it carries the undo and repeat methods for
// text edits.
Qv_Object Qv_Edit_Text_Internal_Command;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// ~REAL_RUN_ALSO~ when no press outside saved RUN_ALSO.
constexpr int nothing_saved = 3;

void Trace(const Qv_Object& interactor, const char* text) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << std::endl;
}

void Trace(const Qv_Object& interactor, const char* text, const Qv_Object& object) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << object << std::endl;
}

Qv_Object Start_Object(const Qv_Object& interactor) { return Qv_Quiet_Object(interactor, START_OBJECT); }
Qv_Object Command_Of(const Qv_Object& interactor) { return Qv_Quiet_Object(interactor, COMMAND); }

// Runs the do slot on the interactor and its command for the edited text.
void Run_Do(const Qv_Object& interactor, Qv_Slot_Key key, const Qv_Object& window,
            const Qv_Input_Event& event) {
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), key, event.x, event.y, window,
                       event.input_char, Start_Object(interactor), Qv_No_Location);
}

// The cursor index kept while the pointer is outside; 0 or less keeps none.
void Forget_Saved_Cursor(const Qv_Object& interactor) {
  interactor.Set(CURSOR_INDEX, -1, create_or_set);
}

// Being noreturn, this lets Qv_Text_Begin_Edit go on to use the value as a string without another
// test.
[[noreturn]] void Illegal_Text(const Qv_Object& interactor, const Qv_Object& text, const Qv_Value& value) {
  std::cerr << "** Quarvel_Error: For text interactor " << interactor << " the Qv_TEXT slot of its object "
            << text << " must contain a value of type string, but it contains " << value << std::endl;
  Qv_Abort_On_Object(text, TEXT);
}

// Keeps the string the edit starts from and puts the cursor under the point.
void Qv_Text_Begin_Edit(const Qv_Object& interactor, const Qv_Object& command, const Qv_Object& text,
                        int x, int y) {
  const Qv_Value value = text.Get(TEXT, Qv_Quiet_Get);
  // A value of string type can still have a zero payload, so both the type and the payload are
  // tested.
  if (value.Type() != Qv_STRING_ID || value.Payload() == 0) Illegal_Text(interactor, text, value);
  const Qv_String string(value);
  // This is the string that text_abort_do restores and that Qv_Text_Changed compares against, so
  // it must be stored before any edit reaches the text.
  interactor.Set(OLD_VALUE, string, create_or_set);
  if (command.Valid()) command.Set(OLD_VALUE, string, create_or_set);
  Qv_Text_Set_Cursor_From_Point(text, x, y);
}

// Whether the text's string differs from the one the edit started from.
bool Qv_Text_Changed(const Qv_Object& interactor, const Qv_Object& text) {
  return !(Qv_String(Qv_Quiet_Slot(interactor, OLD_VALUE)) == Qv_String(text.Get(TEXT, Qv_Quiet_Get)));
}

// Fills the IMPLEMENTATION_COMMAND part with the text and both strings.
Qv_Object Qv_Text_Make_Implementation_Command(const Qv_Object& interactor, const Qv_Object& text,
                                              const Qv_Inter_Location&) {
  const Qv_Object implementation = Qv_Quiet_Object(interactor, IMPLEMENTATION_COMMAND);
  if (!implementation.Valid()) return Qv_Object();
  implementation.Set(OBJECT_MODIFIED, text, create_or_set);
  implementation.Set(OLD_VALUE, Qv_Quiet_Slot(interactor, OLD_VALUE), create_or_set);
  // VALUE is written by text_do, so the do method has to run before this for the command to get
  // the finished string.
  implementation.Set(VALUE, Qv_Quiet_Slot(interactor, VALUE), create_or_set);
  return implementation;
}

// A press outside the text during an edit: the check decides, then a commit
// (when the string changed) or an abort lets the same press reach other
// interactors.
void Press_Outside(const Qv_Object& interactor, const Qv_Object& text, const Qv_Input_Char& character) {
  const int code = Qv_Call_Text_Check_Legal(interactor, text);
  switch (code) {
    case Qv_TEXT_COMMIT:
    case Qv_TEXT_COMMIT_TOO: {
      // The interactor's own RUN_ALSO is kept as 1 or 0 before it is forced on, and
      // text_start_method puts it back at the next start. Without the saved value RUN_ALSO would
      // stay on for later edits.
      interactor.Set(INTERNAL_REAL_RUN_ALSO, Qv_Quiet_Bool(interactor, RUN_ALSO) ? 1 : 0, create_or_set);
      interactor.Set(RUN_ALSO, true, create_or_set);
      // An edit that left the string equal to the old one ends as an abort, so it does not take
      // the stop path that registers a command.
      if (!Qv_Text_Changed(interactor, text)) {
        Qv_Explicit_Abort(interactor, true);
        return;
      }
      // The check has answered; the stop must not ask it again.
      const Qv_Value check = Qv_Quiet_Slot(interactor, TEXT_CHECK_LEGAL_METHOD);
      // With 0 in the slot, Qv_Call_Text_Check_Legal finds no method and answers 0 when
      // text_stop_method calls it.
      interactor.Set(TEXT_CHECK_LEGAL_METHOD, 0, create_or_set);
      Qv_Explicit_Stop(interactor, text, character, Qv_No_Object, 0, 0, true);
      // A zero check needs no restoring, since the slot already holds 0.
      if (check.Is_Nonzero()) interactor.Set(TEXT_CHECK_LEGAL_METHOD, check, create_or_set);
      return;
    }
    case Qv_TEXT_ABORT:
      Qv_Explicit_Abort(interactor, true);
      return;
    case Qv_TEXT_KEEP_EDITING:
      return;
    default:
      std::cerr << "** Quarvel_Error: Illegal code=" << code << std::endl;
      Qv_Fatal_Error();
  }
}

// ---- state methods ----------------------------------------------------------

void text_start_method(Qv_Object interactor, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Trace(interactor, "Text starting over ", object);
  // Press_Outside leaves 1 or 0 here; nothing_saved (3) matches neither test, so RUN_ALSO then
  // keeps its value. The restore comes before the check that may refuse the start, so it happens
  // in either case.
  const int saved_run_also = Qv_Quiet_Int(interactor, INTERNAL_REAL_RUN_ALSO);
  if (saved_run_also == 1) interactor.Set(RUN_ALSO, true, create_or_set);
  if (saved_run_also == 0) interactor.Set(RUN_ALSO, false, create_or_set);
  // Marking the saved value as used keeps a later start from overwriting a RUN_ALSO that was set
  // in between.
  interactor.Set(INTERNAL_REAL_RUN_ALSO, nothing_saved, create_or_set);
  if (!Qv_Inter_Allows_Start(object, TEXT_EDIT_INACTIVE, interactor)) return;
  Qv_Call_Generic_State_Method(INTERNAL_INTER_START_METHOD, interactor, object, window, event);
  // An index left over from an earlier edit must not be put into this text by
  // text_back_inside_method.
  Forget_Saved_Cursor(interactor);
  // This comes before the start do method so that OLD_VALUE and the cursor are already in place
  // when it runs.
  Qv_Text_Begin_Edit(interactor, Command_Of(interactor), object, event.x, event.y);
  Run_Do(interactor, START_DO_METHOD, window, event);
}

void text_running_method(Qv_Object interactor, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Trace(interactor, "Text running");
  Qv_Call_Generic_State_Method(INTERNAL_INTER_RUNNING_METHOD, interactor, object, window, event);
  // The editing itself happens in this do method, which is text_interim_do unless the slot is
  // changed.
  Run_Do(interactor, INTERIM_DO_METHOD, window, event);
}

void text_outside_method(Qv_Object interactor, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Qv_Call_Generic_State_Method(INTERNAL_INTER_OUTSIDE_METHOD, interactor, object, window, event);
  const Qv_Object text = Start_Object(interactor);
  if (!text.Valid()) return;
  const int cursor = Qv_Quiet_Int(text, CURSOR_INDEX);
  // A cursor at 0 or -1 is neither saved nor hidden, which fits the test for a saved index above 0
  // on the way back in. A cursor at 5 is kept on the interactor while the text gets -1.
  if (cursor <= 0) return;
  interactor.Set(CURSOR_INDEX, cursor, create_or_set);
  text.Set(CURSOR_INDEX, -1, create_or_set);
}

void text_back_inside_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                             const Qv_Input_Event& event) {
  Qv_Call_Generic_State_Method(INTERNAL_INTER_BACK_INSIDE_METHOD, interactor, object, window,
                               event);
  const int saved = Qv_Quiet_Int(interactor, CURSOR_INDEX);
  const Qv_Object text = Start_Object(interactor);
  if (saved > 0 && text.Valid()) {
    // The string may have changed meanwhile; the cursor never lands past its end.
    const Qv_String string(text.Get(TEXT, Qv_Quiet_Get));
    const int end = string.Text() != nullptr ? Qv_Text_End_Index(string.Text()) : 0;
    // With 8 saved and a string that now ends at 5, the cursor goes to 5.
    text.Set(CURSOR_INDEX, std::min(saved, end), create_or_set);
    // The saved index is used up, so a later return does not apply it again.
    Forget_Saved_Cursor(interactor);
  }
  Run_Do(interactor, START_DO_METHOD, window, event);
}

void text_abort_method(Qv_Object interactor, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Trace(interactor, "Text Aborting");
  Qv_Call_Generic_State_Method(INTERNAL_INTER_ABORT_METHOD, interactor, object, window, event);
  Run_Do(interactor, ABORT_DO_METHOD, window, event);
}

void text_stop_method(Qv_Object interactor, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Trace(interactor, "Text stopping ", object);
  const Qv_Object text = Start_Object(interactor);
  // The check runs before the do method and the generic stop method, so its answer can still turn
  // the stop into an abort, or leave the edit running with neither of them called.
  const int code = Qv_Call_Text_Check_Legal(interactor, text);
  switch (code) {
    case Qv_TEXT_COMMIT:
    case Qv_TEXT_COMMIT_TOO:
      Qv_Inter_Do_And_Register(interactor, Command_Of(interactor), event.x, event.y, window, event.input_char,
                               text, Qv_No_Location, Qv_Text_Make_Implementation_Command);
      Qv_Call_Generic_State_Method(INTERNAL_INTER_STOP_METHOD, interactor, object, window, event);
      return;
    case Qv_TEXT_ABORT:
      // The abort method calls the generic abort method itself, so the generic stop method is not
      // called on this path.
      Qv_Text_Abort_Method(interactor, object, window, event);
      return;
    case Qv_TEXT_KEEP_EDITING:
      return;
    default:
      std::cerr << "** Quarvel_Error: Illegal code=" << code
                << " returned by method in Qv_TEXT_CHECK_LEGAL_METHOD of " << interactor << std::endl;
      Qv_Abort_On_Object(interactor, TEXT_CHECK_LEGAL_METHOD);
  }
}

// ---- do methods -------------------------------------------------------------

void text_interim_do(Qv_Object interactor, int x, int y, Qv_Object window, Qv_Input_Char character) {
  const Qv_Object text = Start_Object(interactor);
  if (!text.Valid()) return;
  // Events other than button presses skip this block and go straight to the edit method.
  if (character.Button_State() == Qv_BUTTON_DOWN && character.Click_Count() >= 1) {
    if (!Qv_Hit_Test_Object(text, x, y, window).Valid()) {
      // The press ends or continues the edit here and is not passed on to the edit method.
      Press_Outside(interactor, text, character);
      return;
    }
    // A double click selects the whole text and copies it only when WANT_PENDING_DELETE is on;
    // otherwise it places the cursor as a single click does.
    if (character.Click_Count() >= 2 && Qv_Quiet_Bool(interactor, WANT_PENDING_DELETE)) {
      Qv_Text_Set_Pending_Delete(text, true);
      Qv_Text_Copy_All(text);
    } else {
      // Besides moving the cursor this switches pending delete off, so a single click inside drops
      // an earlier selection of the whole text.
      Qv_Text_Set_Cursor_From_Point(text, x, y);
    }
  }
  // A press inside the text arrives here too, after the cursor has been placed, so an operation
  // bound to it works from the new position.
  const Qv_Text_Edit_Method edit(Qv_Quiet_Slot(interactor, TEXT_EDIT_METHOD));
  edit(text, character, interactor);
}

void text_abort_do(Qv_Object interactor) {
  const Qv_Object text = Start_Object(interactor);
  if (!text.Valid()) return;
  Qv_Text_Set_Pending_Delete(text, false);
  const Qv_String old(Qv_Quiet_Slot(interactor, OLD_VALUE));
  // Without a saved string the text keeps the one it has.
  if (old.Text() != nullptr) text.Set(TEXT, old, create_or_set);
  text.Set(CURSOR_INDEX, -1, create_or_set);
}

void text_do(Qv_Object interactor) {
  const Qv_Object text = Start_Object(interactor);
  if (text.Valid()) {
    Qv_Text_Set_Pending_Delete(text, false);
    interactor.Set(VALUE, Qv_String(text.Get(TEXT)), create_or_set);
    text.Set(CURSOR_INDEX, -1, create_or_set);
  }
  interactor.Set(OBJECT_MODIFIED, text, create_or_set);
  // This comes last because VALUE and OBJECT_MODIFIED must be set on the interactor before its
  // values are copied.
  Qv_Copy_Values_To_Command(interactor);
}

void default_text_edit_method(Qv_Object text, Qv_Input_Char character, Qv_Object interactor) {
  const Qv_Edit_Translation_Table table(Qv_Quiet_Slot(interactor, EDIT_TRANSLATION_TABLE));
  // The table is asked first, so a printable character that is bound runs its operation and is not
  // inserted.
  if (const Qv_Edit_Operation operation = table.Lookup(character)) {
    operation(text);
    return;
  }
  const int byte = character.Plain_Character();
  // A byte of 65 is inserted as A, and 128 to 255 is let in so that the lead bytes of two-byte
  // characters are accepted. An unbound 127 or a code from 1 to 31 beeps, and 0 is ignored without
  // a beep.
  if ((byte >= 32 && byte <= 126) || (byte >= 128 && byte <= 255)) {
    Qv_Text_Insert_Char(text, static_cast<char>(byte), true);
  } else if (byte != 0) {
    Qv_Object_Beep(text);
  }
}

using State_Wrapper = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
// The wrappers are static objects because the prototype's slots and the method constants below
// keep their addresses.
State_Wrapper text_start_wrapper(text_start_method, "Qv_Text_Start_Method");
State_Wrapper text_outside_wrapper(text_outside_method, "Qv_Text_Outside_Method");
State_Wrapper text_back_inside_wrapper(text_back_inside_method, "Qv_Text_Back_Inside_Method");
State_Wrapper text_abort_wrapper(text_abort_method, "Qv_Text_Abort_Method");
State_Wrapper text_running_wrapper(text_running_method, "Qv_Text_Running_Method");
State_Wrapper text_stop_wrapper(text_stop_method, "Qv_Text_Stop_Method");
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> text_interim_do_wrapper(text_interim_do, "Qv_Text_Interim_Do");
Qv_Registered_Method<Qv_Object_Method_Type> text_abort_do_wrapper(text_abort_do, "Qv_Text_Abort_Do");
Qv_Registered_Method<Qv_Object_Method_Type> text_do_wrapper(text_do, "Qv_Text_Do");
Qv_Registered_Method<Qv_Text_Edit_Method_Type> default_text_edit_wrapper(default_text_edit_method,
                                                                         "Qv_Default_Text_Edit_Method");

}  // namespace

// These constants stand after the wrappers, so each refers to one that was constructed earlier in
// the same initialization order.
const Qv_Inter_Internal_Method Qv_Text_Start_Method(&text_start_wrapper);
const Qv_Inter_Internal_Method Qv_Text_Outside_Method(&text_outside_wrapper);
const Qv_Inter_Internal_Method Qv_Text_Back_Inside_Method(&text_back_inside_wrapper);
const Qv_Inter_Internal_Method Qv_Text_Abort_Method(&text_abort_wrapper);
const Qv_Inter_Internal_Method Qv_Text_Running_Method(&text_running_wrapper);
const Qv_Inter_Internal_Method Qv_Text_Stop_Method(&text_stop_wrapper);
const Qv_Mouse_Event_Method Qv_Text_Interim_Do(&text_interim_do_wrapper);
const Qv_Object_Method Qv_Text_Abort_Do(&text_abort_do_wrapper);
const Qv_Object_Method Qv_Text_Do(&text_do_wrapper);
const Qv_Text_Edit_Method Qv_Default_Text_Edit_Method(&default_text_edit_wrapper);

int Qv_Call_Text_Check_Legal(const Qv_Object& interactor, const Qv_Object& text) {
  const Qv_Text_Check_Legal_Method check(Qv_Quiet_Slot(interactor, TEXT_CHECK_LEGAL_METHOD));
  // Without a check method the answer is 0, which is also what a stop gets while Press_Outside
  // holds the slot at 0.
  return check.Is_Valid() ? check(text, interactor) : 0;
}

void Qv_Set_Up_Text_Interactor() {
  // The command prototype is made first, because the interactor below gets an instance of it as a
  // part.
  Qv_Edit_Text_Internal_Command = Qv_Command.Create("Qv_Edit_Text_Internal_Command");
  const Qv_Object& c = Qv_Edit_Text_Internal_Command;
  c.Set(LABEL, "Edit_Text", create_or_set);
  c.Set(UNDO_METHOD, Qv_Text_Command_Undo.Get_Wrapper(), create_or_set);
  // Undo and redo can share one method because each call swaps the command's strings: VALUE "new"
  // and OLD_VALUE "old" become "old" and "new", and the next call swaps them back.
  c.Set(REDO_METHOD, Qv_Text_Command_Undo.Get_Wrapper(), create_or_set);
  c.Set(SELECTIVE_UNDO_METHOD, Qv_Text_Command_Selective_Undo.Get_Wrapper(), create_or_set);
  c.Set(SELECTIVE_REPEAT_SAME_METHOD, Qv_Text_Command_Repeat_Same.Get_Wrapper(), create_or_set);
  c.Set(SELECTIVE_REPEAT_ON_NEW_METHOD, Qv_Text_Command_Repeat_New.Get_Wrapper(), create_or_set);

  Qv_Text_Interactor = Qv_Interactor.Create("Qv_Text_Interactor");
  const Qv_Object& i = Qv_Text_Interactor;
  i.Set(INTERNAL_INTER_START_METHOD, &text_start_wrapper, create_or_set);
  i.Set(INTERNAL_INTER_ABORT_METHOD, &text_abort_wrapper, create_or_set);
  i.Set(INTERNAL_INTER_OUTSIDE_METHOD, &text_outside_wrapper, create_or_set);
  i.Set(INTERNAL_INTER_BACK_INSIDE_METHOD, &text_back_inside_wrapper, create_or_set);
  i.Set(INTERNAL_INTER_RUNNING_METHOD, &text_running_wrapper, create_or_set);
  i.Set(INTERNAL_INTER_STOP_METHOD, &text_stop_wrapper, create_or_set);
  i.Set(INTERIM_DO_METHOD, &text_interim_do_wrapper, create_or_set);
  i.Set(ABORT_DO_METHOD, &text_abort_do_wrapper, create_or_set);
  i.Set(DO_METHOD, &text_do_wrapper, create_or_set);
  i.Set(START_WHERE_TEST, Qv_Inter_In_Text_Object_Or_Part.Get_Wrapper(), create_or_set);
  i.Set(STOP_WHEN, Qv_Input_Char("RETURN").Pack_As_Value(), create_or_set);
  i.Add(TEXT_EDIT_METHOD, &default_text_edit_wrapper);
  i.Add(EDIT_TRANSLATION_TABLE, static_cast<Qv_Value>(Qv_Edit_Translation_Table::Default_Table()));
  i.Add(TEXT_CHECK_LEGAL_METHOD, 0);
  i.Add(WANT_PENDING_DELETE, false);
  // With nothing saved at first, the first start leaves RUN_ALSO as the interactor has it.
  i.Add(INTERNAL_REAL_RUN_ALSO, nothing_saved);
  // The part is an instance and not the prototype itself, because
  // Qv_Text_Make_Implementation_Command writes the text and the strings of an edit into it.
  i.Add_Part(IMPLEMENTATION_COMMAND, Qv_Edit_Text_Internal_Command.Create("Text_Internal_Command"));

  const Qv_Object command = i.Get_Slot_Object(COMMAND);
  command.Set(LABEL, "Text_Edit", create_or_set);
  command.Set_Name("Qv_Command_in_Text_Edit");
}

void Qv_Clean_Up_Text_Interactor() {
  // Both globals go back to an empty object, so the setup has to run again before they are used.
  Qv_Text_Interactor = Qv_Object();
  Qv_Edit_Text_Internal_Command = Qv_Object();
}
