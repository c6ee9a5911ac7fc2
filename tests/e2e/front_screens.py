#!/usr/bin/env python3
"""Checks of screenshots (8-bit 640x480 BMP files, read by palette index) of the save-slot screen,
the hero choice and the name entry. Prints nothing and exits 0 when the check holds, else prints
why and exits 1.

usage: front_screens.py finished SHOT             many colours, none of them covering the screen
       front_screens.py colours SHOT X Y W H MIN  at least MIN colours inside the rectangle
       front_screens.py kana SHOT                 a different letter on every kana button
       front_screens.py cursor SHOT               the name entry's cursor clear of the last letter
       front_screens.py captions SHOT             the rename screen's captions above unbroken boxes
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from compare_shots import indices  # noqa: E402

# Colours of the stand-in pictures (ramps of 16): the letters of the kana font are grey (ramp 1)
# from position 9 up; the spinning cursor is yellow (ramp 4) inside a cyan ring (ramp 6, position
# 10) round a centre of the brightest grey.
LETTER = set(range(16 + 9, 16 + 16))
LETTER_EDGE = set(range(16 + 9, 16 + 15))  # all but the brightest, which the cursor's centre shares
CURSOR = set(range(64, 80)) | {106}

# The kana buttons: two blocks of 5 x 10 cells of 24 pixels, 25 apart.
BLOCKS = (101, 276)
FIRST_ROW = 101
KANA_BUTTONS = 84


def finished(rows):
    counts = {}
    for row in rows:
        for c in row:
            counts[c] = counts.get(c, 0) + 1
    top = max(counts.values())
    if len(counts) < 35:
        return 'only %d colours' % len(counts)
    if top * 10 > 640 * 480 * 4:
        return 'one colour covers %d of the %d pixels' % (top, 640 * 480)
    return None


def colours(rows, x, y, w, h, least):
    seen = {rows[r][c] for r in range(y, y + h) for c in range(x, x + w)}
    return None if len(seen) >= least else '%d colours in (%d, %d, %d, %d)' % (len(seen), x, y, w, h)


def kana(rows):
    patterns = set()
    for left in BLOCKS:
        for r in range(10):
            for c in range(5):
                x, y = left + 25 * c, FIRST_ROW + 25 * r
                ink = tuple(rows[y + j][x + i] in LETTER for j in range(24) for i in range(24))
                if any(ink):
                    patterns.add(ink)
    return None if len(patterns) == KANA_BUTTONS else '%d different letters on the kana panel' % len(patterns)


def cursor(rows):
    # The name and the cursor stand in rows 56 to 89, the name centred on x 320.
    band = rows[56:90]
    columns = [{row[x] for row in band} for x in range(640)]
    first_cursor = next((x for x in range(320, 640) if columns[x] & CURSOR), None)
    if first_cursor is None:
        return 'no cursor behind the name'
    last_letter = max((x for x in range(first_cursor) if columns[x] & LETTER), default=None)
    if last_letter is None or last_letter < 300:
        return 'no name before the cursor'
    if first_cursor - last_letter < 3:
        return 'the cursor at x %d touches the last letter ending at x %d' % (first_cursor, last_letter)
    covered = [x for x in range(first_cursor, 640) if columns[x] & LETTER_EDGE]
    if covered:
        return 'letter ink under the cursor at x %d' % covered[0]
    return None


def captions(rows):
    # Two boxes: an outline of colour 16 at (446, top), one of colour 15 a pixel up and left; the
    # captions "Class" at y 150 over the box at 157 and "Default name" at y 193 over the one at 201.
    for caption, top in ((150, 157), (193, 201)):
        outer = rows[top - 1][445:573]
        inner = rows[top][446:572]
        if set(outer) != {15} or set(inner) != {16}:
            return 'the top edge of the box at y %d is broken' % top
        ink = [x for y in range(caption - 6, top - 1) for x in range(446, 572) if rows[y][x] in LETTER]
        if len(ink) < 20:
            return 'no caption above the box at y %d' % top
    return None


def main():
    check, path = sys.argv[1], sys.argv[2]
    rows = indices(path)
    if check == 'finished':
        problem = finished(rows)
    elif check == 'colours':
        problem = colours(rows, *(int(v) for v in sys.argv[3:8]))
    elif check == 'kana':
        problem = kana(rows)
    elif check == 'cursor':
        problem = cursor(rows)
    elif check == 'captions':
        problem = captions(rows)
    else:
        sys.exit(__doc__)
    if problem:
        print('%s: %s' % (path, problem))
        sys.exit(1)


if __name__ == '__main__':
    main()
