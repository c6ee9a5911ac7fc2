#!/usr/bin/env python3
"""The text of the base's highlighted list rows against their highlight: for each row, a screenshot
with the row lit and one of the same place unlit. The lit row must differ from the unlit one over at
least a third of its pixels (the highlight is there), must show text, and each text colour it shows
must reach a contrast ratio of 4.5 to 1 with every colour that covers a tenth of the row (the
highlight, its shades where it is a gradient, and under a checker pattern the list beneath it).

The text colours are the fonts' own: the colour of full ink of each variant of the kana, digit and
Latin fonts of the game's base, read from its archive.

A number written before its row's checkered highlight is drawn over it (the ranking's place) keeps
only the pixels the checker leaves. It reads when the colour most of those pixels show reaches the
same contrast with every colour that covers a tenth of the row: in the screenshot, and for every
digit of the digit font's first variant, the one the lists write in, under either phase of the
checker (the phase follows the row's place).

usage: row_contrast.py ARCHIVE FOLDER SHOTS-DIR ROW...
  ROW: NAME:SHOT:X,Y,W,H:REFERENCE-SHOT:X,Y  (the unlit place, as large as the row)
     | NAME:SHOT:X,Y,W,H:under:X,Y,W,H  (the place of a number under the row's checkered highlight)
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
DIGITS = 10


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
        frames = font_frames(archive, folder, name)
        for v in range(len(frames) // per_variant):
            used = {c for f in frames[v * per_variant:(v + 1) * per_variant] for row in f[5] for c in row.values()}
            if used:
                inks.add(max(used))
    return inks


def font_frames(archive, folder, name):
    got = ktool("cat", archive, folder + name)
    check(got.returncode == 0, "cannot read %s from %s" % (name, archive))
    return read_k12(got.stdout) if got.returncode == 0 else []


def main_colour(colours):
    """The colour most of the pixels show (the lowest of equals), or None for none."""
    counts = collections.Counter(colours)
    return min(counts, key=lambda c: (-counts[c], c)) if counts else None


def check_reads(name, colour, grounds, palette):
    check(colour is not None, "%s: no ink shows" % name)
    for ground in grounds if colour is not None else ():
        ratio = contrast(palette[colour], palette[ground])
        check(ratio >= LEAST_CONTRAST, "%s: its ink shows mostly colour %d %r, on colour %d %r a contrast of %.2f"
              % (name, colour, palette[colour], ground, palette[ground], ratio))


def check_under(name, lit, palette, grounds, cell, digits):
    """The number in the cell (x, y, w, h) under the row's checker, and every digit under it."""
    x, y, w, h = cell
    shown = [lit[py][px] for py in range(y, y + h) for px in range(x, x + w) if lit[py][px] not in grounds]
    check_reads(name + " number", main_colour(shown), grounds, palette)
    for d, frame in enumerate(digits[:DIGITS]):
        top, rows = frame[3], frame[5]
        for phase in (0, 1):
            left = [c for j, row in enumerate(rows) for i, c in row.items() if (i + top + j) % 2 != phase]
            check_reads("%s digit %d, checker phase %d" % (name, d, phase), main_colour(left), grounds, palette)


def main(args):
    archive, folder, shots = args[:3]
    inks = ink_colours(archive, folder)
    check(bool(inks), "no font colours in " + archive)
    digits = font_frames(archive, folder, "mati_fnum.k12")
    check(len(digits) >= DIGITS, "the digit font of %s has %d frames" % (archive, len(digits)))
    loaded = {}

    def shot(name):
        if name not in loaded:
            loaded[name] = read_shot(os.path.join(shots, name))
        return loaded[name]

    for given in args[3:]:
        name, lit_name, rect, unlit_name, at = given.split(":")
        x, y, w, h = (int(v) for v in rect.split(","))
        place = [(x + i, y + j) for j in range(h) for i in range(w)]
        if unlit_name == "under":
            lit, palette = shot(lit_name)
            counts = collections.Counter(lit[py][px] for (px, py) in place)
            grounds = [c for c, n in counts.items() if n * 10 >= len(place)]
            check_under(name, lit, palette, grounds, [int(v) for v in at.split(",")], digits)
            continue
        ux, uy = (int(v) for v in at.split(","))
        (lit, palette), (unlit, _) = shot(lit_name), shot(unlit_name)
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
