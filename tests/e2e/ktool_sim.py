"""ktool sim: its lines, the same records for the same arguments, the records known runs end with, and
a short soak with the checks over every cave floor (the long soak runs the same command with more
ticks)."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import check, finish, ktool  # noqa: E402

TICKS = int(os.environ.get("KESTREL_SIM_TICKS", "600"))


def sim(*args):
    return ktool("sim", *args)


def lines(result):
    return result.stdout.decode().splitlines()


first = sim("--dungeon", "3", "--floor", "5", "--seed", "9", "--ticks", "400", "--team", "12", "--check")
check(first.returncode == 0, "a checked run failed: %r" % first.stderr)
out = lines(first)
check(len(out) == 3, "three lines: %r" % out)
check(out[0] == "ticks 400", "the ticks line: %r" % out)
check(re.fullmatch(r"ticks_per_second [0-9]+", out[1]) is not None, "the speed line: %r" % out)
check(re.fullmatch(r"hash [0-9a-f]{16}", out[2]) is not None, "the hash line: %r" % out)

again = sim("--ticks", "400", "--team", "12", "--seed", "9", "--floor", "5", "--dungeon", "3")
check(again.returncode == 0 and lines(again)[2] == out[2], "the same arguments ended with other records")
other = sim("--dungeon", "3", "--floor", "5", "--seed", "10", "--ticks", "400", "--team", "12")
check(lines(other)[2] != out[2], "another seed ended with the same records")

# The records a few runs end with, game II's cave and game I's dungeons. Every draw of the battle is
# made where its rule stands, also when its result is not needed: a draw made only when it counts, or
# made in another order, ends a run with other records.
KNOWN_ENDS = (
    # game, dungeon, floor, seed, team, ticks, hash
    (2, 3, 2, 11, 1, 2000, "2d7f53ca7a3162cc"),
    (2, 3, 9, 12, 6, 2000, "9b6dea941340939b"),
    (2, 3, 11, 42, 12, 6000, "ad1832241438e003"),
    (2, 3, 16, 13, 12, 2000, "c624683166123e65"),
    (2, 3, 23, 14, 12, 2000, "58cd32d2208f1db6"),
    (1, 0, 3, 21, 12, 2000, "04c699c1b373d5c5"),
    (1, 1, 7, 22, 6, 2000, "3e31ff2be8d8fa07"),
    (1, 2, 12, 23, 1, 2000, "31ba0802f9d0df14"),
    (1, 2, 16, 24, 12, 2000, "95201c30971074b4"),
)
for game, dungeon, floor, seed, team, ticks, digest in KNOWN_ENDS:
    run = sim("--game", str(game), "--dungeon", str(dungeon), "--floor", str(floor), "--seed", str(seed),
              "--team", str(team), "--ticks", str(ticks))
    got = lines(run)[2] if run.returncode == 0 and len(lines(run)) == 3 else run.stderr.decode().strip()
    check(got == "hash " + digest, "game %d dungeon %d floor %d seed %d team %d: %s, not hash %s"
          % (game, dungeon, floor, seed, team, got, digest))

for args in (["--dungeon", "3", "--floor", "5"], ["--dungeon", "4", "--floor", "0", "--ticks", "1"],
             ["--dungeon", "3", "--floor", "0", "--ticks", "1", "--team", "13"],
             ["--dungeon", "3", "--floor", "0", "--ticks", "1", "--speed", "2"]):
    bad = sim(*args)
    check(bad.returncode == 2, "%r was not refused as a usage error" % args)

for floor in range(24):
    for seed, team in ((floor + 1, 12), (floor + 101, 3)):
        run = sim("--dungeon", "3", "--floor", str(floor), "--seed", str(seed), "--ticks", str(TICKS),
                  "--team", str(team), "--check")
        check(run.returncode == 0, "floor %d seed %d: %s" % (floor, seed, run.stderr.decode().strip()))

finish("ktool sim")
