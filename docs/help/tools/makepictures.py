#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the pictures of the help pages as small PNG files (run from docs/help)."""
import struct
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def colour_bar(red, green, blue):
    """The 256 shades the main window shows under the marks for one colour."""
    lowest = min(red, green, blue)

    def pixel(x, y):
        step = x // 2 - lowest
        return bytes(min(255, c + step) for c in (red, green, blue))

    return pixel


DEFAULT_MARKS = [(255, 0, 0), (255, 255, 0), (0, 255, 0), (0, 255, 255), (0, 0, 255), (255, 0, 255)]


def marks(x, y):
    """Six samples of the new palette on the grey strip that holds them."""
    column, inside = divmod(x, 60)
    if 6 <= inside < 54 and 6 <= y < 42:
        return bytes(DEFAULT_MARKS[column])
    return bytes((192, 192, 192))


write_png("images/colourbar.png", 512, 20, colour_bar(100, 150, 200))
write_png("images/marks.png", 360, 48, marks)
