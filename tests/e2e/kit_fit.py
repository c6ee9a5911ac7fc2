"""The data kit's pictures and texts against the room the screens give them, in both games' data: the
hand pointer's tip."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit_frames import GAMES, frames, pixels  # noqa: E402
from ktool_harness import check, finish  # noqa: E402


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

finish("kit fit")
