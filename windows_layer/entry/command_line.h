// Splitting the program's command-line text into the argument vector that
// the application's main receives.
#pragma once

// Entries the vector may hold, argument 0 (the program's file name) included.
inline constexpr int Qv_Argument_Limit = 64;

// What Qv_Split_Command_Line returns when the text holds more words than fit.
inline constexpr int Qv_Too_Many_Arguments = -1;

// Room for the entries plus the null entry after the last one.
using Qv_Argument_Vector = char* [Qv_Argument_Limit + 1];

// Fills `arguments` with `program_name` as entry 0 and then one entry per
// word of `command_line`, followed by a null entry, and returns the count
// (at least 1), or Qv_Too_Many_Arguments when the words do not fit.
//
// Words are separated by blanks and tabs, which the split overwrites with
// terminating zeros, so the entries point into `command_line` itself. A
// double quote opens a span, closed by the next double quote or the end of
// the text, in which blanks and tabs do not end the word and a backslash
// keeps the character after it inside the span. Quotes and backslashes stay
// in the words exactly as typed.
int Qv_Split_Command_Line(char* program_name, char* command_line, Qv_Argument_Vector& arguments);
