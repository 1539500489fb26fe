// The fatal-error report through which the toolkit stops the program on
// misuse, and the hook that lets a developer look at the program first.
#pragma once

#include <string_view>

// Called by the fatal-error report after its first line, when not null. The
// default breaks into the debugger when one is attached and otherwise does
// nothing; applications may replace it or clear it.
using Qv_Error_Hook_Procedure = void (*)();
extern Qv_Error_Hook_Procedure Qv_Error_Hook;

// Whether a debugger (a tracer) is attached to the process.
bool Qv_Debugger_Attached();
// Breaks into an attached debugger (SIGTRAP); does nothing without one. The
// toolkit's one debugger break: the default error hook, and for any layer
// that wants to stop in the debugger.
void Qv_Break_Into_Debugger_If_Attached();

// Writes "** Quarvel Error: " and the message as one line to the error
// stream, then stops as the form without a message does.
[[noreturn]] void Qv_Fatal_Error(std::string_view message);

// Calls the error hook, writes "**  Program aborted." and "(press return to
// exit)", reads one character from standard input and aborts. Callers write
// their own message lines, beginning with "** ", before calling it.
[[noreturn]] void Qv_Fatal_Error();
