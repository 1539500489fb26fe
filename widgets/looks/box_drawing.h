// Drawing helpers that several widgets share for their three-dimensional
// edges: the Motif bevelled box, a one-pixel frame of two styles, and a
// rectangle moved in on every side.
#pragma once

#include "widgets/looks/computed_colors.h"

class Qv_Drawonable;

struct Qv_Widget_Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Qv_Widget_Rect&) const = default;
};

// The Motif box: the whole rectangle in high (shad when depressed), the
// right and bottom edges two pixels wide in shad (high when depressed), and
// the face inset by 2 in fore (back when depressed). With a side below 4 the
// face has no area and is not drawn.
void qv_draw_motif_box(int left, int top, int width, int height, bool depressed,
                       const Computed_Colors_Record& record, Qv_Drawonable* drawonable);
// A one-pixel frame: the left and top edges in top_left, the bottom and
// right edges in bottom_right; nothing is filled.
void qv_draw_box_edges(int left, int top, int width, int height, const Qv_Style& top_left,
                       const Qv_Style& bottom_right, Qv_Drawonable* drawonable);
// The rectangle moved in by n on every side.
Qv_Widget_Rect qv_inset_rect(const Qv_Widget_Rect& rect, int n);
