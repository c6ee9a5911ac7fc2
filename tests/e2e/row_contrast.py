#!/usr/bin/env python3
"""The text of the base's highlighted list rows against their highlight: for each row, a screenshot
with the row lit and one of the same place unlit. The lit row must differ from the unlit one over at
least a third of its pixels (the highlight is there), must show text, and each text colour it shows
must reach a contrast ratio of 4.5 to 1 with every colour that covers a tenth of the row (the
highlight, its shades where it is a gradient, and under a checker pattern the list beneath it).

The text colours are the fonts' own: the colour of full ink of each variant of the kana, digit and
Latin fonts of the game's base, read from its archive.

usage: row_contrast.py ARCHIVE FOLDER SHOTS-DIR ROW...
  ROW: NAME:SHOT:X,Y,W,H:REFERENCE-SHOT:X,Y  (the unlit place, as large as the row)
"""
import collections
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_shots import indices  # noqa: E402
from ktool_harness import check, finish, ktool  # noqa: E402
from qz7_format import read_k12  # noqa: E402

FONTS = (("mati_fkana.k12", 87), ("mati_fnum.k12", 12), ("mati_falf.k12", 68))
LEAST_CONTRAST = 4.5


def read_shot(path):
    """(rows of palette indices, palette of RGB triples) of an 8-bit BMP screenshot."""
    d = open(path, "rb").read()
    raw = d[14 + struct.unpack_from("<I", d, 14)[0]:struct.unpack_from("<I", d, 10)[0]]
    palette = [(raw[4 * i + 2], raw[4 * i + 1], raw[4 * i]) for i in range(len(raw) // 4)]
    return indices(path), palette


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def ink_colours(archive, folder):
    """The full-ink colour of every variant of the base's fonts: glyphs shade from faint to full ink
    along one ramp, so full ink is the highest colour of the variant."""
    inks = set()
    for name, per_variant in FONTS:
        got = ktool("cat", archive, folder + name)
        check(got.returncode == 0, "cannot read %s from %s" % (name, archive))
        frames = read_k12(got.stdout) if got.returncode == 0 else []
        for v in range(len(frames) // per_variant):
            used = {c for f in frames[v * per_variant:(v + 1) * per_variant] for row in f[5] for c in row.values()}
            if used:
                inks.add(max(used))
    return inks


def main(args):
    archive, folder, shots = args[:3]
    inks = ink_colours(archive, folder)
    check(bool(inks), "no font colours in " + archive)
    loaded = {}

    def shot(name):
        if name not in loaded:
            loaded[name] = read_shot(os.path.join(shots, name))
        return loaded[name]

    for given in args[3:]:
        name, lit_name, rect, unlit_name, at = given.split(":")
        x, y, w, h = (int(v) for v in rect.split(","))
        ux, uy = (int(v) for v in at.split(","))
        (lit, palette), (unlit, _) = shot(lit_name), shot(unlit_name)
        place = [(x + i, y + j) for j in range(h) for i in range(w)]
        changed = sum(1 for (px, py) in place if lit[py][px] != unlit[uy + py - y][ux + px - x])
        check(changed * 3 >= len(place),
              "%s: the row is not lit (%d of %d pixels differ)" % (name, changed, len(place)))
        counts = collections.Counter(lit[py][px] for (px, py) in place)
        shown = [c for c in inks if counts[c] >= 3]
        check(bool(shown), "%s: no text on the row" % name)
        grounds = [c for c, n in counts.items() if n * 10 >= len(place) and c not in inks]
        check(bool(grounds), "%s: no colour covers a tenth of the row" % name)
        for ink in shown:
            for ground in grounds:
                ratio = contrast(palette[ink], palette[ground])
                check(ratio >= LEAST_CONTRAST, "%s: text colour %d %r on colour %d %r has a contrast of %.2f"
                      % (name, ink, palette[ink], ground, palette[ground], ratio))
    finish("row contrast " + os.path.basename(archive))


if __name__ == "__main__":
    main(sys.argv[1:])
