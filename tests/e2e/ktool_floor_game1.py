import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from floor_map import cell, parse  # noqa: E402
from ktool_harness import check, finish, ktool as run_ktool  # noqa: E402


def ktool(*args):
    return run_ktool("floor", *args)


def block(data, centre):
    x, y = centre
    return [cell(data, x + dx, y + dy)[1] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]


with tempfile.TemporaryDirectory() as folder:
    def out(name):
        return os.path.join(folder, name)

    # The same seed makes the same floor on every run, whichever way the seed is given.
    runs = [ktool("--game", "1", "--dungeon", "0", "--floor", "3", "--seed", "4242", "--out", out("a%d.map" % i))
            for i in range(3)]
    check(all(r.returncode == 0 for r in runs), "dungeon 0 floor 3: %r" % [r.stderr for r in runs])
    check(parse(runs[0].stdout).get("seed") == (4242,), "the seed given: %r" % runs[0].stdout)
    check(runs[0].stdout == runs[1].stdout == runs[2].stdout, "the runs printed different key points")
    maps = [open(out("a%d.map" % i), "rb").read() for i in range(3)]
    check(len(maps[0]) == 131072 and maps[0] == maps[1] == maps[2], "the runs wrote different maps")
    table = [ktool("--dungeon", "0", "--floor", "3", "--out", out("t%d.map" % i), "--game", "1") for i in range(2)]
    check(table[0].returncode == 0 and table[0].stdout == table[1].stdout, "the table's seed: %r" % table[0].stderr)
    check(open(out("t0.map"), "rb").read() == open(out("t1.map"), "rb").read(), "the table's seed, two maps")

    # Game I's unfought boss floor: a block at the start and one at the gate; game II's has only the
    # gate's.
    one = ktool("--game", "1", "--dungeon", "0", "--floor", "14", "--out", out("b1.map"))
    two = ktool("--game", "2", "--dungeon", "0", "--floor", "14", "--out", out("b2.map"))
    check(one.returncode == 0 and two.returncode == 0, "boss floor: %r %r" % (one.stderr, two.stderr))
    info = parse(one.stdout)
    b1 = open(out("b1.map"), "rb").read()
    b2 = open(out("b2.map"), "rb").read()
    check(block(b1, info["key0"]) == list(range(61, 70)), "game I start block: %r" % block(b1, info["key0"]))
    check(block(b1, info["key1"]) == list(range(51, 60)), "game I gate block: %r" % block(b1, info["key1"]))
    check(block(b2, parse(two.stdout)["key1"]) == list(range(61, 70)), "game II gate block")
    check(not 51 <= block(b2, parse(two.stdout)["key0"])[4] <= 69, "game II has no start block")

    for args in (["--game", "3"], ["--game"], ["--game", "one"]):
        result = ktool("--dungeon", "0", "--floor", "3", "--out", out("x"), *args)
        check(result.returncode == 2, "%r ended with %d" % (args, result.returncode))

    sim = run_ktool("sim", "--game", "1", "--dungeon", "0", "--floor", "14", "--ticks", "200", "--check")
    check(sim.returncode == 0, "game I's boss fight runs: %r" % sim.stderr)

finish("ktool floor --game 1")
