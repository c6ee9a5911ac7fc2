#!/usr/bin/env python3
"""Compares a rectangle of two 8-bit 640x480 BMP screenshots by palette index. Prints the number of
differing pixels (all of them when a file cannot be read).

usage: compare_shots.py A.bmp B.bmp X Y WIDTH HEIGHT
"""
import struct
import sys


def indices(path):
    d = open(path, 'rb').read()
    offset = struct.unpack_from('<I', d, 10)[0]
    width, height = struct.unpack_from('<ii', d, 18)
    pitch = (width + 3) & ~3
    return [d[offset + (height - 1 - y) * pitch: offset + (height - 1 - y) * pitch + width] for y in range(height)]


def main():
    x, y, w, h = (int(v) for v in sys.argv[3:7])
    try:
        a, b = indices(sys.argv[1]), indices(sys.argv[2])
    except (OSError, struct.error):
        print(w * h)
        return
    print(sum(1 for row in range(y, y + h) for col in range(x, x + w) if a[row][col] != b[row][col]))


if __name__ == '__main__':
    main()
