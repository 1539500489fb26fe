// The registered formulas of scrolling groups and their two scrollers.
//
// The inner area, through which the content is shown, lies inside the
// group's border b (the thickness of LINE_STYLE, 1 for thickness 0, 0
// without a style) and beside each shown scroller. A scroller overlaps the
// border: in the Motif look it reaches 2 pixels into the inner area's frame
// and beyond the group's edge, in the others it stands 2 pixels off, so a
// shown scroller of the default thickness takes 18 pixels in every look.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// The group's border b.
int qv_scrolling_group_border(const Qv_Object& group);

// On the group, relative to its LEFT and TOP: "scroll_clip_left" b, plus
// the vertical scroller's WIDTH -2 (Motif) or +2 when it is shown on the
// left; "scroll_clip_top" the same with the horizontal scroller on top;
// "scroll_clip_width" WIDTH - 2b, less the vertical scroller's WIDTH -2
// (Motif) or +2 when it is shown; "scroll_clip_height" likewise.
extern Qv_Formula scroll_clip_left;
extern Qv_Formula scroll_clip_top;
extern Qv_Formula scroll_clip_width;
extern Qv_Formula scroll_clip_height;
// "h_scroll_jump_page", "v_scroll_jump_page": the trough step, the group's
// WIDTH (HEIGHT) - 10.
extern Qv_Formula h_scroll_jump_page;
extern Qv_Formula v_scroll_jump_page;

// On a scroller, with m = 2 in the Motif look and 0 otherwise. The vertical
// one: "v_scroll_left" -m on the left, else the group's WIDTH - its WIDTH +
// m; "v_scroll_top" ~CLIP_TOP~ - m - b; "v_scroll_height" ~CLIP_HEIGHT~ +
// 2m + 2b. The horizontal one mirrors it. 0 without a group.
extern Qv_Formula v_scroll_left;
extern Qv_Formula v_scroll_top;
extern Qv_Formula v_scroll_height;
extern Qv_Formula h_scroll_left;
extern Qv_Formula h_scroll_top;
extern Qv_Formula h_scroll_width;
// "v_scroll_visible": the group's VISIBLE and V_SCROLL_BAR.
extern Qv_Formula v_scroll_visible;
extern Qv_Formula h_scroll_visible;
// "v_scroll_active": the group is ACTIVE and INNER_HEIGHT is at least
// ~CLIP_HEIGHT~. When false it also scrolls the group back: Y_OFFSET and
// the VALUE of the scroller's COMMAND become 0.
extern Qv_Formula v_scroll_active;
extern Qv_Formula h_scroll_active;
// "v_scroll_value_2": INNER_HEIGHT - ~CLIP_HEIGHT~ when positive, else 1.
extern Qv_Formula v_scroll_value_2;
extern Qv_Formula h_scroll_value_2;
// "v_scroll_percent_visible": ~CLIP_HEIGHT~ / INNER_HEIGHT (0 counts as 1),
// at most 1.
extern Qv_Formula v_scroll_percent_visible;
extern Qv_Formula h_scroll_percent_visible;
// "set_v_scroller_value_from_y_offset", in the scroller's Y1: the group's
// Y_OFFSET, which it also sets into the scroller's VALUE past the scroller's
// animation, so a program that sets the offset moves the indicator at once
// and records no command. "set_h_scroller_value_from_x_offset" in X1.
extern Qv_Formula set_v_scroller_value_from_y_offset;
extern Qv_Formula set_h_scroller_value_from_x_offset;
// "get_impl_parent_from_group", in IMPLEMENTATION_PARENT of a scroller's
// command: the group's COMMAND, or -1 when the scroller has no group.
extern Qv_Formula get_impl_parent_from_group;
