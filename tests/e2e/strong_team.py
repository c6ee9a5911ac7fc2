#!/usr/bin/env python3
"""Makes a save's company far stronger than any rival: every named unit of the company (units 1 to
37) gets base attack, defence and speed VALUE. The save stays valid (`ktool save check`).

usage: strong_team.py SAVE VALUE
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import save_format as sf  # noqa: E402

BASE_STATS = 56  # base attack, defence, speed: three u16 from this offset of a unit


def main(path, value):
    data = open(path, "rb").read()
    raw = bytearray(sf.read_save(data))
    for index in range(1, 38):
        base = sf.UNITS + index * sf.UNIT_SIZE
        if raw[base + 33] != 0:
            struct.pack_into("<3H", raw, base + BASE_STATS, value, value, value)
    seed = struct.unpack_from("<B", data, 20)[0]
    open(path, "wb").write(sf.write_save(bytes(raw), seed))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
