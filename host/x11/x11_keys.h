// The host key numbers of X key symbols (host/messages/keys.h). The
// characters keys type come from the display's keyboard layout instead
// (host/x11/x11_events.cpp).
// Host-internal: used by host/ itself.
#pragma once

// The host key number of an X key symbol (the symbol of a key's first
// level, such as `a` for the A key), or 0 for a key the host does not know.
int Qv_Host_X11_Key_Number(unsigned long key_symbol);
