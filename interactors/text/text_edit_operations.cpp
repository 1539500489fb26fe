/*
 * Carries out cursor moves, insertions, deletions and clipboard transfers on a text object,
 * keeping its state in that object's slots. An edit reads TEXT through String_Of, works out a new
 * string from byte indexes and writes it back with Set_String. Insertions and deletions look at
 * pending delete before they touch the string, since it makes them act on the whole text. Where a
 * usable cursor is needed it comes from Cursor_Within, whose -1 means that nothing is done.
 * Pasting and copying reach the clipboard through the drawonable of the text's WINDOW.
 */
#include "interactors/text/text_edit_operations.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "interactors/text/text_encoding.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

// The text's TEXT; a text without a string reads as the empty string.
Qv_String String_Of(const Qv_Object& text) {
  Qv_String string(text.Get(TEXT));
  // Callers hand Text() to strlen and std::string, which must not get a null pointer.
  if (string.Text() == nullptr) string = "";
  return string;
}

int Length_Of(const char* string) { return static_cast<int>(std::strlen(string)); }

int Cursor_Of(const Qv_Object& text) { return static_cast<int>(text.Get(CURSOR_INDEX)); }

bool Pending_Delete(const Qv_Object& text) { return Qv_Quiet_Bool(text, PENDING_DELETE); }

void Set_String(const Qv_Object& text, const std::string& string) {
  text.Set(TEXT, string.c_str(), Qv_Set_May_Create);
}

void Set_Cursor(const Qv_Object& text, int index) { text.Set(CURSOR_INDEX, index, Qv_Set_May_Create); }

// Removes the bytes from n up to m of TEXT.
void Remove_Range(const Qv_Object& text, int n, int m) {
  const Qv_String string = String_Of(text);
  Set_String(text, Qv_String_Remove_Range(string.Text(), n, m));
}

// The cursor when it lies within the string (0 to its length), else -1.
int Cursor_Within(const Qv_Object& text, const char* string) {
  const int cursor = Cursor_Of(text);
  return cursor >= 0 && cursor <= Length_Of(string) ? cursor : -1;
}

// A window's drawonable, or null.
Qv_Drawonable* Drawonable_Of_Window(const Qv_Object& window) {
  return window.Valid() ? Qv_Drawonable_In(window, INTERNAL_DRAWONABLE) : nullptr;
}

}  // namespace

// ---- clipboard ------------------------------------------------------------

void Qv_Set_System_Clipboard_Text(const Qv_Object& window, const char* string) {
  Qv_Drawonable* drawonable = Drawonable_Of_Window(window);
  if (drawonable != nullptr && string != nullptr) drawonable->Clipboard_Put_Text(string);
}

Qv_String Qv_Get_System_Clipboard_Text(const Qv_Object& window) {
  Qv_Drawonable* drawonable = Drawonable_Of_Window(window);
  if (drawonable == nullptr) return Qv_String();
  return Qv_String(drawonable->Clipboard_Get_Text(), false);
}

// ---- supporting operations ----------------------------------------------

void Qv_Text_Set_Pending_Delete(const Qv_Object& text, bool on) {
  text.Set(PENDING_DELETE, on, Qv_Set_May_Create);
  text.Set(INVERT, on, Qv_Set_May_Create);
  // A cursor of 0 also gets past the negative-cursor test in the insertions, so the next one can
  // replace the text.
  if (on) Set_Cursor(text, 0);
}

void Qv_Text_Set_Cursor_Index(const Qv_Object& text, int index) {
  const Qv_String string = String_Of(text);
  // For ESC $ ( B a b c the prefix is 4 and the end is 7, so 4 to 7 is accepted and 3 leaves the
  // cursor where it was.
  if (index >= Qv_Escape_Prefix_Length(string.Text()) && index <= Qv_Text_End_Index(string.Text())) {
    Set_Cursor(text, index);
  }
  Qv_Text_Set_Pending_Delete(text, false);
}

void Qv_Text_Cursor_Forward(const Qv_Object& text, int n) {
  const int end = Qv_Text_End_Index(String_Of(text).Text());
  if (Pending_Delete(text)) {
    Qv_Text_Set_Pending_Delete(text, false);
    Set_Cursor(text, end);
    return;
  }
  const int cursor = Cursor_Of(text);
  // A move past the end is dropped, not shortened: with the end at 5 and the cursor at 4, an n of
  // 2 leaves the cursor at 4.
  if (cursor + n <= end) Set_Cursor(text, cursor + n);
}

void Qv_Text_Cursor_Back(const Qv_Object& text, int n) {
  const int cursor = Cursor_Of(text);
  if (cursor - n >= 0) Set_Cursor(text, cursor - n);
  Qv_Text_Set_Pending_Delete(text, false);
}

void Qv_Text_Insert_Char(const Qv_Object& text, char byte, bool advance) {
  // This test has to come before the pending delete, because Qv_Text_Delete_All puts the cursor at
  // 0 and a text with its cursor at -1 would then be emptied and take the byte.
  if (Cursor_Of(text) < 0) return;
  if (Pending_Delete(text)) Qv_Text_Delete_All(text);
  // Read only now, because the deletion above replaces both TEXT and the cursor.
  const Qv_String string = String_Of(text);
  const int cursor = Cursor_Within(text, string.Text());
  if (cursor < 0) return;
  // With "abcd", the cursor at 2 and the byte X, the parts are "ab", "X" and "cd".
  std::string changed(string.Text(), static_cast<std::size_t>(cursor));
  changed += byte;
  changed += string.Text() + cursor;
  Set_String(text, changed);
  // The new string has to be set first, because the forward move measures the end again: after
  // typing at the end of "abc" the cursor can go from 3 to 4 only once the end is 4.
  if (advance) Qv_Text_Cursor_Forward(text, 1);
}

void Qv_Text_Insert_String(const Qv_Object& text, const char* string, bool advance) {
  if (string == nullptr || Cursor_Of(text) < 0) return;
  if (Pending_Delete(text)) Qv_Text_Delete_All(text);
  const Qv_String current = String_Of(text);
  const int cursor = Cursor_Within(text, current.Text());
  if (cursor < 0) return;
  // A designation without its final byte ("ESC $" alone) has a prefix longer
  // than the string; it inserts nothing.
  const int start = Qv_Escape_Prefix_Length(string);
  // ESC $ B x y has a prefix of 3 and an end of 5, so two bytes go in. ESC $ alone has a prefix of
  // 3 and an end of 2, so the max turns -1 into 0, and the min below keeps the start on the
  // terminator at 2.
  const int inserted = std::max(0, Qv_Text_End_Index(string) - start);
  std::string changed(current.Text(), static_cast<std::size_t>(cursor));
  changed.append(string + std::min(start, Length_Of(string)), static_cast<std::size_t>(inserted));
  changed += current.Text() + cursor;
  Set_String(text, changed);
  if (advance) Qv_Text_Cursor_Forward(text, inserted);
}

int Qv_Text_Index_At_Point(const Qv_Object& text, int x, int y) {
  const Qv_Object window = Qv_Quiet_Object(text, WINDOW);
  if (!window.Valid() || !Qv_Quiet_Object(text, OWNER).Valid() || !Qv_Quiet_Bool(text, VISIBLE)) return 0;
  Qv_Drawonable* drawonable = Drawonable_Of_Window(window);
  if (drawonable == nullptr) return 0;

  int own_x = x;
  int own_y = y;
  Qv_Convert_Coordinates(window, x, y, text, own_x, own_y);
  // Widths are measured from byte 0 of the string, so X_OFFSET is added to compare the point on
  // the same scale.
  const int target = own_x + Qv_Quiet_Int(text, X_OFFSET);

  const Qv_String string = String_Of(text);
  const char* bytes = string.Text();
  const Qv_Font font(text.Get(FONT));
  const bool double_byte = Qv_Text_Is_Double_Byte(text);
  const int end = Qv_Text_End_Index(bytes);
  for (int i = Qv_Escape_Prefix_Length(bytes); i < end;) {
    // A lead byte in the last place would give i + 2, beyond the end; the min holds next at the
    // end.
    const int next = std::min(end, double_byte && Qv_Is_Double_Byte_Char_At(bytes, i) ? i + 2 : i + 1);
    const int left = drawonable->Text_Width(font, bytes, i);
    const int right = drawonable->Text_Width(font, bytes, next);
    // With edges at 10 and 18, a target of 13 gives i, 15 gives next, and 14, the tie, gives i.
    if (left <= target && target <= right) return target - left > right - target ? next : i;
    i = next;
  }
  return end;
}

void Qv_Text_Set_Cursor_From_Point(const Qv_Object& text, int x, int y) {
  Qv_Text_Set_Cursor_Index(text, Qv_Text_Index_At_Point(text, x, y));
}

// ---- bindable operations ------------------------------------------------

void Qv_Text_Cursor_To_Start(const Qv_Object& text) {
  Set_Cursor(text, 0);
  Qv_Text_Set_Pending_Delete(text, false);
}

void Qv_Text_Cursor_To_End(const Qv_Object& text) {
  Set_Cursor(text, Qv_Text_End_Index(String_Of(text).Text()));
  Qv_Text_Set_Pending_Delete(text, false);
}

void Qv_Text_Forward_Char(const Qv_Object& text) {
  const Qv_String string = String_Of(text);
  // The position test answers false for a cursor of -1 or at the end, so no separate check is
  // needed here.
  const bool two = Qv_Text_Is_Double_Byte(text) && Qv_Is_Double_Byte_Char_At(string.Text(), Cursor_Of(text));
  Qv_Text_Cursor_Forward(text, two ? 2 : 1);
}

// Looking at the byte before the cursor would not be enough. With the bytes 0x82 0x82 0x41 and the
// cursor at 3, position 1 holds a lead value but is the second half of a character, so the cursor
// goes back one byte only.
void Qv_Text_Backward_Char(const Qv_Object& text) {
  const Qv_String string = String_Of(text);
  const int cursor = Cursor_Of(text);
  const bool two =
      Qv_Text_Is_Double_Byte(text) && cursor >= 2 && Qv_Is_Double_Byte_Char_At(string.Text(), cursor - 2);
  Qv_Text_Cursor_Back(text, two ? 2 : 1);
}

void Qv_Text_Delete_Char_Backward(const Qv_Object& text) {
  if (Pending_Delete(text)) {
    Qv_Text_Delete_All(text);
    return;
  }
  const Qv_String string = String_Of(text);
  const int cursor = Cursor_Within(text, string.Text());
  // A cursor of 0 or -1 fails both tests below, so this stays 0 and the string is not touched.
  int removed = 0;
  if (Qv_Text_Is_Double_Byte(text) && cursor >= 2 && Qv_Is_Double_Byte_Char_At(string.Text(), cursor - 2)) {
    removed = 2;
  } else if (cursor >= 1) {
    removed = 1;
  }
  if (removed == 0) return;
  Remove_Range(text, cursor - removed, cursor);
  Set_Cursor(text, cursor - removed);
}

void Qv_Text_Delete_Char_Forward(const Qv_Object& text) {
  if (Pending_Delete(text)) {
    Qv_Text_Delete_All(text);
    return;
  }
  const Qv_String string = String_Of(text);
  const int cursor = Cursor_Within(text, string.Text());
  if (cursor < 0) return;
  const int end = Qv_Text_End_Index(string.Text());
  int removed = 0;
  // Both bytes must lie before the end; a lone lead byte in the last place is removed as a single
  // byte.
  if (Qv_Text_Is_Double_Byte(text) && cursor < end - 1 && Qv_Is_Double_Byte_Char_At(string.Text(), cursor)) {
    removed = 2;
  } else if (cursor < end) {
    removed = 1;
  }
  if (removed != 0) Remove_Range(text, cursor, cursor + removed);
}

void Qv_Text_Delete_Word_Backward(const Qv_Object& text) {
  if (Pending_Delete(text)) {
    Qv_Text_Delete_All(text);
    return;
  }
  const Qv_String string = String_Of(text);
  const char* bytes = string.Text();
  const int cursor = Cursor_Within(text, bytes);
  if (cursor <= 0) return;
  // With "ab cd" followed by two spaces and the cursor at 7, the first loop stops at 5 and the
  // second at 3, so bytes 3 to 6 go and "ab " is left with the cursor at 3.
  int start = cursor;
  while (start > 0 && bytes[start - 1] == ' ') --start;
  while (start > 0 && bytes[start - 1] != ' ') --start;
  Remove_Range(text, start, cursor);
  // Remove_Range does not write CURSOR_INDEX, so the move back is counted from the old cursor.
  Qv_Text_Cursor_Back(text, cursor - start);
}

void Qv_Text_Kill_To_End(const Qv_Object& text) {
  if (Pending_Delete(text)) {
    Qv_Text_Delete_All(text);
    return;
  }
  const Qv_String string = String_Of(text);
  const int cursor = Cursor_Within(text, string.Text());
  // At the end there is nothing to cut, and returning avoids setting TEXT to the same string
  // again.
  if (cursor < 0 || cursor == Length_Of(string.Text())) return;
  Set_String(text, std::string(string.Text(), static_cast<std::size_t>(cursor)));
}

void Qv_Text_Delete_All(const Qv_Object& text) {
  Set_String(text, "");
  // This also switches pending delete off, so an insertion that follows the deletion does not
  // empty the text a second time.
  Qv_Text_Cursor_To_Start(text);
}

void Qv_Text_Paste(const Qv_Object& text) {
  if (Pending_Delete(text)) Qv_Text_Delete_All(text);
  const Qv_Object window = Qv_Quiet_Object(text, WINDOW);
  if (!window.Valid()) return;
  const Qv_String pasted = Qv_Get_System_Clipboard_Text(window);
  Qv_Text_Insert_String(text, pasted.Text(), true);
}

void Qv_Text_Copy_All(const Qv_Object& text) {
  const Qv_Object window = Qv_Quiet_Object(text, WINDOW);
  if (window.Valid()) Qv_Set_System_Clipboard_Text(window, String_Of(text).Text());
}
