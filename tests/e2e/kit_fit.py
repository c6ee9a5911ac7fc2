"""The data kit's pictures and texts against the room the screens give them, in both games' data: the
hand pointer's tip, the dungeon's controls message, the function-key labels beside the list rows, the
bands that light a list row and the records page's counter labels."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit_pictures import GAMES, frames, pixels  # noqa: E402
from ktool_harness import check, finish  # noqa: E402


def measured_width(frame):
    """A glyph's width as the game measures it: its last column with a pixel other than 0, plus 1."""
    columns = [x for (x, _), c in pixels(frame).items() if c != 0]
    return max(columns) + 1 if columns else 0


def label_ink(latin, digits, number):
    """The columns the keyboard's row label "F" + number covers, written at x 612 as the list does:
    the letter 2 pixels left of the pen, advancing by its width - 4, then the digits 8 apart."""
    letter = latin[ord("F") - ord("A")]
    columns = {x + 610 for x, _ in pixels(letter)}
    pen = 612 + measured_width(letter) - 4
    for digit in str(number):
        columns |= {x + pen for x, _ in pixels(digits[int(digit)])}
        pen += 8
    return min(columns), max(columns)


def ink_bands(drawn):
    """The runs of rows that hold ink, as (first, last) pairs: the lines of a text."""
    rows = sorted({y for _, y in drawn})
    bands = []
    for y in rows:
        if bands and y == bands[-1][1] + 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return bands


for archive, folder in GAMES:
    base = frames(archive, folder + "mati.k12")
    if len(base) < 246:
        check(False, "%s: the base sheet has %d frames" % (archive, len(base)))
        continue

    # The hand pointer (frame 45) is drawn 16 pixels left of and 20 above the spot it points at: its
    # lowest ink, the fingertip, is the one pixel (16, 20).
    hand = pixels(base[45])
    lowest = max(y for _, y in hand)
    tip = sorted(x for x, y in hand if y == lowest)
    check((tip, lowest) == ([16], 20),
          "%s: the hand's lowest ink is %r in row %d, not (16, 20)" % (archive, tip, lowest))

    # The row labels F1 to F12 from x 612 stand clear of the row buttons (frame 43 at x 98) and
    # inside the list's background (frames 5 and 10) and border (frames 1 and 3), two blank columns
    # at least between a label and the background's edge line or the border.
    latin = frames(archive, folder + "mati_falf.k12")
    digits = frames(archive, folder + "mati_fnum.k12")
    spans = [label_ink(latin, digits, n) for n in range(1, 13)]
    left, right = min(s[0] for s in spans), max(s[1] for s in spans)
    row_end = 98 + base[43][0] - 1
    check(row_end < left, "%s: the row buttons reach x %d, over the labels from x %d" % (archive, row_end, left))
    for n in (5, 10):
        edge = max(x for (x, y) in pixels(base[n]) if y == 150)
        check(right + 2 < edge,
              "%s: the labels reach x %d, the list background %d ends at x %d" % (archive, right, n, edge))
    for n in (1, 3):
        border = min(x for (x, y) in pixels(base[n]) if y == 150 and x > 400)
        check(right + 2 < border, "%s: the labels reach x %d, the border %d begins at x %d" % (archive, right, n, border))

    # The bands that light a row, checkered over x 100 to 621: the ranking's player place (rows y - 2
    # to y + 16, y = 92 + 23 p) and a team member (rows y + 2 to y + 20, y = 87 + 23 r). Each lies
    # inside its own row of the list background (frames 5 and 10), which is one colour under all of
    # it, and no row line (frame 6) crosses it.
    lines = pixels(base[6])
    backgrounds = {n: pixels(base[n]) for n in (5, 10)}
    for row in range(12):
        for kind, top in (("ranking place", 90 + 23 * row), ("team member", 89 + 23 * row)):
            band = [(x, y) for y in range(top, top + 19) for x in range(100, 622)]
            for n, drawn in backgrounds.items():
                under = {drawn.get(p) for p in band}
                check(under == {drawn.get((300, 98 + 23 * row))},
                      "%s: the %s band of row %d lies on colours %r of the list background %d"
                      % (archive, kind, row + 1, sorted(under, key=str), n))
            crossed = [p for p in band if p in lines]
            check(not crossed, "%s: a row line runs through the %s band of row %d at %r"
                  % (archive, kind, row + 1, crossed[:3]))

    # The player's own ranking row is a disabled row button: the first strip of frame 43, 23 rows
    # high, at (98, 87 + 23 p). None of it lies across that row's band (strip rows 3 to 21, columns
    # 2 to 523).
    crossing = [(x, y) for (x, y) in pixels(base[43]) if 2 <= x <= 523 and 3 <= y <= 21]
    check(not crossing, "%s: the disabled row button crosses the ranking band at %r" % (archive, crossing[:3]))

    # The records page (frame 230): the game writes the four counters from (246 + 103 r, 142), each
    # at most two digits; a counter's label stands between the one before and its own place.
    page = pixels(base[230])
    field = page.get((610, 150))
    ink = {p for p, c in page.items() if 140 <= p[1] < 160 and c != field}
    for r in range(4):
        x = 246 + 103 * r
        start = x - 103 + 16 if r else 172
        check(any(start < px < x - 1 for px, _ in ink),
              "%s: no label before the records page's counter %d" % (archive, r + 1))
        marked = sorted(p for p in ink if x - 1 <= p[0] < x + 16)
        check(not marked,
              "%s: the records page draws at %r, where counter %d is written" % (archive, marked[:3], r + 1))

    # The dungeon's controls, message 3 of DG_mboxT over the message window (DG_mbox frame 0, the
    # same size, its frame 8 pixels wide): a title and at least four lines, each whole inside the
    # window's frame.
    window = frames(archive, folder + "DG_mbox.k12")
    messages = frames(archive, folder + "DG_mboxT.k12")
    if len(messages) < 4 or not window:
        check(False, "%s: the dungeon's message sheet has %d frames" % (archive, len(messages)))
        continue
    drawn = pixels(messages[3])
    xs = [x for x, _ in drawn]
    width = window[0][0]
    check(min(xs) > 8 and max(xs) < width - 9, "%s: the controls reach columns %d to %d of the %d-pixel window"
          % (archive, min(xs), max(xs), width))
    lines = ink_bands(drawn)
    check(len(lines) >= 5, "%s: the controls message has %d lines" % (archive, len(lines)))
    check(lines and lines[0][0] > 8 and lines[-1][1] < messages[3][1] - 1,
          "%s: the controls message spans rows %r" % (archive, lines[:1] + lines[-1:]))

finish("kit fit")
