// The map from host windows to their drawonables, through which the window
// procedure finds the drawonable of every message.
#pragma once

#include "host/types.h"

class Qv_Drawonable;

void Qv_Map_Window(Qv_Host_Window window, Qv_Drawonable* drawonable);
void Qv_Unmap_Window(Qv_Host_Window window);
// The drawonable of a host window, or null.
Qv_Drawonable* Qv_Drawonable_Of_Window(Qv_Host_Window window);
