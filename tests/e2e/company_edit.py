#!/usr/bin/env python3
"""Puts a save made by ktool into a state that ktool cannot make, for the company's limits test. The
save stays valid (`ktool save check`).

usage: company_edit.py SAVE EDIT...
  gold=N          the company's gold
  armoury-full    the armoury's empty places filled with copies of its stored weapons, 36 in all
  class=U:C       unit U of class C (0 is the hero's class)
  stats=U:V       unit U of base attack, defence and speed V (its force, which the unit lists sort
                  by, is worked out from them when the save is loaded)
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import save_format as sf  # noqa: E402

GOLD = sf.PROGRESS + 16
ARMOURY_KEEP = 36
UNIT_CLASS = 28
BASE_STATS = 56


def fill_armoury(raw):
    stored = len(sf.armoury(raw))
    if stored == 0:
        raise SystemExit("the armoury holds no weapon to copy")
    size = sf.WEAPON_SIZE
    for place in range(stored, ARMOURY_KEEP):
        source = sf.ARMOURY + (place % stored) * size
        raw[sf.ARMOURY + place * size:sf.ARMOURY + (place + 1) * size] = raw[source:source + size]


def main(path, edits):
    data = open(path, "rb").read()
    raw = bytearray(sf.read_save(data))
    for edit in edits:
        what, _, value = edit.partition("=")
        if what == "gold":
            struct.pack_into("<i", raw, GOLD, int(value))
        elif what == "armoury-full":
            fill_armoury(raw)
        elif what == "class":
            unit, unit_class = (int(v) for v in value.split(":"))
            raw[sf.UNITS + unit * sf.UNIT_SIZE + UNIT_CLASS] = unit_class
        elif what == "stats":
            unit, stat = (int(v) for v in value.split(":"))
            struct.pack_into("<3H", raw, sf.UNITS + unit * sf.UNIT_SIZE + BASE_STATS, stat, stat, stat)
        else:
            raise SystemExit("unknown edit " + edit)
    seed = struct.unpack_from("<B", data, 20)[0]
    open(path, "wb").write(sf.write_save(bytes(raw), seed))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
