// The edit operations on a text object: how each changes its TEXT string,
// its CURSOR_INDEX (a byte index; -1 shows no cursor) and its pending
// delete (PENDING_DELETE with INVERT: the whole text is selected and the
// next insertion replaces it), and the system clipboard reached through a
// window's drawonable. Every change of TEXT sets a new string, so the text's
// demons and redraw follow. The cursor moves between the text's escape
// prefix and its end index (see text_encoding.h); a cursor outside 0 to the
// string's length leaves the string as it is in every insertion and
// deletion.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/shared_string.h"

// ---- clipboard ------------------------------------------------------------

// Puts the text on the clipboard through the window's drawonable; nothing
// without a drawonable.
void Qv_Set_System_Clipboard_Text(const Qv_Object& window, const char* string);
// The clipboard's text, or no string (also for a window without a
// drawonable).
Qv_String Qv_Get_System_Clipboard_Text(const Qv_Object& window);

// ---- supporting operations ----------------------------------------------

// Sets PENDING_DELETE and INVERT; switching on also puts the cursor at 0.
void Qv_Text_Set_Pending_Delete(const Qv_Object& text, bool on);
// Moves the cursor to the index when it lies between the escape prefix
// length and the end index (both included); pending delete goes off either
// way.
void Qv_Text_Set_Cursor_Index(const Qv_Object& text, int index);
// With pending delete on: switches it off and puts the cursor at the end.
// Otherwise moves the cursor n on when that does not pass the end.
void Qv_Text_Cursor_Forward(const Qv_Object& text, int n);
// Moves the cursor n back when that does not pass 0; pending delete goes off
// either way.
void Qv_Text_Cursor_Back(const Qv_Object& text, int n);
// Inserts the byte at the cursor (at 0 after deleting everything when
// pending delete is on), then with advance moves the cursor on by one.
void Qv_Text_Insert_Char(const Qv_Object& text, char byte, bool advance);
// Inserts the string's part from its escape prefix to its end index at the
// cursor (after deleting everything when pending delete is on), then with
// advance moves the cursor on by the inserted length. A null string inserts
// nothing.
void Qv_Text_Insert_String(const Qv_Object& text, const char* string, bool advance);
// The character boundary nearest to the point (in the text's window's
// coordinates), a tie giving the left one; the end index for a point outside
// the characters; 0 for a text that is not shown in a window with a
// drawonable.
int Qv_Text_Index_At_Point(const Qv_Object& text, int x, int y);
void Qv_Text_Set_Cursor_From_Point(const Qv_Object& text, int x, int y);

// ---- bindable operations (Qv_Edit_Operation) ------------------------------
// Each takes the text object only. The deletions, with pending delete on,
// delete everything and nothing else.

void Qv_Text_Cursor_To_Start(const Qv_Object& text);  // cursor 0, pending delete off
void Qv_Text_Cursor_To_End(const Qv_Object& text);    // cursor at the end index, pending delete off
// One character on or back (two bytes over a two-byte character).
void Qv_Text_Forward_Char(const Qv_Object& text);
void Qv_Text_Backward_Char(const Qv_Object& text);
// The character before the cursor goes and the cursor follows it back.
void Qv_Text_Delete_Char_Backward(const Qv_Object& text);
// The character at the cursor goes; the cursor stays.
void Qv_Text_Delete_Char_Forward(const Qv_Object& text);
// The spaces, then the other characters left of the cursor go, and the
// cursor follows them back.
void Qv_Text_Delete_Word_Backward(const Qv_Object& text);
// Everything from the cursor on goes (escape bytes included); the cursor stays.
void Qv_Text_Kill_To_End(const Qv_Object& text);
// The empty string with the cursor at 0.
void Qv_Text_Delete_All(const Qv_Object& text);
// Inserts the clipboard's text at the cursor through the text's WINDOW.
void Qv_Text_Paste(const Qv_Object& text);
// Puts the whole string on the clipboard through the text's WINDOW.
void Qv_Text_Copy_All(const Qv_Object& text);
