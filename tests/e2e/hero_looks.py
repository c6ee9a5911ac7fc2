#!/usr/bin/env python3
"""Each hero has one look: the hair on the crown of the hero's head is of one colour ramp in every
picture of that hero, and the two heroes' ramps differ. A crown is found by going down a column of
the picture from a row of its background to the first pixel of another ramp; a figure on a floor
(the hero's sprite set, facing down) by going down its middle column to the first pixel that is
neither clear nor the figures' dark outline.

usage: hero_looks.py DATA2-ARCHIVE SHOTS-DIR PLACE...
  PLACE: HERO:NAME:SHOT:X,Y  (the column x, and a row y of the background above the head)
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_shots import indices  # noqa: E402
from ktool_harness import check, finish, ktool  # noqa: E402
from qz7_format import read_k12  # noqa: E402

FACING_DOWN = 32      # action 4 (down), its first frame
MIDDLE, FEET = 64, 74  # where a figure's feet stand in its frame


def crown_in_shot(rows, x, y):
    ground = rows[y][x] // 16
    for row in range(y, len(rows)):
        if rows[row][x] // 16 != ground:
            return rows[row][x] // 16
    return None


def crown_of_figure(archive, hero):
    got = ktool("cat", archive, "Data2\\chr%02d.k12" % (hero + 1))
    check(got.returncode == 0, "cannot read hero %d's figures from %s" % (hero, archive))
    if got.returncode != 0:
        return None
    frames = read_k12(got.stdout)
    _, _, _, top, _, rows = frames[FACING_DOWN]
    column = [row.get(MIDDLE) for row in rows[:FEET - top]]
    # The outline is the colour the figure's topmost pixel has.
    outline = next(c for c in column if c is not None)
    return next((c // 16 for c in column if c is not None and c != outline), None)


def main(args):
    archive, shots = args[:2]
    seen = collections.defaultdict(dict)
    for hero in (0, 1):
        seen[hero]["figure on a floor"] = crown_of_figure(archive, hero)
    for place in args[2:]:
        hero, name, shot, at = place.split(":")
        x, y = (int(v) for v in at.split(","))
        seen[int(hero)][name] = crown_in_shot(indices(os.path.join(shots, shot)), x, y)
    for hero, places in seen.items():
        ramps = set(places.values())
        check(len(ramps) == 1 and None not in ramps, "hero %d's hair ramps differ: %r" % (hero, places))
    check(not set(seen[0].values()) & set(seen[1].values()), "the heroes' hair is alike: %r" % dict(seen))
    finish("hero looks")


if __name__ == "__main__":
    main(sys.argv[1:])
