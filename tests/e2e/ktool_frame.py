import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import check, finish, ktool as run_ktool  # noqa: E402
from png_pixels import distinct_colours, pixels  # noqa: E402

BIN = os.environ["KESTREL_BIN"]


def ktool(*args):
    return run_ktool("frame", "--data", BIN, *args)


with tempfile.TemporaryDirectory() as folder:
    a, b = os.path.join(folder, "a.png"), os.path.join(folder, "b.png")
    first = ktool("--dungeon", "3", "--floor", "2", "--seed", "3", "--team", "6", "--ticks", "20", "--out", a)
    check(first.returncode == 0, "frame failed: %r" % first.stderr)
    again = ktool("--dungeon", "3", "--floor", "2", "--seed", "3", "--team", "6", "--ticks", "20", "--out", b)
    check(again.returncode == 0 and open(a, "rb").read() == open(b, "rb").read(), "a second run drew otherwise")
    width, height, rows = pixels(a)
    check((width, height) == (640, 480), "size %dx%d" % (width, height))
    check(distinct_colours(rows, 100, 300) > 8, "the view shows no floor")
    check(distinct_colours(rows, 386, 480) > 4, "the HUD shows no member slots")
    missing = ktool("--dungeon", "3", "--floor", "2", "--out", a, "--data")
    check(missing.returncode == 2, "an option without its value is a usage error")

    # A ranking battle's arena: the rival's army and the reserve squads on the arena tiles.
    arena = ktool("--arena", "10", "--idle", "5", "--seed", "4", "--team", "4", "--out", a)
    check(arena.returncode == 0, "arena frame failed: %r" % arena.stderr)
    again = ktool("--arena", "10", "--idle", "5", "--seed", "4", "--team", "4", "--out", b)
    check(again.returncode == 0 and open(a, "rb").read() == open(b, "rb").read(), "a second arena drew otherwise")
    _, _, rows = pixels(a)
    check(distinct_colours(rows, 100, 300) > 8, "the arena view shows no floor")
    bad = ktool("--arena", "11", "--out", a)
    check(bad.returncode == 2, "a rival beyond the eleventh is a usage error")

    # The ending's staff roll mid-way: lines of the roll inside its window, the frame's bands around it.
    roll = run_ktool("ending", "--data", BIN, "--roll", "-300", "--out", a)
    check(roll.returncode == 0, "ending frame failed: %r" % roll.stderr)
    _, _, rows = pixels(a)
    check(distinct_colours(rows, 21, 452) > 8, "the roll's window shows no lines")
    check(distinct_colours(rows, 0, 3) == 1 and distinct_colours(rows, 470, 480) == 1, "the bands above and below the roll are not plain")

finish("ktool frame and ending")
