#!/usr/bin/env python3
"""Converts 8-bit palette BMP screenshots to RGB PNG files of the same name in a folder.

usage: bmp_to_png.py OUT-DIR FILE.bmp...
"""
import os
import struct
import sys
import zlib


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def convert(source, target):
    d = open(source, "rb").read()
    offset = struct.unpack_from("<I", d, 10)[0]
    width, height = struct.unpack_from("<ii", d, 18)
    if struct.unpack_from("<H", d, 28)[0] != 8:
        raise ValueError(f"{source}: not an 8-bit picture")
    palette = d[14 + struct.unpack_from("<I", d, 14)[0]: offset]
    # One translation table per channel (the palette is stored blue, green, red, unused).
    channels = [bytes(palette[4 * i + c] if 4 * i + c < len(palette) else 0 for i in range(256)) for c in (2, 1, 0)]
    pitch = (width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        stored = height - 1 - y if height > 0 else y
        line = d[offset + stored * pitch: offset + stored * pitch + width]
        rgb = bytearray(3 * width)
        for c in range(3):
            rgb[c::3] = line.translate(channels[c])
        rows.append(b"\0" + bytes(rgb))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    open(target, "wb").write(png)


def main():
    out = sys.argv[1]
    for source in sys.argv[2:]:
        name = os.path.splitext(os.path.basename(source))[0] + ".png"
        convert(source, os.path.join(out, name))


if __name__ == "__main__":
    main()
