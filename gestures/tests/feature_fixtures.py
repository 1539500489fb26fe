#!/usr/bin/env python3
"""Writes feature_fixtures.inc: small strokes and the 11 features each should
give, worked out here straight from the stroke rules (drop a point within 3
units of the last kept point, initial direction at the third kept point, turns
from the third kept point on, scale factor min(1, d^2/16)/d above d = 0.0001,
box angle only above a squared diagonal of 9).

Run from this folder: python3 feature_fixtures.py > feature_fixtures.inc
"""
import math

# name, points, whether the sign of the angle sums is exact (a straight
# reversal's turn may be kept as +pi or -pi).
ROWS = [
    ("StraightLineEast", [(0, 0), (10, 0), (20, 0), (30, 0), (40, 0)], True),
    ("ClockwiseSquare", [(0, 0), (10, 0), (20, 0), (20, 10), (20, 20), (10, 20), (0, 20), (0, 10), (0, 1)], True),
    # (0,2) and (0,3) lie within 3 of the start and are dropped; (0,4) is kept
    # although it lies 1 from the last point seen; (0,11), (3,14) (exactly 3
    # away) and (8,14) are dropped.
    ("LWithDroppedPoints", [(0, 0), (0, 2), (0, 3), (0, 4), (0, 9), (0, 11), (0, 14), (3, 14), (6, 14), (8, 14), (12, 14)], True),
    ("StartEndJustUnderFour", [(0, 0), (10, 0), (10, 10), (2, 3)], True),
    ("StartEndExactlyFour", [(0, 0), (10, 0), (10, 10), (4, 0)], True),
    ("StartEndJustOverFour", [(0, 0), (10, 0), (10, 10), (1, 4)], True),
    ("ClosedStrokeHasNoScaledEnd", [(0, 0), (10, 0), (10, 10), (0, 10), (0, 0)], True),
    ("StartEndOneUnit", [(0, 0), (10, 0), (10, 10), (0, 10), (0, 1)], True),
    # A first step of exactly 3 is dropped, so the box stays a point.
    ("BoxAtTheThresholdIsADot", [(0, 0), (3, 0)], True),
    ("BoxJustOverTheThreshold", [(0, 0), (3, 1)], True),
    ("SinglePointDot", [(7, -3)], True),
    ("PointsWithinThreeAreADot", [(5, 5), (6, 6), (7, 5), (5, 7), (3, 5)], True),
    ("TwoKeptPoints", [(0, 0), (5, 12)], True),
    ("CounterClockwiseTurn", [(0, 0), (10, 0), (20, 0), (20, -10), (20, -20)], True),
    ("ThirdPointNearTheStartGivesNoDirection", [(0, 0), (4, 0), (1, 2), (1, 12)], True),
    ("Reversal", [(0, 0), (10, 0), (20, 0), (5, 0)], False),
]


def features(points):
    kept = []
    for p in points:
        if kept:
            lx, ly = kept[-1]
            if (p[0] - lx) ** 2 + (p[1] - ly) ** 2 <= 9.0:
                continue
        kept.append((float(p[0]), float(p[1])))

    sx, sy = kept[0]
    ex, ey = kept[-1]
    xs = [p[0] for p in kept]
    ys = [p[1] for p in kept]
    w = max(xs) - min(xs)
    h = max(ys) - min(ys)

    cos0 = sin0 = 0.0
    if len(kept) >= 3:
        qx, qy = kept[2][0] - sx, kept[2][1] - sy
        q = qx * qx + qy * qy
        if q > 9.0:
            cos0, sin0 = qx / math.sqrt(q), qy / math.sqrt(q)

    steps = [(b[0] - a[0], b[1] - a[1]) for a, b in zip(kept, kept[1:])]
    length = sum(math.hypot(*s) for s in steps)
    turns = [math.atan2(cur[0] * prev[1] - cur[1] * prev[0], cur[0] * prev[0] + cur[1] * prev[1])
             for prev, cur in zip(steps, steps[1:])]

    d = math.hypot(ex - sx, ey - sy)
    c = min(1.0, d * d / 16.0) / d if d > 0.0001 else 0.0
    diagonal_squared = w * w + h * h
    return [
        cos0,
        sin0,
        math.sqrt(diagonal_squared),
        math.atan2(h, w) if diagonal_squared > 9.0 else 0.0,
        d,
        c * (ex - sx),
        c * (ey - sy),
        length,
        sum(turns),
        sum(abs(t) for t in turns),
        sum(t * t for t in turns),
    ], len(kept)


def main():
    print("// Written by feature_fixtures.py; do not edit by hand.")
    for name, points, exact_sign in ROWS:
        values, kept = features(points)
        point_text = ", ".join("{%d, %d}" % p for p in points)
        value_text = ", ".join(repr(v) for v in values)
        print('{"%s", {%s}, %d, %s, {%s}},' % (name, point_text, kept, "true" if exact_sign else "false", value_text))


main()
