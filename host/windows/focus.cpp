// The pointer position, the focus window and the capture window.
#include "host/internal/host_state.h"
#include "host/windows/windows.h"

Qv_Host_Point Qv_Host_Pointer() { return Qv_Host().pointer; }

void Qv_Host_Set_Focus(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  host.focus = (window != host.desktop && Qv_Host_Record(window) != nullptr) ? window : 0;
}

Qv_Host_Window Qv_Host_Focus() { return Qv_Host().focus; }

void Qv_Host_Set_Capture(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  host.capture = (window != host.desktop && Qv_Host_Record(window) != nullptr) ? window : 0;
}

void Qv_Host_Release_Capture() { Qv_Host().capture = 0; }

Qv_Host_Window Qv_Host_Capture() { return Qv_Host().capture; }
