"""ktool sim: its lines, the same records for the same arguments, and a short soak with the checks
over every cave floor (the long soak runs the same command with more ticks)."""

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
