"""Game I's ending drawn by ktool1 with the stand-in pictures: the title that rises ahead of the staff
roll, the roll mid-way inside its window, and the last picture with the play time."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import TOOLS, check, finish, ktool  # noqa: E402
from png_pixels import distinct_colours, pixels  # noqa: E402

BIN = os.environ["KESTREL_BIN"]
KTOOL1 = os.path.join(TOOLS, "ktool1")


def ending(*args):
    return subprocess.run([KTOOL1, "ending", "--data", BIN, *args], capture_output=True)


def rows_of(path):
    _, _, rows = pixels(path)
    return rows


with tempfile.TemporaryDirectory() as folder:
    def shot(name, *args):
        path = os.path.join(folder, name + ".png")
        run = ending(*args, "--out", path)
        check(run.returncode == 0, "%s failed: %r" % (name, run.stderr))
        return rows_of(path) if run.returncode == 0 else [b"\0" * 2560] * 480

    # Past its end only the night sea is left; at the start the rising title fills the window, the
    # frame's bands plain around it.
    after = shot("after", "--roll", "-1500")
    start = shot("start", "--roll", "480")
    check(start[150:280] != after[150:280], "the rising title does not show in the window")
    check(distinct_colours(start, 0, 3) == 1 and distinct_colours(start, 470, 480) == 1, "the bands are not plain at the start")

    # Mid-roll: the staff lines inside the window, the bands still plain, and the picture has moved.
    mid = shot("mid", "--roll", "-300")
    check(distinct_colours(mid, 21, 452) > 8, "the roll's window shows no lines mid-way")
    check(distinct_colours(mid, 0, 3) == 1 and distinct_colours(mid, 470, 480) == 1, "the bands are not plain mid-way")
    check(mid[21:452] != start[21:452] and mid[21:452] != after[21:452], "the roll does not show mid-way")
    check(mid[:19] == start[:19] and mid[454:] == start[454:], "the frame moved with the roll")

    # The last picture: the play time is written in the box at its foot, and only there.
    one = shot("one_hour", "--play-time", "3725")
    two = shot("two_hours", "--play-time", "7325")
    changed = [y for y in range(480) if one[y] != two[y]]
    check(changed and min(changed) >= 402 and max(changed) < 442, "the play time is not written in the box: rows %r" % changed[:3])
    check(distinct_colours(one, 100, 340) > 4, "the last picture does not show")

    bad = ending("--play-time", "-1", "--out", os.path.join(folder, "bad.png"))
    check(bad.returncode == 2, "a negative play time is a usage error")
    game_two = ktool("ending", "--data", BIN, "--play-time", "5", "--out", os.path.join(folder, "bad.png"))
    check(game_two.returncode == 2, "game II's ktool takes no play time")

finish("game I's ending frames")
