// Main inspector windows: making them, showing an object, rebuilding the
// view, the selection, closing, and the automatic refresh that keeps every
// window on an object up to date when its slots change.
#pragma once

#include <vector>

#include "inspector/object_view.h"
#include "values_objects/objects/object.h"
#include "windows_layer/styles/style.h"

// The open main inspector windows, in order of opening.
const std::vector<Qv_Object>& Qv_Inspector_Windows();
// Whether a main inspector window is open; a plain read, so that the
// slot-change hook's test costs next to nothing.
extern bool qv_inspector_windows_open;
inline bool Qv_Any_Inspector_Window_Open() { return qv_inspector_windows_open; }
// Whether slot changes refresh the windows (on at load).
bool Qv_Inspector_Auto_Refresh();
void Qv_Set_Inspector_Auto_Refresh(bool on);

// The fill of inspector windows.
const Qv_Style& Qv_Inspector_Light_Grey();

// A new main window at (x, y) on the screen showing the object, with the
// slot of the key selected (0: none). Refreshing is off while it is built.
Qv_Object make_inspector_window(const Qv_Object& object, int x, int y, Qv_Slot_Key key);
// Makes the window show another object: title, history and a rebuild.
void show_object_in_window(const Qv_Object& window, const Qv_Object& object, Qv_Slot_Key key);
// Rebuilds the window's view of the object, reusing its items; gives the
// view's size.
Qv_View_Size refresh_inspector_window(const Qv_Object& window, const Qv_Object& object, Qv_Slot_Key key);
// Moves the selection to the item (empty: none): the item is inverted and
// its text put on the clipboard.
void select_view_item(const Qv_Object& window, const Qv_Object& item);
// The object of the selected item, else the window's object; empty for an
// invalid window.
Qv_Object selected_object(const Qv_Object& window);
// Beeps on the window and writes the message as a line on the error stream.
void complain(const Qv_Object& window, const char* message);
// Destroys the window's detail windows and the window, and forgets it.
void kill_window(Qv_Object window);

// The automatic refresh, called by the slot-change hook after every change:
// in each window on the changed object, the value item of the slot takes
// the new value, or the view is rebuilt when the slot is not on show or now
// holds a list. Never runs inside itself.
void refresh_on_slot_change(Qv_Slot slot, int reason);

// Lets go of every window handle (the windows die with their prototype at
// shut-down).
void Qv_Forget_Inspector_Windows();
