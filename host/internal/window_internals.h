// Helpers shared by the window, message and painting files: sending a message
// to a window's procedure, client geometry of a record, invalid areas and the
// pixel store.
// Host-internal: used by host/ itself.
#pragma once

#include <vector>

#include "host/internal/host_state.h"

// A message of a kind for a window, stamped with the current clock and pointer.
Qv_Host_Message Qv_Host_New_Message(Qv_Host_Message_Kind kind, Qv_Host_Window window);
// Calls the window's class procedure (default handling for the desktop) and
// answers its result; 0 for a dead window.
long Qv_Host_Send(Qv_Host_Window window, Qv_Host_Message& message);

// Window positions are clamped into [-limit, limit] and outer sizes into
// [0, limit], with the raster's coordinate limit, so geometry sums never
// overflow.
Qv_Host_Point Qv_Host_Clamped_Position(Qv_Host_Point point);
Qv_Host_Size Qv_Host_Clamped_Size(Qv_Host_Size size);

// Client geometry of a record: size, origin in the parent's client
// coordinates, origin on the screen.
Qv_Host_Size Qv_Host_Client_Size_Of(const Qv_Host_Window_Record& record);
Qv_Host_Point Qv_Host_Client_Origin_Of(const Qv_Host_Window_Record& record);
Qv_Host_Point Qv_Host_Screen_Client_Origin_Of(const Qv_Host_Window_Record& record);
// Visible and not minimised, and so are its ancestors.
bool Qv_Host_Record_On_Screen(const Qv_Host_Window_Record& record);

// Invalid areas: lists of non-overlapping rectangles.
void Qv_Host_Add_Area(std::vector<Qv_Host_Rect>& area, const Qv_Host_Rect& rect);
void Qv_Host_Remove_Area(std::vector<Qv_Host_Rect>& area, const Qv_Host_Rect& rect);

// Makes the pixel store fit the client size, keeping the pixels that stay
// inside; the new strips are white.
void Qv_Host_Fit_Store(Qv_Host_Window_Record& record);
// The first window (in creation order) with a pending paint, among those
// `filter` selects (0: all); 0 when none.
Qv_Host_Window Qv_Host_Paint_Candidate(Qv_Host_Window filter);

// Changes the stamp of Qv_Host_Context_Stamp: called where a window is made
// or destroyed, changes whether it is on screen, or gets a new store.
void Qv_Host_Contexts_Outdated();

// Tells the presenter a window changed.
void Qv_Host_Window_Changed(Qv_Host_Window window);

// Gives the keyboard to the window (0 or a dead window: to none) and
// remembers it as the window its top-level window had the keyboard in last.
void Qv_Host_Give_Focus(Qv_Host_Window window);
// The keyboard left with a window that went off screen: it goes back to the
// top-level window on screen that had it most recently, into the window
// there that had it last (the top-level window itself when that one is
// gone or off screen); to none when there is no such window.
void Qv_Host_Focus_Back();
