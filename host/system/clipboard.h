// The process-wide text clipboard of the host window system.
// Only windows_layer/ includes host headers, besides host/ itself.
//
// The clipboard holds at most one text block: bytes ending with a
// terminating zero. It must be opened before it is read or changed and is
// closed afterwards.
#pragma once

#include <vector>

#include "host/types.h"

// Opens the clipboard for a window (0 is allowed). Fails when another window
// holds it open, or by fault injection.
bool Qv_Host_Clipboard_Open(Qv_Host_Window window);
void Qv_Host_Clipboard_Close();
bool Qv_Host_Clipboard_Is_Open();
// Empties the clipboard; nothing when it is not open.
void Qv_Host_Clipboard_Empty();
// Hands a text block to the clipboard, which owns it from then on; a block
// without a terminating zero gets one. Nothing when the clipboard is not open.
void Qv_Host_Clipboard_Put_Text(std::vector<char> block);
// The text block, or null when the clipboard is not open or holds no text.
// The pointer stays valid until the clipboard changes.
const std::vector<char>* Qv_Host_Clipboard_Text();
