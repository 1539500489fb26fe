// The text interactor: editing the string of a text object in place. A
// press on a text starts an edit; every character of the edit goes to the
// interactor's TEXT_EDIT_METHOD, by default a lookup in its
// EDIT_TRANSLATION_TABLE that applies the bound edit operation or inserts
// the character. Return commits the edit as one undoable command, the abort
// character puts the old string back, and a press outside the text ends the
// edit (a commit when the string changed, an abort when it did not). An
// application's TEXT_CHECK_LEGAL_METHOD may veto a commit, force an abort or
// keep the edit running.
//
// Slots the kind adds to its interactors:
//   EDIT_TRANSLATION_TABLE   the table of the default edit method (default bindings)
//   TEXT_EDIT_METHOD         Qv_Text_Edit_Method (text, character, interactor)
//   TEXT_CHECK_LEGAL_METHOD  Qv_Text_Check_Legal_Method (text, interactor), or 0 for none
//   WANT_PENDING_DELETE      a double click inside the text selects all of it (false)
//   ~REAL_RUN_ALSO~          RUN_ALSO saved by a press outside: 1 true, 0 false, 3 none
//   CURSOR_INDEX             the text's cursor kept while the pointer is outside (made on use)
// OLD_VALUE holds the string at the start of the edit, VALUE the committed
// string, OBJECT_MODIFIED and START_OBJECT the edited text.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"

// "Qv_Text_Interactor" (from Qv_Interactor) and "Qv_Edit_Text_Internal_Command"
// (from Qv_Command), the command recorded for undo; null before the set-up.
extern Qv_Object Qv_Text_Interactor;
extern Qv_Object Qv_Edit_Text_Internal_Command;

// Builds both prototypes; Qv_Interactor and Qv_Command must exist.
void Qv_Set_Up_Text_Interactor();
// Lets go of both handles; the objects go with their prototypes.
void Qv_Clean_Up_Text_Interactor();

// The registered procedures the prototypes hold.
extern const Qv_Inter_Internal_Method Qv_Text_Start_Method;
extern const Qv_Inter_Internal_Method Qv_Text_Outside_Method;
extern const Qv_Inter_Internal_Method Qv_Text_Back_Inside_Method;
extern const Qv_Inter_Internal_Method Qv_Text_Abort_Method;
extern const Qv_Inter_Internal_Method Qv_Text_Running_Method;
extern const Qv_Inter_Internal_Method Qv_Text_Stop_Method;
extern const Qv_Mouse_Event_Method Qv_Text_Interim_Do;
extern const Qv_Object_Method Qv_Text_Abort_Do;
extern const Qv_Object_Method Qv_Text_Do;
extern const Qv_Object_Method Qv_Text_Command_Undo;  // undo and redo: a swap
extern const Qv_Object_Method Qv_Text_Command_Selective_Undo;
extern const Qv_Object_Method Qv_Text_Command_Repeat_Same;
extern const Qv_Selective_Repeat_New_Method Qv_Text_Command_Repeat_New;
extern const Qv_Text_Edit_Method Qv_Default_Text_Edit_Method;

// Codes of a Qv_Text_Check_Legal_Method.
enum Qv_Text_Check_Code : int {
  Qv_TEXT_COMMIT = 0,        // commit (a press outside: only when the string changed)
  Qv_TEXT_ABORT = 1,         // abort: the old string comes back
  Qv_TEXT_KEEP_EDITING = 2,  // the stop character or press is ignored
  Qv_TEXT_COMMIT_TOO = 3,    // as 0
};

// The code of the interactor's TEXT_CHECK_LEGAL_METHOD for the text; 0 when
// it has none.
int Qv_Call_Text_Check_Legal(const Qv_Object& interactor, const Qv_Object& text);
