// Registration of interactors in the priority lists that receive input: a
// window's ~INTER_LIST~, made on the first registration and emptied and let go
// when the window is destroyed, and the global multi-window list.
#pragma once

#include <cstdint>

#include "interactors/dispatch/priority_list.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

// Interactors that work across windows; made empty by the interactor set-up,
// never freed.
extern Qv_Priority_List* Qv_Multi_Owner_Inter_List;

// The window's list, or null while it has none.
Qv_Priority_List* Qv_Window_Inter_List(const Qv_Object& window);
// Adds the interactor to the window's list (made when missing), first
// removing its old item when remove_first is set. With multi the window is
// asked for the events of other windows (or marked to ask once it has a
// drawonable).
void Qv_Add_Inter_To_Window(const Qv_Object& interactor, const Qv_Object& window, float main,
                            int32_t second, int32_t third, bool remove_first, bool multi);
// Asks the window's drawonable for the events of other windows, or marks the
// window to ask once it has one.
void Qv_Window_Want_Other_Window_Events(const Qv_Object& window);
// Removes the interactor from a valid window's list.
void Qv_Remove_Inter_From_Window(const Qv_Object& interactor, const Qv_Object& window);
void Qv_Add_Inter_To_Global_List(const Qv_Object& interactor, float main, int32_t second,
                                 int32_t third);
void Qv_Remove_Inter_From_Global_List(const Qv_Object& interactor);
// Adds the interactor (remove first, multi) to the WINDOW of each listed
// object other than the given window, stopping at the first entry that is not
// a valid object.
void Qv_Add_Inter_To_Owner_Windows(const Qv_Object& interactor, const Qv_Value_List& objects,
                                   const Qv_Object& window, float main, int32_t second,
                                   int32_t third);
// Removes the interactor from the WINDOW of each valid listed object other
// than the given window.
void Qv_Remove_Inter_From_Owner_Windows(const Qv_Object& interactor, const Qv_Value_List& objects,
                                        const Qv_Object& window);
// Empties the window's list, clears the slot and gives up the window's use of
// the list; a walk still running keeps it until it ends.
void Qv_Release_Window_Inter_List(const Qv_Object& window);
