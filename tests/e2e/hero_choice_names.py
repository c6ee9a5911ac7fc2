#!/usr/bin/env python3
"""The hero choice shows both heroes' names whole: the letters in a hero's picture (its pixels of
the grey ramp's light half, the text's ink) are the same whether the hero is pointed at, and drawn
plainly, or not, and drawn through the checker pattern.

usage: hero_choice_names.py HERO-0-POINTED.bmp HERO-1-POINTED.bmp
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_shots import indices  # noqa: E402
from ktool_harness import check, finish  # noqa: E402

PICTURES = ((185, 136), (345, 136))  # where the screen draws hero 0's and hero 1's picture
SIZE = (100, 49)
LETTERS = range(16 + 10, 16 + 16)    # grey ramp, positions 10 to 15


def main(args):
    shots = [indices(path) for path in args]
    for hero, (x, y) in enumerate(PICTURES):
        plain, checkered = shots[hero], shots[1 - hero]
        letters = [(col, row) for row in range(y, y + SIZE[1]) for col in range(x, x + SIZE[0])
                   if plain[row][col] in LETTERS]
        check(len(letters) >= 20, "hero %d's picture shows no name (%d letter pixels)" % (hero, len(letters)))
        lost = [(col, row) for col, row in letters if checkered[row][col] != plain[row][col]]
        check(not lost, "hero %d's name loses %d of its %d letter pixels while the other hero is pointed at, "
              "first at %r" % (hero, len(lost), len(letters), lost[:1]))
    finish("hero choice names")


if __name__ == "__main__":
    main(sys.argv[1:])
