// The byte layout of edited text: single-byte text, double-byte text (where
// some bytes start two-byte characters), a leading escape designation
// (ESC '$' and one or two more bytes) and the end index that bounds the
// cursor. Every index here is a byte index into a zero-terminated string.
#pragma once

#include <string>

#include "values_objects/objects/object.h"

// True when the text object's FONT is of one of the double-byte families
// (JFIXED, JPROPORTIONAL, CFIXED or KFIXED); a text without a font is
// single-byte.
bool Qv_Text_Is_Double_Byte(const Qv_Object& text);

// True for the bytes that start a two-byte character in double-byte text:
// 0x81 to 0x9F and 0xE0 to 0xFC.
bool Qv_Is_Double_Byte_Lead(unsigned char byte);

// Walks the string from its first byte by characters and answers true only
// when a character starts exactly at the position and is a two-byte one; a
// position inside a two-byte character, or past the end, answers false.
bool Qv_Is_Double_Byte_Char_At(const char* string, int position);

// 4 for ESC '$' followed by a byte from '(' to '/', 3 for ESC '$' followed by
// any other byte, 0 for a string that does not begin with ESC '$'.
int Qv_Escape_Prefix_Length(const char* string);

// The string's length without an escape prefix; with one, the index of the
// first ESC or of the terminator after index 0.
int Qv_Text_End_Index(const char* string);

// The first n bytes followed by the bytes from index m on. Requires
// 0 <= n <= m <= the string's length.
std::string Qv_String_Remove_Range(const char* string, int n, int m);
