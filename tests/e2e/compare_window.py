#!/usr/bin/env python3
"""Compares a region of an X window dump (xwd, 24 or 32 bits a pixel) with an 8-bit 640x480 BMP
screenshot, through the BMP's palette: the screenshot shown SCALE times enlarged (1 unless given)
with its top-left corner at X Y, all of it or the rectangle of it given in screenshot pixels.
Prints the number of differing dump pixels.

usage: compare_window.py DUMP.xwd SHOT.bmp X Y [SCALE [RX RY RW RH]]
"""
import struct
import sys


def bmp_indices(path):
    """The palette (r, g, b) of the screenshot and its rows of palette indices, top first."""
    d = open(path, 'rb').read()
    offset = struct.unpack_from('<I', d, 10)[0]
    width, height = struct.unpack_from('<ii', d, 18)
    palette = [(d[54 + 4 * i + 2], d[54 + 4 * i + 1], d[54 + 4 * i]) for i in range(256)]
    pitch = (width + 3) & ~3
    rows = [d[offset + (height - 1 - y) * pitch: offset + (height - 1 - y) * pitch + width] for y in range(height)]
    return palette, rows


def xwd_rgb(path, x0, y0, width, height):
    """A rectangle of the dump as rows of (r, g, b)."""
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
    scale = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    rx, ry, rw, rh = (int(v) for v in sys.argv[6:10]) if len(sys.argv) > 9 else (0, 0, 640, 480)
    palette, rows = bmp_indices(shot)
    d = open(dump, 'rb').read()
    h = struct.unpack_from('>25I', d, 0)
    header_size, bits_per_pixel, bytes_per_line, ncolors = h[0], h[11], h[12], h[19]
    step = bits_per_pixel // 8
    base = header_size + ncolors * 12
    # Each palette entry as the dump stores it (blue, green, red, then a pad byte at 32 bits),
    # repeated for the enlarged pixel.
    pad = b'\0' * (step - 3)
    pixels = [(bytes((b, g, r)) + pad) * scale for (r, g, b) in palette]
    differences = 0
    for row in range(ry, ry + rh):
        want = b''.join(pixels[i] for i in rows[row][rx: rx + rw])
        for line in range(scale):
            start = base + (y + row * scale + line) * bytes_per_line + (x + rx * scale) * step
            got = d[start: start + len(want)]
            # The pad byte of 32-bit pixels holds anything.
            if all(got[k::step] == want[k::step] for k in range(3)):
                continue
            if len(got) < len(want):
                differences += rw * scale
                continue
            differences += sum(1 for c in range(0, len(want), step) if got[c: c + 3] != want[c: c + 3])
    print(differences)


if __name__ == "__main__":
    main()
