// The commands that record scrolling: each scroller's COMMAND, labelled
// "Scroll Vertical" or "Scroll Horizontal", sets the group's offset from the
// scroller's VALUE, and its undo family moves the offset back or again.
// The group's COMMAND is their IMPLEMENTATION_PARENT: with the default -1
// scrolling is not recorded, with 0 or a command it is.
#pragma once

#include "values_objects/objects/object.h"

// "scroll_group_v_do" (Y_OFFSET), "scroll_group_h_do" (X_OFFSET), on the
// scroller's command: the group's offset := the scroller's VALUE as an int.
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_do;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_do;
// The undo family, on the scroller's command C, whose SAVED_OLD_OWNER is the
// scroller: C.OLD_VALUE := the first value, C.VALUE and the group's offset
// := the second.
//   "scroll_group_v_undo" (undo and redo)   C.VALUE          C.OLD_VALUE
//   "scroll_group_v_selective_undo"         scroller's VALUE C.OLD_VALUE
//   "scroll_group_v_selective_repeat"       scroller's VALUE C.VALUE
// Nothing happens without a group. The "scroll_group_h_..." ones use X_OFFSET.
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_selective_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_selective_repeat;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_selective_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_selective_repeat;
// "scroll_group_v_inter_abort_do", "scroll_group_h_inter_abort_do", on the
// command of a scroller's indicator interactor: an aborted drag clears the
// chain's mark and scrolls the group and the scroller back to the value
// before the press (the scroller command's OLD_VALUE).
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_v_inter_abort_do;
extern Qv_Registered_Method<Qv_Object_Method_Type> scroll_group_h_inter_abort_do;
