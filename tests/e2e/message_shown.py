#!/usr/bin/env python3
"""Whether a screenshot shows a message picture of the in-game message window: the opaque pixels of
the picture (a PNG from `ktool png`) against the screenshot's pixels at the window's place. Prints
the share of them that match, and fails when it is below the least share asked for; with --absent it
fails when the share reaches it.

usage: message_shown.py SHOT.bmp PICTURE.png X Y LEAST [--absent]
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_pixels import pixels  # noqa: E402


def shot_rgb(path):
    """A lookup of (x, y) to the RGB of an 8-bit bottom-up BMP screenshot."""
    d = open(path, "rb").read()
    offset = struct.unpack_from("<I", d, 10)[0]
    width, height = struct.unpack_from("<ii", d, 18)
    palette = d[14 + struct.unpack_from("<I", d, 14)[0]:offset]
    pitch = (width + 3) & ~3

    def at(x, y):
        i = d[offset + (height - 1 - y) * pitch + x]
        return bytes((palette[4 * i + 2], palette[4 * i + 1], palette[4 * i]))
    return width, height, at


def main(args):
    absent = "--absent" in args
    shot, picture, x0, y0, least = [a for a in args if a != "--absent"]
    x0, y0, least = int(x0), int(y0), float(least)
    width, height, at = shot_rgb(shot)
    w, h, rows = pixels(picture)
    opaque = matched = 0
    for y in range(h):
        for x in range(w):
            r, g, b, a = rows[y][4 * x:4 * x + 4]
            if a == 0 or not (0 <= x0 + x < width and 0 <= y0 + y < height):
                continue
            opaque += 1
            matched += at(x0 + x, y0 + y) == bytes((r, g, b))
    share = matched / opaque if opaque else 0.0
    print("%.3f" % share)
    if (share >= least) == absent:
        raise SystemExit("%s: %d of %d pixels of %s match" % (shot, matched, opaque, os.path.basename(picture)))


if __name__ == "__main__":
    main(sys.argv[1:])
