// The one routine that copies texts for the toolkit. Copies come from new[]
// and are released with delete[]; string data adopts texts made this way.
#pragma once

// A new copy of the text, or null for a null text.
char* Qv_Copy_String(const char* text);
