"""Reading the PNG files that ktool writes, for the end-to-end checks."""

import struct
import zlib


def pixels(path):
    """The RGBA rows of an 8-bit RGBA PNG with one IDAT chunk and filter 0 rows."""
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    return width, height, [raw[r * stride + 1:(r + 1) * stride] for r in range(height)]


def distinct_colours(rows, top, bottom):
    seen = set()
    for row in rows[top:bottom]:
        for x in range(0, len(row), 16):
            seen.add(bytes(row[x:x + 3]))
    return len(seen)
