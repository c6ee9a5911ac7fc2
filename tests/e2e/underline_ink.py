#!/usr/bin/env python3
"""Finds an underscore in a message box's window dump (xwd, 24 or 32 bits a pixel): the box's text
lines are the bands of rows with dark ink, its buttons the last band. Prints the longest run of dark
pixels in the lowest row of the chosen text line (0 the first, -1 the last), counting columns from
LEFT on (0 unless given; past an icon). An underscore is a line of its own there, longer than the
feet of the letters above it.

usage: underline_ink.py BOX.xwd LINE [LEFT]
"""
import struct
import sys

DARK = 128  # darker than this (red, green and blue alike) is ink; an underscore's grey half-row is not


def rows_of(path):
    d = open(path, 'rb').read()
    h = struct.unpack_from('>25I', d, 0)
    header_size, width, height, bits_per_pixel, bytes_per_line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
    step = bits_per_pixel // 8
    base = header_size + ncolors * 12
    rows = []
    for y in range(height):
        line = d[base + y * bytes_per_line: base + y * bytes_per_line + width * step]
        rows.append([max(line[x * step: x * step + 3]) < DARK for x in range(width)])
    return rows


def longest_run(row):
    best = run = 0
    for ink in row:
        run = run + 1 if ink else 0
        best = max(best, run)
    return best


def main():
    rows = rows_of(sys.argv[1])
    line = int(sys.argv[2])
    left = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    rows = [row[left:] for row in rows]
    bands, start = [], None
    for y, row in enumerate(rows + [[]]):
        if any(row) and start is None:
            start = y
        elif not any(row) and start is not None:
            bands.append((start, y - 1))
            start = None
    texts = bands[:-1]  # the last band is the row of buttons
    if not texts:
        print(0)
        return
    print(longest_run(rows[texts[line][1]]))


if __name__ == '__main__':
    main()
