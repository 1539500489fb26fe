// The formulas through which the items of a button panel follow their
// panel (the item's OWNER), size themselves, and through which the panel's
// interactor follows the panel's VALUE.
//
// Items of panels install:
//   active_from_command_panel  ACTIVE: false when the panel is inactive, else
//                              the ACTIVE of the item's command, else true
//   look_from_owner, Qv_Font_From_Owner (the default look and font outside
//                              a panel), final_feedback_from_owner,
//   box_on_left_from_owner, box_width_from_owner, box_height_from_owner
//                              the panel's WIDGET_LOOK, FONT,
//                              FINAL_FEEDBACK_WANTED, BOX_ON_LEFT, BOX_WIDTH,
//                              BOX_HEIGHT
//   panel_item_width, panel_item_height  WIDTH and HEIGHT, from the panel's
//                              FIXED_WIDTH and FIXED_HEIGHT: true or 1 gives
//                              the panel's MAX_WIDTH (MAX_HEIGHT), false or 0
//                              the item's own ~REAL_WIDTH~ (~REAL_HEIGHT~),
//                              another integer that many pixels; another type
//                              stops the program through the object error
// The panel's interactor installs Qv_How_Set_From_Owner (HOW_SET) and the
// lasting inter_value_from_panel_value (VALUE). Qv_Left_From_Owner,
// Qv_Top_From_Owner, Qv_Width_From_Owner and Qv_Height_From_Owner are
// offered to applications.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

extern Qv_Formula active_from_command_panel;
extern Qv_Formula look_from_owner;
extern Qv_Formula Qv_Font_From_Owner;
extern Qv_Formula final_feedback_from_owner;
extern Qv_Formula Qv_How_Set_From_Owner;
extern Qv_Formula box_on_left_from_owner;
extern Qv_Formula box_width_from_owner;
extern Qv_Formula box_height_from_owner;
extern Qv_Formula Qv_Left_From_Owner;
extern Qv_Formula Qv_Top_From_Owner;
extern Qv_Formula Qv_Width_From_Owner;
extern Qv_Formula Qv_Height_From_Owner;
extern Qv_Formula panel_item_width;
extern Qv_Formula panel_item_height;
// "inter_value_from_panel_value": qv_inter_value_from_panel_value of the
// owner's VALUE; no value without an owner.
extern Qv_Formula inter_value_from_panel_value;

// The item parts that show the value, marking SELECTED on every part of the
// panel: for a non-empty list, the list of the parts whose ~LABEL_OR_ID~ is
// in it (in part order); otherwise the last part whose ~LABEL_OR_ID~ equals
// the value, or 0 when none does.
Qv_Value qv_inter_value_from_panel_value(const Qv_Value& value, const Qv_Object& panel);
