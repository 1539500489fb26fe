// "Scrolling_Group", from Widget_Group: shows its parts (the content)
// through a clipped inner area, scrolled by X_OFFSET and Y_OFFSET, with a
// vertical and a horizontal scroll bar (its scrollers) that move the offset.
// The application adds the content as ordinary parts and gives its size in
// INNER_WIDTH and INNER_HEIGHT (400 by 400).
//
// WIDTH, HEIGHT 150 by 150; ACTIVE and ACTIVE_2 true; FILL_STYLE
// Qv_Quarvel_Purple, also the inner fill unless INNER_FILL_STYLE (int 0)
// holds a style; LINE_STYLE Qv_Black frames the inner area and its thickness
// is the border. H_SCROLL_BAR and V_SCROLL_BAR true show the scrollers,
// H_SCROLL_BAR_ON_TOP and V_SCROLL_BAR_ON_LEFT false put them at the bottom
// and right. H_SMALL_INCREMENT, V_SMALL_INCREMENT 10 are the arrow steps,
// H_LARGE_INCREMENT, V_LARGE_INCREMENT the size less 10 the trough steps.
// ~CLIP_LEFT~, ~CLIP_TOP~, ~CLIP_WIDTH~, ~CLIP_HEIGHT~ hold the inner area
// relative to LEFT and TOP. COMMAND -1 records no scrolling; 0 or a command
// records it.
//
// The parts ~V_SCROLLER~ ("V_Scroll_In_Group", a vertical scroll bar) and
// ~H_SCROLLER~ ("H_Scroll_In_Group") are not in GRAPHICAL_PARTS: they are
// drawn by the group itself and are no content.
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Scrolling_Group;

// Makes the prototype; the scroll bars must exist.
void Qv_Create_Scrolling_Group();
// Destroys it unless it is gone already and lets go of the handle.
void Qv_Destroy_Scrolling_Group();
