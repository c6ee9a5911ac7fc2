#!/usr/bin/env python3
"""Compares a 640x480 region of an X window dump (xwd, 24 or 32 bits a pixel) with an 8-bit BMP
screenshot, through the BMP's palette. Prints the number of differing pixels.

usage: compare_window.py DUMP.xwd SHOT.bmp X Y
"""
import struct
import sys


def bmp_rgb(path):
    d = open(path, 'rb').read()
    offset = struct.unpack_from('<I', d, 10)[0]
    width, height = struct.unpack_from('<ii', d, 18)
    palette = [(d[54 + 4 * i + 2], d[54 + 4 * i + 1], d[54 + 4 * i]) for i in range(256)]
    pitch = (width + 3) & ~3
    rows = []
    for y in range(height):
        row = d[offset + (height - 1 - y) * pitch: offset + (height - 1 - y) * pitch + width]
        rows.append([palette[p] for p in row])
    return rows


def xwd_rgb(path, x0, y0, width, height):
    d = open(path, 'rb').read()
    h = struct.unpack_from('>25I', d, 0)
    header_size, bits_per_pixel, bytes_per_line, ncolors = h[0], h[11], h[12], h[19]
    step = bits_per_pixel // 8
    base = header_size + ncolors * 12
    rows = []
    for y in range(y0, y0 + height):
        row = []
        for x in range(x0, x0 + width):
            p = base + y * bytes_per_line + x * step
            row.append((d[p + 2], d[p + 1], d[p]))
        rows.append(row)
    return rows


def main():
    dump, shot, x, y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    expected = bmp_rgb(shot)
    actual = xwd_rgb(dump, x, y, 640, 480)
    print(sum(1 for r in range(480) for c in range(640) if expected[r][c] != actual[r][c]))


if __name__ == "__main__":
    main()
