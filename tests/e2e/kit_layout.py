"""The data kit's pictures against the places the screens draw them at: a picture that the screen
draws beside text or another picture leaves that text or picture free, a heading stands over each
column of its list, a figure drawn over a panel stays inside it, and the phase-3 map shows its
places."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit_pictures import GAMES, frames, pixels  # noqa: E402
from ktool_harness import check, finish  # noqa: E402


def ink_box(frame):
    """The smallest (left, top, right, bottom) holding every drawn pixel, inclusive."""
    drawn = pixels(frame)
    xs, ys = [x for x, _ in drawn], [y for _, y in drawn]
    return min(xs), min(ys), max(xs), max(ys)


def ink_in(frame, at, rect):
    """Drawn pixels of the frame, drawn with its corner at `at`, inside the screen rect (x, y, w, h)."""
    (ax, ay), (rx, ry, rw, rh) = at, rect
    return [(x, y) for (x, y) in pixels(frame) if rx <= ax + x < rx + rw and ry <= ay + y < ry + rh]


for archive, folder in GAMES:
    dungeon = frames(archive, folder + "DG.k12")
    if len(dungeon) < 85:
        check(False, "%s: the dungeon sheet has %d frames" % (archive, len(dungeon)))
        continue
    # The first visit's pointers (frame 84 at the top left) leave the area panel and the team's FORCE
    # below it free: the panel (2, 351, 112 x 18) and the rows down to the member places at 382.
    hit = ink_in(dungeon[84], (0, 0), (0, 349, 118, 33))
    check(not hit, "%s: the first-visit help draws over the area panel at %r" % (archive, hit[:3]))
    # A member's card (frames 14..17) under the state word, written from (18, 30) of the card over its
    # HP gauge: the card is plain there, each row one colour between its side edges.
    for n in range(14, 18):
        drawn = pixels(dungeon[n])
        marked = [y for y in range(27, dungeon[n][1]) if len({drawn.get((x, y)) for x in range(16, dungeon[n][0] - 1)}) > 1]
        check(not marked, "%s: card %d has marks in rows %r under the state word" % (archive, n, marked))
    # The treasure notice: the drop badge (63) is drawn 4 pixels after the unit's name and the weapon's
    # name 32 pixels after the badge's place, its first ink one pixel before that; the get badge (66,
    # 67) is drawn on the last column of the weapon's name and must leave it and a gap free.
    left, _, right, _ = ink_box(dungeon[63])
    check(right <= 28, "%s: the drop badge reaches column %d, into the weapon's name" % (archive, right))
    for n in (66, 67):
        left, _, _, _ = ink_box(dungeon[n])
        check(left >= 2, "%s: the get badge %d starts at column %d, over the weapon's name" % (archive, n, left))

# Both games' save-slot screens: slot k's row (the button) spans x 104 to 535 and y 95 + 80 k to
# 166 + 80 k; the hero picture is drawn at (464, 63 + 80 k), the new-game label at (384, 78 + 80 k),
# within the row right of the turn field, which ends at x 461.
for archive, folder in GAMES:
    slots = frames(archive, folder + "sel_file.k12")
    if len(slots) < 5:
        check(False, "%s: the save-slot sheet has %d frames" % (archive, len(slots)))
        continue
    for n, (x, y) in ((2, (464, 63)), (3, (464, 63)), (4, (384, 78))):
        left, top, right, bottom = ink_box(slots[n])
        check(y + top >= 95 and y + bottom <= 166, "%s: sel_file frame %d spans rows %d..%d, outside its slot's row"
              " 95..166" % (archive, n, y + top, y + bottom))
        check(x + left > 461 and x + right <= 535, "%s: sel_file frame %d spans x %d..%d, outside 462..535"
              % (archive, n, x + left, x + right))

# The start-floor list's title (frame 79 of the base sheet, drawn at (100, 61)) has a heading over
# each column its rows write: the floor (x 138), the treasure (from 198), the visits (354) and the
# clears (460).
for archive, folder in GAMES:
    base = frames(archive, folder + "mati.k12")
    if len(base) < 80:
        check(False, "%s: the base sheet has %d frames" % (archive, len(base)))
        continue
    for column in (138, 226, 354, 460):
        heading = ink_in(base[79], (100, 61), (column - 8, 61, 16, 24))
        check(heading, "%s: no heading over the floor list's column at x %d" % (archive, column))

# The hero choice's spinning figure (frames 16 to 23 of the select sheet, drawn at (286, 108)) stands
# inside the panel (frame 3, drawn at (0, 0)), clear of its edges.
for archive, folder in GAMES:
    select = frames(archive, folder + "select.k12")
    if len(select) < 24:
        check(False, "%s: the select sheet has %d frames" % (archive, len(select)))
        continue
    left, top, right, bottom = ink_box(select[3])
    for n in range(16, 24):
        fl, ft, fr, fb = ink_box(select[n])
        check(286 + fl > left + 2 and 108 + ft > top + 2 and 286 + fr < right - 2 and 108 + fb < bottom - 2,
              "%s: the hero choice's figure %d spans (%d, %d)..(%d, %d), over the panel's edge at (%d, %d)..(%d, %d)"
              % (archive, n, 286 + fl, 108 + ft, 286 + fr, 108 + fb, left, top, right, bottom))

# The phase-3 map (frame 106 of the base sheet, drawn at (0, 0)) is country with woods in both games,
# not bare bands: trees, of the leaf ramp (colours 224 to 239), cover a thirtieth of the map's area
# (97, 82) to (627, 370). Game II draws its cave (frame 110) over it, with the cave's dark mouth in
# the place where the game takes a click for the cave (516, 120, 72 x 38).
for archive, folder in GAMES:
    base = frames(archive, folder + "mati.k12")
    if len(base) < 111:
        check(False, "%s: the base sheet has %d frames" % (archive, len(base)))
        continue
    country = pixels(base[106])
    trees = sum(1 for (x, y), c in country.items() if 97 <= x < 627 and 82 <= y < 370 and 224 <= c < 240)
    check(trees * 30 >= 530 * 288, "%s: the phase-3 map has %d pixels of trees" % (archive, trees))
    if folder == "Data3\\":
        drawn = {**country, **pixels(base[110])}
        place = [(x, y) for x in range(516, 588) for y in range(120, 158)]
        dark = [p for p in place if drawn.get(p) == 16]
        check(len(dark) * 5 >= len(place),
              "%s: the cave's place shows %d dark pixels of a mouth" % (archive, len(dark)))

finish("kit layout")
