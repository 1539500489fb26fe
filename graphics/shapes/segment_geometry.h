// The plane geometry of the line, arrow-line and polygon hit tests and of
// the arrow head: nearness of a point to a segment, the crossing count of a
// ray, the hit threshold of a line style, and the corners of an arrow head.
#pragma once

#include <cstdint>

// Whether the point lies within `distance` of the segment: inside the
// segment's box widened by the distance on every side, and no farther than
// the distance from the segment's line. A segment of zero length is hit
// anywhere in its widened box.
bool Qv_Point_Near_Segment(int px, int py, int x1, int y1, int x2, int y2, int distance);

// The signed crossing of the ray from the point toward +x with the segment:
// +1 for a segment running downward (y growing) that passes right of the
// point, -1 for one running upward, 0 otherwise. A segment counts when
// min(y1, y2) <= py < max(y1, y2), so a ray through a vertex meets exactly
// one of the two segments that share it and a horizontal segment none.
int Qv_Segment_Crossing(int px, int py, int x1, int y1, int x2, int y2);

// The hit distance of a line of the thickness: max(hit threshold,
// (thickness + 1) / 2), where exactly 1 becomes 2.
int Qv_Hit_Distance(int hit_threshold, int thickness);

// Whether the point hits the segment at the distance: inside the end points'
// box widened by the distance and within the distance of the line through
// them. A segment of zero length is never hit. The point may lie beyond the
// int range.
bool Qv_Point_Hits_Line(std::int64_t px, std::int64_t py, int x1, int y1, int x2, int y2, int distance);

// The two corners of the base of an arrow head with its tip at (x2, y2) on
// the line from (x1, y1): the base centre lies head_length back along the
// line and each corner head_width to one side, rounded by adding 0.5 and
// truncating. A line shorter than 1 points the head toward +x.
struct Qv_Arrow_Head {
  int left_x, left_y;    // (base + perpendicular) corner
  int right_x, right_y;  // (base - perpendicular) corner
};
Qv_Arrow_Head Qv_Arrow_Head_Corners(int x1, int y1, int x2, int y2, int head_length, int head_width);
