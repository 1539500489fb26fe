#!/usr/bin/env python3
"""Expected numbers of the animation tests, computed from the formulas of
the timing functions, the path functions and the velocity web, not from the
toolkit's code. Results that the toolkit returns as single-precision floats
are rounded to the nearest single float (f32) once, at the end; the
arithmetic before that is in double precision. Prints the rows that the
tests hold as tables."""
import colorsys
import math
import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def trunc(x):
    return int(math.trunc(x))


def show(x):
    return repr(float(x))


print('// linear timing: duration ms, elapsed ms -> fraction')
def linear(duration, elapsed):
    return 1.0 if elapsed >= duration else f32(elapsed / duration)
for d, e in [(300, 0), (300, 100), (300, 299), (300, 300), (300, 1000), (0, 0), (0, 40)]:
    print(d, e, show(linear(d, e)))

print('// delayed timing: delay, duration, elapsed -> fraction')
def delayed(delay, duration, elapsed):
    return 0.0 if elapsed < delay else linear(duration, elapsed - delay)
for delay, d, e in [(100, 300, 50), (100, 300, 100), (100, 300, 250), (100, 300, 399), (100, 300, 400), (100, 300, 5000)]:
    print(delay, d, e, show(delayed(delay, d, e)))

print('// slow in slow out: s1, s2, duration, elapsed -> fraction')
def slow(s1, s2, duration, elapsed):
    f = linear(duration, elapsed)
    s1, s2 = f32(s1), f32(s2)
    return f32((math.atan((s1 + s2) * f - s1) + math.atan(s1)) / (math.atan(s2) + math.atan(s1)))
for s1, s2, d, e in [(2, 2, 300, 150), (0.5, 0.5, 300, 150), (2, 2, 300, 75), (1, 3, 300, 75),
                     (1, 3, 300, 150), (5, 0.5, 300, 150), (0.5, 4, 300, 225), (3, 1, 300, 0), (3, 1, 300, 300)]:
    print(s1, s2, d, e, show(slow(s1, s2, d, e)))

print('// linear path, scalars: a, b, fraction, integer result -> value')
def linear_path(a, b, fraction, integers):
    fraction = f32(fraction)
    a, b = f32(a), f32(b)
    r = abs(a - b) if fraction == -1.0 else a + (b - a) * fraction
    return trunc(r) if integers else f32(r)
for a, b, fr, ints in [(0, 10, 0.55, True), (0.0, 10, 0.55, False), (3, -7, 0.25, True), (3, 10, 0.5, True),
                       (-10, 10, 0.3, True), (1.5, 2.5, 0.5, False), (2, 3.25, 0.5, False), (0.1, 7, 0.3, False),
                       (0, 10, -1.0, True), (2.5, -1, -1.0, False), (0.1, 0.7, -1.0, False), (0, 10, 1.0, True)]:
    print(a, b, fr, ints, show(linear_path(a, b, fr, ints)))

print('// linear path, lists')
pairs = [((0, True), (3, True)), ((0, True), (4, True))]
print('length (0,0)-(3,4):', show(math.sqrt(3.0 ** 2 + 4.0 ** 2)))
l = [linear_path(0, 10, 0.5, True), linear_path(1.5, 2.5, 0.5, False)]
print('(0, 1.5, 9) -> (10, 2.5) at 0.5:', l)
print('length (1, 0.5, 9)-(4, 2.5):', show(math.sqrt(float(linear_path(1, 4, -1.0, True)) ** 2 +
                                                   float(linear_path(0.5, 2.5, -1.0, False)) ** 2)))

print('// style path')
def hsv(r, g, b):
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    return h * 360, s, v
def rgb(h, s, v):
    return colorsys.hsv_to_rgb(h / 360, s, v)
def style_path(c1, t1, c2, t2, fraction, in_rgb):
    fraction = f32(fraction)
    dt = t2 - t1
    if in_rgb:
        a, b = c1, c2
        d = [b[i] - a[i] for i in range(3)]
    else:
        a, b = list(hsv(*c1)), list(hsv(*c2))
        if a[1] == 0: a[0] = b[0]
        if b[1] == 0: b[0] = a[0]
        dh = b[0] - a[0]
        if dh > 180: dh -= 360
        if dh < -180: dh += 360
        d = [dh, b[1] - a[1], b[2] - a[2]]
    if fraction == -1.0:
        return 100 * math.sqrt(dt * dt + sum(x * x for x in d))
    c = [a[i] + d[i] * fraction for i in range(3)]
    if not in_rgb:
        if c[0] < 0: c[0] += 360
        if c[0] >= 360: c[0] -= 360
        c = rgb(*c)
    return [f32(x) for x in c], trunc(t1 + dt * fraction)
for c1, t1, c2, t2, fr, in_rgb in [
        ((0, 0.25, 1), 2, (1, 0.75, 0), 5, 0.5, True),
        ((0, 0.25, 1), 6, (1, 0.75, 0), 1, 0.3, True),
        ((0, 0.25, 1), 2, (1, 0.75, 0), 5, -1.0, True),
        ((0, 0, 1), 0, (1, 0, 0), 0, 0.5, False),
        ((0, 0, 1), 0, (1, 0, 0), 0, 0.25, False),
        ((0, 0, 1), 0, (1, 0, 0), 4, -1.0, False),
        ((1, 0, 0.5), 0, (1, 0.5, 0), 0, 0.5, False),
        ((1, 0, 0.5), 0, (1, 0.5, 0), 0, 0.25, False),
        ((0.5, 0.5, 0.5), 0, (1, 0.5, 0), 0, 0.5, False),
        ((0, 0, 0), 0, (0.5, 1, 0), 3, 0.5, True)]:
    print(c1, t1, c2, t2, fr, in_rgb, style_path(c1, t1, c2, t2, fr, in_rgb))

print('// velocity web: after each change, VELOCITY, DURATION, CURRENT_VELOCITY, CURRENT_DURATION, mode, REPEAT_DELAY')
class Web:
    def __init__(self):
        self.v, self.d, self.L, self.mode = 200.0, 0, 0.0, 250
        self.cv, self.cd = 200.0, 0
        self.min = 25
    def ms(self, x):
        return None if math.isnan(x) else (0 if x <= 0 else min(trunc(x), 2 ** 32 - 1))
    def validate(self, changes):
        v, d, L, mode = self.v, self.d, self.L, self.mode
        cv, cd = v, d
        for key in changes:
            if key == 'VELOCITY':
                if v > 0:
                    cd = self.ms(L * 1000 / v); d = 0; mode = 250
            elif key == 'DURATION':
                if d > 0:
                    cv = f32(L * 1000 / d); v = 0.0; mode = 251
            else:
                if mode == 250:
                    cd = self.ms(L * 1000 / v) if v > 0 else None
                else:
                    cv = f32(L * 1000 / d) if d > 0 else None
        self.v, self.d, self.mode = v, d, mode
        if cv is not None: self.cv = cv
        if cd is not None: self.cd = cd
    def repeat(self):
        t = self.ms(1000 / self.cv) if self.cv > 0 else 0
        return t if t > self.min else self.min
    def row(self, what):
        print(what, '->', self.v, self.d, self.cv, self.cd, self.mode, self.repeat())
def sequence(name, steps):
    print('sequence', name)
    web = Web()
    web.row('fresh')
    for what, apply, changes in steps:
        apply(web)
        web.validate(changes)
        web.row(what)
def setter(attr, value):
    def apply(web):
        setattr(web, attr, f32(value) if attr in ('v', 'L') else value)
    return apply
sequence('duration then velocity', [
    ('path 0..50', setter('L', 50.0), ['PATH_LENGTH']),
    ('DURATION 1000', setter('d', 1000), ['DURATION']),
    ('VELOCITY 100', setter('v', 100.0), ['VELOCITY']),
    ('path 0..150', setter('L', 150.0), ['PATH_LENGTH']),
])
sequence('slow velocities', [
    ('path 0..10', setter('L', 10.0), ['PATH_LENGTH']),
    ('VELOCITY 4', setter('v', 4.0), ['VELOCITY']),
    ('VELOCITY 0.001', setter('v', 0.001), ['VELOCITY']),
    ('VELOCITY 0', setter('v', 0.0), ['VELOCITY']),
    ('path 0..30', setter('L', 30.0), ['PATH_LENGTH']),
    ('VELOCITY -5', setter('v', -5.0), ['VELOCITY']),
    ('path 0..40', setter('L', 40.0), ['PATH_LENGTH']),
])
sequence('duration mode', [
    ('path 0..30', setter('L', 30.0), ['PATH_LENGTH']),
    ('DURATION 600', setter('d', 600), ['DURATION']),
    ('path 0..90', setter('L', 90.0), ['PATH_LENGTH']),
    ('DURATION 0', setter('d', 0), ['DURATION']),
    ('path 0..60', setter('L', 60.0), ['PATH_LENGTH']),
    ('mode 250', setter('mode', 250), ['~TIMING_MODE~']),
])
sequence('fast velocity', [
    ('path 0..3', setter('L', 3.0), ['PATH_LENGTH']),
    ('VELOCITY 7', setter('v', 7.0), ['VELOCITY']),
    ('VELOCITY 30', setter('v', 30.0), ['VELOCITY']),
])

print('// default run 0 -> 100 (VELOCITY 200, 500 ms, ticks every 25 ms from 26 ms on): elapsed, value')
for e in range(26, 527, 25):
    print(e, 100 if e >= 500 else trunc(100 * f32(e / 500)))

print('// the same run with slow in slow out, sharpness 1 and 3: elapsed, fraction, value')
for e in (76, 151, 251):
    fraction = slow(1, 3, 500, e)
    print(e, show(fraction), trunc(100 * fraction))

print('// legs at the default velocity: length -> duration, ms from the leg start to its last tick')
def leg_end(length):
    duration = trunc(length * 1000 / 200)
    e = 26
    while e < duration:
        e += 25
    return duration, e
for length in (40, 30, 20, 70, 50, 10):
    print(length, leg_end(length))

print('// two slots, (0, 10) -> (40, 30): duration, and LEFT, TOP at 101 ms')
length = f32(math.sqrt(40.0 ** 2 + 20.0 ** 2))
duration = trunc(length * 1000 / 200)
fraction = linear(duration, 101)
print(duration, trunc(40 * fraction), trunc(10 + 20 * fraction))
