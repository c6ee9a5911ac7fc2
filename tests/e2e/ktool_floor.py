import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from floor_map import cell, parse  # noqa: E402
from ktool_harness import check, finish, ktool as run_ktool  # noqa: E402


def ktool(*args):
    return run_ktool("floor", *args)


with tempfile.TemporaryDirectory() as folder:
    def out(name):
        return os.path.join(folder, name)

    first = ktool("--dungeon", "0", "--floor", "0", "--out", out("a.map"), "--png", out("a.png"))
    check(first.returncode == 0, "floor 0/0 failed: %r" % first.stderr)
    again = ktool("--floor", "0", "--dungeon", "0", "--out", out("b.map"))
    info = parse(first.stdout)
    check(info.get("seed") == (7329,), "the table's seed: %r" % first.stdout)
    check(info.get("size") == (64, 64), "the carved size: %r" % first.stdout)
    check(first.stdout == again.stdout, "a second run printed something else")
    a = open(out("a.map"), "rb").read()
    check(len(a) == 131072, "the map holds %d bytes" % len(a))
    check(a == open(out("b.map"), "rb").read(), "a second run wrote another map")
    for k in range(4):
        x, y = info["key%d" % k]
        check(cell(a, x, y)[1] != 0, "key point %d lies on no floor" % k)
        check(cell(a, x, y)[5] & 2 == 0, "key point %d lies on a pillar" % k)
    for i in range(128):
        for x, y in ((i, 0), (0, i), (65, i), (i, 65), (127, i)):
            check(cell(a, x, y)[1] == 0, "cell %d,%d outside the carved area has floor" % (x, y))
    gate = [cell(a, info["key1"][0] + dx, info["key1"][1] + dy)[1] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
    check(gate == list(range(61, 70)), "the gate block: %r" % gate)
    png = open(out("a.png"), "rb").read()
    check(png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (512, 512), "the picture")

    wide = ktool("--dungeon", "3", "--floor", "15", "--seed", "5", "--out", out("c.map"))
    check(wide.returncode == 0 and parse(wide.stdout).get("seed") == (5,), "cave floor 15: %r" % wide.stderr)
    check(parse(wide.stdout).get("size") == (126, 126), "a 128-wide floor is carved 126 wide")

    arena = ktool("--arena", "3", "--seed", "9", "--out", out("d.map"))
    check(arena.returncode == 0 and parse(arena.stdout).get("size") == (33, 33), "arena 3: %r" % arena.stdout)
    d = open(out("d.map"), "rb").read()
    check(all(not 51 <= d[i * 8 + 1] <= 69 for i in range(16384)), "an arena has no gate blocks")

    # A fresh seed is printed, and that seed makes the same map again.
    fresh = ktool("--dungeon", "3", "--floor", "4", "--out", out("e.map"))
    seed = parse(fresh.stdout).get("seed", (0,))[0]
    check(fresh.returncode == 0 and seed != 0, "a fresh seed: %r" % fresh.stdout)
    replay = ktool("--dungeon", "3", "--floor", "4", "--seed", str(seed), "--out", out("f.map"))
    check(replay.stdout == fresh.stdout, "the printed seed does not make the same floor")
    check(open(out("e.map"), "rb").read() == open(out("f.map"), "rb").read(), "the printed seed, another map")

    for args, status in (
        (["--dungeon", "4", "--floor", "0", "--out", out("x")], 2),
        (["--dungeon", "0", "--floor", "24", "--out", out("x")], 2),
        (["--dungeon", "0", "--floor", "1"], 2),
        (["--arena", "11", "--out", out("x")], 2),
        (["--dungeon", "0", "--floor", "1", "--out", out("x"), "--seed"], 2),
        (["--dungeon", "0", "--floor", "1", "--out", out("x"), "--colour", "red"], 2),
        (["--dungeon", "0", "--floor", "1", "--out", os.path.join(folder, "none", "x")], 1),
    ):
        result = ktool(*args)
        check(result.returncode == status, "%r ended with %d" % (args, result.returncode))

finish("ktool floor")
