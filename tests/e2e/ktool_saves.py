"""ktool's save commands against an independent reader and writer of the save files: a new game
reads back field by field and carries its own game's progress flags, its dump (text and JSON) agrees
with the reader, a file written by the independent writer loads, damaged files are refused, a FIFO or
an endless file in place of a save is refused at once, a save loads whatever its index says, and a
save whose write fails part-way leaves the previous save and the index as they were.
"""

import json
import os
import resource
import signal
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import KTOOL, check, finish, ktool  # noqa: E402
import save_format as sf  # noqa: E402


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def dump_lines(path):
    result = ktool("save", "dump", path)
    check(result.returncode == 0, "dump of %s failed: %r" % (path, result.stderr))
    return result.stdout.decode("utf-8").splitlines()


def dump_json(path):
    result = ktool("save", "dump", path, "--json")
    check(result.returncode == 0, "JSON dump of %s failed: %r" % (path, result.stderr))
    try:
        return json.loads(result.stdout.decode("utf-8"))
    except ValueError as e:
        check(False, "the JSON dump does not parse: %s" % e)
        return {}


def names(raw, start, size, name_size, count):
    return [sf.text(raw[start + i * size:start + i * size + name_size]) for i in range(count)]


def timed_ktool(*args):
    """ktool with a time limit: a reader that waits on a FIFO fails the check instead of hanging."""
    try:
        return subprocess.run([KTOOL, *args], capture_output=True, timeout=20)
    except subprocess.TimeoutExpired:
        return None


with tempfile.TemporaryDirectory() as folder:
    result = ktool("save", "new", folder, "--hero", "1", "--name", "ハヤテ", "--slot", "2")
    check(result.returncode == 0, "save new failed: %r" % result.stderr)
    save_path = os.path.join(folder, "k_save2.dat")
    index_path = os.path.join(folder, "k_index.dat")
    check(sorted(os.listdir(folder)) == ["k_index.dat", "k_save2.dat"], "files: %r" % os.listdir(folder))

    # The new game as the independent reader sees it.
    raw = sf.read_save(read(save_path))
    p = sf.progress(raw)
    check(p == {"inUse": 1, "slot": 1, "place": 11, "turn": 1, "phase": 1, "gold": 8000}, "progress %r" % p)
    hero = sf.unit(raw, 1)
    check(hero["name"] == "ハヤテ" and hero["personality"] == 1, "hero %r" % hero)
    check(hero["hp"] == 200 and hero["level"] == 1 and hero["exp"] == 99, "hero %r" % hero)
    check(sf.unit(raw, 2)["name"] == "", "a mercenary in a new game")
    check(len(sf.armoury(raw)) == 4, "armoury %r" % sf.armoury(raw))
    check(raw[sf.RECRUITS] != 0 and raw[sf.SHOP] != 0, "the shop was not restocked")
    check(raw[sf.RIVALS:] == bytes(len(raw) - sf.RIVALS), "rival statistics or the tail are not zero")
    check(raw[17:20] == b"\0\0\0", "player team or reserved bytes")
    index = sf.read_index(read(index_path))
    check(len(read(index_path)) == 84, "index size")
    check(index[1] == {"name": "ハヤテ", "choice": 2, "turn": 1}, "index entry %r" % index[1])
    check(index[0]["choice"] == 0 and index[2]["choice"] == 0, "other entries %r" % index)

    # ktool's dump agrees with the reader, as JSON and as text.
    d = dump_json(save_path)
    check(d.get("slot") == 2, "dump slot %r" % d.get("slot"))
    got = {k: d.get("progress", {}).get(k) for k in ("inUse", "place", "turn", "phase", "gold")}
    check(got == {"inUse": 1, "place": 11, "turn": 1, "phase": 1, "gold": 8000}, "dump progress %r" % got)
    units = d.get("units", [])
    check([u["index"] for u in units] == [1], "named units %r" % [u.get("index") for u in units])
    if units:
        u = units[0]
        got = {k: u[k] for k in ("name", "personality", "level", "exp", "hp", "force")}
        want = {k: hero[k] for k in got}
        check(got == want, "dump hero %r, reader %r" % (got, want))
        check(u["weapon"]["name"] == hero["weapon"] and u["team"] == 0, "dump hero weapon/team %r" % u)
    check([w["name"] for w in d.get("armoury", [])] == sf.armoury(raw), "dump armoury %r" % d.get("armoury"))
    recruits = [n for n in names(raw, sf.RECRUITS, 30, 13, 12) if n]
    check([r["name"] for r in d.get("recruits", [])] == recruits, "dump recruits %r" % d.get("recruits"))
    shop = [n for n in names(raw, sf.SHOP, sf.WEAPON_SIZE, 21, 12) if n]
    check([w["name"] for w in d.get("shop", [])] == shop, "dump shop %r" % d.get("shop"))
    teams = d.get("teams", [])
    check(len(teams) == 16 and teams[0]["members"][:2] == [1, 0], "dump teams %r" % teams[:1])
    check(len(d.get("rivals", [])) == 11 and "dungeonState" in d.get("dungeon", {}), "dump rivals or dungeon")
    lines = dump_lines(save_path)
    for line in ["slot: 2", "  turn: 1", "  phase: 1", "  gold: 8000", "  place: 11"]:
        check(line in lines, "dump has no line %r:\n%s" % (line, "\n".join(lines)))
    check(any(l.startswith("  - index: 1, name: ハヤテ, ") for l in lines), "text dump has no hero line")

    check(ktool("save", "check", save_path).returncode == 0, "check of a new save")

    # A file of the independent writer, with other gold, turn and seed, loads in the game's code.
    changed = bytearray(raw)
    struct.pack_into("<H", changed, sf.PROGRESS + 4, 5)
    struct.pack_into("<i", changed, sf.PROGRESS + 16, 4321)
    write(save_path, sf.write_save(bytes(changed), 0xC3))
    write(index_path, bytes(28) + sf.index_entry("ハヤテ", 2, 5) + bytes(28))
    result = ktool("save", "check", save_path)
    check(result.returncode == 0, "check of the independent writer's file: %r" % result.stderr)
    d = dump_json(save_path)
    check(d.get("progress", {}).get("gold") == 4321 and d["progress"]["turn"] == 5, "dump of the independent file %r"
          % d.get("progress"))
    good = read(save_path)
    good_index = read(index_path)

    # Damaged files: ktool check refuses them with the loader's reason.
    damaged = [
        ("last byte changed", good[:-1] + bytes([good[-1] ^ 1]), good_index, "stored body"),
        ("wrong magic", b"1KM" + good[3:], good_index, "magic"),
        ("one byte appended", good + b"\0", good_index, "stored length"),
        ("truncated", good[:-50], good_index, "stored length"),
        ("a 10-byte file", good[:10], good_index, "header"),
    ]
    for what, data, index_data, reason in damaged:
        write(save_path, data)
        write(index_path, index_data)
        result = ktool("save", "check", save_path)
        err = result.stderr.decode("utf-8", "replace")
        check(result.returncode == 1 and reason in err, "%s: status %d, %r" % (what, result.returncode, err))
    write(save_path, good)

    # The index has no say in a load: where it disagrees with the save, the save is the truth. The
    # check only reads: the index stays as it was.
    for what, index_data in [("index turn differs", bytes(28) + sf.index_entry("ハヤテ", 2, 6) + bytes(28)),
                             ("index entry empty", bytes(84)), ("index short", good_index[:83])]:
        write(index_path, index_data)
        result = ktool("save", "check", save_path)
        check(result.returncode == 0, "%s: status %d, %r" % (what, result.returncode, result.stderr))
        check(read(index_path) == index_data, "%s: the check changed the index" % what)
    write(index_path, good_index)

    other = os.path.join(folder, "copy.dat")
    write(other, good)
    check(ktool("save", "check", other).returncode == 1, "check of a file that is not a slot file")
    check(ktool("save", "dump", other).returncode == 0, "dump reads any file name")
    result = ktool("save", "new", folder, "--hero", "0", "--name", "ハヤテハヤテハ", "--slot", "1")
    check(result.returncode == 1, "a name longer than 12 bytes")

    # Names with quotes, backslashes and control bytes stay inside their JSON string and their line.
    odd = bytearray(raw)
    odd[sf.UNITS + 2 * sf.UNIT_SIZE + 33:sf.UNITS + 2 * sf.UNIT_SIZE + 52] = b'a"b\\c\x01\nd'.ljust(19, b"\0")
    write(other, sf.write_save(bytes(odd), 7))
    units = dump_json(other).get("units", [])
    check([u["name"] for u in units] == ["ハヤテ", 'a"b\\c\x01\nd'], "odd name in JSON %r" % units)
    check("  - index: 2, name: a\"b\\c??d, " in "\n".join(dump_lines(other)), "odd name in text")

    # A FIFO in place of the save or of the index is refused at once (nobody ever writes to it), and
    # so is a file far larger than any save, without reading it all.
    fifo_folder = os.path.join(folder, "fifo")
    os.mkdir(fifo_folder)
    os.mkfifo(os.path.join(fifo_folder, "k_save1.dat"))
    for args in (("save", "dump", os.path.join(fifo_folder, "k_save1.dat")),
                 ("save", "check", os.path.join(fifo_folder, "k_save1.dat"))):
        result = timed_ktool(*args)
        check(result is not None and result.returncode == 1, "%s of a FIFO: %r" % (args[1], result))
    write(os.path.join(fifo_folder, "k_save2.dat"), good)
    os.mkfifo(os.path.join(fifo_folder, "k_index.dat"))
    result = timed_ktool("save", "check", os.path.join(fifo_folder, "k_save2.dat"))
    check(result is not None and result.returncode == 0, "a save beside a FIFO index: %r" % result)
    huge = os.path.join(folder, "huge.dat")
    with open(huge, "wb") as f:
        f.truncate(4 << 30)
    result = timed_ktool("save", "dump", huge)
    check(result is not None and result.returncode == 1 and b"larger than 477104" in result.stderr,
          "dump of a 4 GiB file: %r" % result)
    check(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss < 1024 * 1024, "a dump took over 1 GiB")
    os.remove(huge)

    # The progress flags of a new company are those its own game gives: game II records its hero
    # as made, game I knows no such flag (so game II meets its save as a first arrival).
    for game, flags in [((), 0x01), (("--game", "1"), 0)]:
        made = os.path.join(folder, "flags%s" % "".join(game))
        result = ktool(*game, "save", "new", made, "--hero", "0", "--name", "ソラ", "--slot", "1")
        check(result.returncode == 0, "save new %r: %r" % (game, result.stderr))
        made_raw = sf.read_save(read(os.path.join(made, "k_save1.dat")))
        got = struct.unpack_from("<I", made_raw, sf.PROGRESS + 616)[0]
        check(got == flags, "save new %r: progress flags %#x, expected %#x" % (game, got, flags))

    # A second slot keeps the first one's entry.
    result = ktool("save", "new", folder, "--hero", "0", "--name", "ソラ", "--slot", "3")
    check(result.returncode == 0, "save new into slot 3: %r" % result.stderr)
    index = sf.read_index(read(index_path))
    check(index[1] == {"name": "ハヤテ", "choice": 2, "turn": 5}, "slot 2's entry after saving slot 3: %r" % index)
    check(index[2] == {"name": "ソラ", "choice": 1, "turn": 1}, "slot 3's entry %r" % index[2])
    good_index = read(index_path)

    # A write that fails part-way: files may grow to 8 KiB only, and a write past that fails.
    def limit_file_size():
        resource.setrlimit(resource.RLIMIT_FSIZE, (8192, 8192))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

    result = subprocess.run([KTOOL, "save", "new", folder, "--hero", "0", "--name", "アカネ", "--slot", "2"],
                            capture_output=True, preexec_fn=limit_file_size)
    check(len(good) > 8192, "the save is too small to fail part-way")
    check(result.returncode == 1, "a failed write answered %d" % result.returncode)
    check("SAVEに失敗しました。" in result.stderr.decode("utf-8", "replace"), "no message: %r" % result.stderr)
    check(read(save_path) == good, "the previous save changed")
    check(read(index_path) == good_index, "the index changed")
    check(not [n for n in os.listdir(folder) if n.endswith(".tmp")], "temporary files left: %r" % os.listdir(folder))
    check(ktool("save", "check", save_path).returncode == 0, "the previous save no longer loads")

finish("ktool saves")
