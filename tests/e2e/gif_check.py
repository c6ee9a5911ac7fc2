#!/usr/bin/env python3
"""Decodes the data kit's party-page logos with a reader of our own (header, colour table, LZW with
growing code widths and clear codes) and checks their size and that they are not one flat colour."""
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
