// The window procedure of both drawonable window classes.
#pragma once

#include "host/messages/messages.h"
#include "host/types.h"

// Finds the message's drawonable in the window-handle map and hands the
// message to its handlers; messages of windows without a drawonable get the
// host's default handling.
long Qv_Window_Procedure(Qv_Host_Window window, Qv_Host_Message& message);
