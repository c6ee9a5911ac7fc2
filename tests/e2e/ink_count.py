#!/usr/bin/env python3
"""Counts the pixels of ink (darker than mid-grey in red, green and blue alike) in a rectangle of a
window dump (xwd, 24 or 32 bits a pixel): text drawn there, or none.

usage: ink_count.py DUMP.xwd X Y WIDTH HEIGHT
"""
import struct
import sys

DARK = 128


def main():
    path = sys.argv[1]
    x0, y0, width, height = (int(v) for v in sys.argv[2:6])
    d = open(path, 'rb').read()
    h = struct.unpack_from('>25I', d, 0)
    header_size, bits_per_pixel, bytes_per_line, ncolors = h[0], h[11], h[12], h[19]
    step = bits_per_pixel // 8
    base = header_size + ncolors * 12
    ink = 0
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width):
            p = base + y * bytes_per_line + x * step
            if max(d[p:p + 3]) < DARK:
                ink += 1
    print(ink)


if __name__ == '__main__':
    main()
