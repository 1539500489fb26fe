// The registered formulas that size and lay out scroll bars and place and
// size their indicators. "length" below is the bar's HEIGHT when vertical
// and its WIDTH when horizontal; e is the inset of the arrows and the
// indicator (4 in the Motif look, else 0) and g = narrow side - 2e the
// arrows' size.
#pragma once

#include "values_objects/constraints/formula.h"

// "scroll_narrow_side_size": 20 in the Motif look, 16 in the others.
extern Qv_Formula scroll_narrow_side_size;
// "v_scroll_layout_formula", "h_scroll_layout_formula": result 0; they set
// the first arrow at (e, e) and the second at the far end (length - g - e),
// both g by g; the bar's SCROLL_AREA_MIN to g + e (+1 in Motif) and
// SCROLL_AREA_SIZE to length - 2(g + e) (-2 in Motif); and, when the bar
// has an indicator, its cross position to e and its breadth to g.
extern Qv_Formula v_scroll_layout_formula;
extern Qv_Formula h_scroll_layout_formula;
// "v_scroll_area_max", "h_scroll_area_max": SCROLL_AREA_MIN +
// SCROLL_AREA_SIZE - the indicator's HEIGHT (WIDTH); a bar without an
// indicator counts it as 0 long.
extern Qv_Formula v_scroll_area_max;
extern Qv_Formula h_scroll_area_max;
// "scroll_indicator_size", on the indicator: 16 in the Macintosh look;
// otherwise the owner's SCROLL_AREA_SIZE times PERCENT_VISIBLE (capped at
// 1), truncated, at least 6. 10 without an owner.
extern Qv_Formula scroll_indicator_size;
// "scroll_indicator_pos", on the indicator: the owner's VALUE mapped from
// VALUE_1..VALUE_2 onto SCROLL_AREA_MIN..SCROLL_AREA_MAX, clamped at the
// ends (Qv_Clamp_And_Scale). In integers when VALUE, VALUE_1 and VALUE_2
// are all ints, else in single-precision floats, truncated. 10 without an
// owner.
extern Qv_Formula scroll_indicator_pos;
// "just_arrows_height": the up-down counter's height, 2 (WIDTH - 4) in the
// Motif look and 2 WIDTH in the others.
extern Qv_Formula just_arrows_height;
