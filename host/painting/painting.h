// Painting in the host window system: the invalid area of each window, the
// update-rectangle query, the paint protocol with background erasing, and
// drawing contexts on a window's pixels.
// Only windows_layer/ includes host headers, besides host/ itself.
//
// Each window keeps its own pixel store of its client area, so pixels are
// never lost when windows overlap or move; the screen is those stores
// composited in stacking order. A window's invalid area is kept as one
// rectangle (the bounding box of everything invalidated since the last
// validation), together with an erase flag. A window that is on screen and
// has a non-empty invalid area makes a Paint message available (see
// host/messages/messages.h).
#pragma once

#include <cstdint>

#include "host/raster/context.h"
#include "host/types.h"

// Adds a client rectangle (null: the whole client area) to the invalid area;
// with `erase` the next Begin_Paint sends Erase_Background first.
void Qv_Host_Invalidate(Qv_Host_Window window, const Qv_Host_Rect* area, bool erase);
// Removes a client rectangle (null: all) from the invalid area. The area
// stays one rectangle: it shrinks only where the removed rectangle covers a
// whole side of it, and becomes empty (erase flag cleared) when covered.
void Qv_Host_Validate(Qv_Host_Window window, const Qv_Host_Rect* area);
// The invalid area's bounding rectangle in client coordinates; the all-zero
// rectangle when nothing is invalid.
Qv_Host_Rect Qv_Host_Update_Rect(Qv_Host_Window window);
// Sends Paint to the window at once when it is on screen and has an invalid area.
void Qv_Host_Update_Now(Qv_Host_Window window);

// What Begin_Paint hands the painter.
struct Qv_Host_Paint {
  // Draws on the window's pixels, clipped to the invalid area as it was.
  Qv_Host_Context context = Qv_Host_Context::For_Display();
  // True when the background still needs erasing: erasing was pending and
  // the Erase_Background message answered 0.
  bool erase_needed = false;
  // The invalid area as it was, in client coordinates.
  Qv_Host_Rect rect;
};
// Starts painting: when erasing is pending, sends Erase_Background with a
// context clipped to the invalid area; then validates the window. A dead
// window gives an empty paint whose context draws nothing.
Qv_Host_Paint Qv_Host_Begin_Paint(Qv_Host_Window window);
// Ends painting: releases the paint's context and presents the new pixels.
void Qv_Host_End_Paint(Qv_Host_Window window, Qv_Host_Paint& paint);
// Presents the window's pixels as the end of a paint does, for drawing done
// outside a paint; a dead window is left alone.
void Qv_Host_Present(Qv_Host_Window window);

// A context drawing on the window's client pixels, origin at the client's
// top-left corner, clipped to the client area. Drawing into a window that is
// not on screen is discarded (the context's clip is empty), and so is drawing
// into a dead window. The desktop's context draws on the desktop background.
// The context must not outlive the window.
Qv_Host_Context Qv_Host_Context_For_Window(Qv_Host_Window window);
// A number that changes whenever a window context made earlier may differ
// from one made now: a window was made or destroyed, shown, hidden,
// minimised or restored, or got a new pixel store (a resize). A context
// kept together with the stamp of its making may be used again, instead of
// a new one, while the stamp stays the same. It never repeats, not even
// after the host is started afresh.
std::uint64_t Qv_Host_Context_Stamp();
