#!/usr/bin/env python3
"""Decodes the data kit's party-page logos with a reader of our own (header, colour table, LZW with
growing code widths and clear codes) and checks their size, that they are not one flat colour and
that the game's name, in the yellow ramp, stands whole inside the logo's rule (orange)."""
import os
import subprocess
import sys


def decode_gif(data):
    assert data[:6] == b"GIF89a", "not a GIF89a file"
    width = int.from_bytes(data[6:8], "little")
    height = int.from_bytes(data[8:10], "little")
    flags = data[10]
    pos = 13 + (3 << ((flags & 7) + 1) if flags & 0x80 else 0)
    assert data[pos] == 0x2C, "no image descriptor"
    pos += 10
    min_size = data[pos]
    pos += 1
    stream = bytearray()
    while data[pos]:
        stream += data[pos + 1:pos + 1 + data[pos]]
        pos += 1 + data[pos]
    assert data[pos + 1] == 0x3B, "no trailer"
    clear, end = 1 << min_size, (1 << min_size) + 1
    acc = bits = at = 0
    size, table, prev, out = min_size + 1, None, None, bytearray()
    while True:
        while bits < size:
            acc |= stream[at] << bits
            at += 1
            bits += 8
        code = acc & ((1 << size) - 1)
        acc >>= size
        bits -= size
        if code == clear:
            table, size, prev = [bytes([i]) for i in range(clear)] + [b"", b""], min_size + 1, None
            continue
        if code == end:
            break
        entry = table[code] if code < len(table) else prev + prev[:1]
        out += entry
        if prev is not None:
            table.append(prev + entry[:1])
        prev = entry
        if len(table) == (1 << size) and size < 12:
            size += 1
    assert len(out) == width * height, "pixel count differs from the size"
    return width, height, out


YELLOW = range(64, 80)
RULE = 92


def name_inside_rule(width, pixels):
    """Whether the yellow ink lies strictly inside the box the rule's pixels span."""
    at = lambda colours: [(i % width, i // width) for i, c in enumerate(pixels) if c in colours]
    ink, rule = at(YELLOW), at((RULE,))
    if not ink or not rule:
        return False
    return (min(x for x, _ in rule) < min(x for x, _ in ink) and max(x for x, _ in ink) < max(x for x, _ in rule)
            and min(y for _, y in rule) < min(y for _, y in ink) and max(y for _, y in ink) < max(y for _, y in rule))


def main():
    ktool = os.path.join(os.environ["KESTREL_TOOLS"], "ktool")
    bin_dir = os.environ["KESTREL_BIN"]
    for archive, entry in (("data3.qz7", "Data3\\k2_logo.gif"), ("data.qz7", "Data\\k_logo.gif")):
        data = subprocess.run([ktool, "cat", os.path.join(bin_dir, archive), entry], check=True,
                              capture_output=True).stdout
        width, height, pixels = decode_gif(data)
        if (width, height) != (240, 60) or len(set(pixels)) < 4:
            print(f"{entry}: {width}x{height} with {len(set(pixels))} colours")
            return 1
        if not name_inside_rule(width, pixels):
            print(f"{entry}: the name does not stand inside the rule")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
