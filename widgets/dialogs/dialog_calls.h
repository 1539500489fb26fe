// The public calls that show a dialog and wait for it: alerts, a line of
// text, a file name, or any dialog the caller made. Alert and text input
// dialogs are made on demand and kept on free lists, so that later calls
// reuse them; a call made while another of its kind is still waiting gets a
// second dialog.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/value.h"

// Given for x or y, centres the dialog on the screen along that axis.
inline constexpr int Qv_CENTER_DIALOG = -10000;

// Sets the dialog's LEFT and TOP, centring it on the screen along an axis
// whose coordinate is Qv_CENTER_DIALOG.
void qv_place_dialog(const Qv_Object& dialog, int x, int y);

// Shows an alert with the message lines above an OK button and returns when
// it is dismissed.
void Qv_Display_Alert(const Qv_Value_List& lines, int x, int y, bool modal);
// The same with one line.
void Qv_Display_Alert_Text(const Qv_String& message, int x, int y, bool modal);
// Asks for a line of text, the field starting with the initial text (the
// empty string for a null one). The result is the text for OK or RETURN, the
// integer 0 for Cancel, and no value when the window was closed.
Qv_Value Qv_Ask_Text_In_Dialog(const Qv_Value_List& prompt_lines, const Qv_String& initial_text, int x, int y,
                               bool modal);
// Shows a dialog the caller made from one of the dialog prototypes and
// waits for its result; the dialog is neither placed nor added to the screen
// here.
Qv_Value Qv_Pop_Up_Dialog_And_Wait(const Qv_Object& dialog, bool modal);
// Ask for a file name in a centred modal text dialog; the empty string when
// the user gave none (Cancel or a close).
Qv_String Qv_Ask_File_Name_For_Read(const Qv_String& default_name);
Qv_String Qv_Ask_File_Name_For_Write(const Qv_String& default_name);

// The idle dialogs of the free lists, front first (for tests).
const Qv_Value_List& qv_idle_alert_dialogs();
const Qv_Value_List& qv_idle_text_input_dialogs();
// Destroys the idle dialogs and empties both free lists.
void qv_release_dialog_free_lists();
