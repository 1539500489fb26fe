// The vocabulary of input-character names: the names of the codes and the
// click-count prefixes, kept in the toolkit's name tables and built on first
// use.
#pragma once

// The code a name stands for (exact, case-sensitive), or -1.
int Qv_Find_Input_Code(const char* name);

// The name printed for a code, or null when the code has no name. Of the
// codes with two names, 10 prints as "NEWLINE" and 32 as a single blank.
const char* Qv_Input_Code_Name(int code);

// The click count a prefix such as "DOUBLE_" stands for, or -1.
int Qv_Find_Click_Prefix(const char* prefix);
