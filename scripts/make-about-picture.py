#!/usr/bin/env python3
"""Draws the about box's picture, lib/images/aboutquarvel.gif: a blue to
purple evening sky, a ring with a tail on the left, and two lighter panels
that the about box writes its version label and credit lines on. The GIF
(one 256-colour image, LZW-compressed) is written with no library beyond
Python's own."""
import math
import sys

WIDTH, HEIGHT = 600, 310


def palette():
    colours = []
    for i in range(128):  # the sky: deep blue to purple
        t = i / 127
        colours.append((int(30 + 110 * t), int(40 + 20 * t), int(120 + 60 * t)))
    for i in range(64):  # the ring: gold to orange
        t = i / 63
        colours.append((int(250 - 20 * t), int(210 - 90 * t), int(60 - 40 * t)))
    for i in range(64):  # the panels: pale lavender shades
        t = i / 63
        colours.append((int(225 + 25 * t), int(220 + 25 * t), int(240 + 10 * t)))
    return colours


def pixel(x, y):
    # The ring centred at (110, 150) with a tail down to the right.
    dx, dy = x - 110, y - 150
    r = math.hypot(dx, dy)
    if 55 <= r <= 80:
        return 128 + min(63, int(abs(dy) / 80 * 63))
    if 0 <= dx <= 70 and abs((dy - 40) - dx * 0.9) < 11 and r > 60:
        return 128 + 40
    # The panels behind the version label and the credit lines.
    if 405 <= x <= 590 and 105 <= y <= 150:
        return 192 + (y - 105) * 63 // 45
    if 200 <= x <= 590 and 185 <= y <= 300:
        return 192 + (y - 185) * 40 // 115
    return min(127, (x + 2 * y) * 127 // (WIDTH + 2 * HEIGHT))


def lzw(indices, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {bytes([i]): i for i in range(clear)}
    next_code, size = end + 1, min_code_size + 1
    emit(clear, size)
    word = b""
    for index in indices:
        candidate = word + bytes([index])
        if candidate in table:
            word = candidate
            continue
        emit(table[word], size)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {bytes([i]): i for i in range(clear)}
            next_code, size = end + 1, min_code_size + 1
        word = bytes([index])
    emit(table[word], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif():
    data = bytearray(b"GIF89a")
    data += WIDTH.to_bytes(2, "little") + HEIGHT.to_bytes(2, "little") + bytes([0xF7, 0, 0])
    for colour in palette():
        data += bytes(colour)
    data += b"," + bytes(4) + WIDTH.to_bytes(2, "little") + HEIGHT.to_bytes(2, "little") + b"\x00"
    data.append(8)
    compressed = lzw(pixel(x, y) for y in range(HEIGHT) for x in range(WIDTH))
    for start in range(0, len(compressed), 255):
        block = compressed[start:start + 255]
        data.append(len(block))
        data += block
    data += b"\x00;"
    return bytes(data)


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "lib/images/aboutquarvel.gif", "wb") as f:
        f.write(gif())
