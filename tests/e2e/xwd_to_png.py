#!/usr/bin/env python3
"""Converts an X screen dump (xwd, 24 or 32 bits a pixel) to PNG: xwd_to_png.py IN.xwd OUT.png"""
import struct
import sys
import zlib

from compare_window import xwd_rgb


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def main(source, target):
    width, height = struct.unpack_from(">2I", open(source, "rb").read(), 16)
    rows = xwd_rgb(source, 0, 0, width, height)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    open(target, "wb").write(png)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
