import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import check, finish, ktool  # noqa: E402
from qz7_format import write_archive  # noqa: E402

rng = random.Random(5)
noise = bytes(rng.randrange(256) for _ in range(9000))
text = b"".join(b"line %d of a long and repetitive text\n" % (i % 40) for i in range(500))
files = [
    ([b"ver.txt"], b"4 0", False),
    ([b"SE00.WAV"], b"RIFF" + noise[:100], True),
    ([b"noise.bin"], noise, True),
    ([b"text.txt"], text, True),
    ([b"empty.dat"], b"", False),
    (["ソフト.txt".encode("cp932")], "ソ is a name whose second byte is a backslash".encode("cp932"), True),
    ([b"Sub", b"deep.bin"], noise[:3000], False),
    ([b"Sub", b"Inner", b"x.k12"], b"x" * 300, True),
    ([b"Sub", b"Later", b"y.txt"], b"y", False),
    (["表示".encode("cp932"), b"z.txt"], b"zz", True),
]

with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "test.qz7")
    write_archive(path, b"Data3", files)

    listing = ktool("ls", path)
    check(listing.returncode == 0, "ls failed: %r" % listing.stderr)
    expected = []
    for parts, data, packed in files:
        name = "\\".join(["Data3"] + [p.decode("cp932") for p in parts])
        expected.append("%s %d %s" % (name, len(data), "packed" if packed else "stored"))
    lines = listing.stdout.decode("utf-8").splitlines()
    check(sorted(lines) == sorted(expected), "ls printed:\n%s\nexpected:\n%s" % ("\n".join(lines), "\n".join(expected)))

    for parts, data, _ in files:
        name = "\\".join(["Data3"] + [p.decode("cp932") for p in parts])
        for spelling in (name, name.upper(), name.lower()):
            got = ktool("cat", path, spelling)
            check(got.returncode == 0 and got.stdout == data, "cat %s gave %d (%r)" % (spelling, got.returncode, got.stderr))

    for missing in ["Data3\\ver.tx", "Data3\\ver.txtx", "Sub\\deep.bin", "Data3\\deep.bin", "Data3\\Sub"]:
        got = ktool("cat", path, missing)
        check(got.returncode == 1 and b"not found" in got.stderr, "cat %s: %d %r" % (missing, got.returncode, got.stderr))

    # Damaged copies: cut, and with bytes flipped in the directory and the data. Every run ends
    # with status 0 or 1 and never by a signal.
    original = open(path, "rb").read()
    damaged = [original[:n] for n in (0, 3, 10, 16, 20, 60, len(original) - 1)]
    for k in range(40):
        b = bytearray(original)
        for _ in range(1 + k % 4):
            b[rng.randrange(len(b))] ^= 1 << rng.randrange(8)
        damaged.append(bytes(b))
    for n, data in enumerate(damaged):
        with open(path, "wb") as f:
            f.write(data)
        for args in (("ls", path), ("cat", path, "Data3\\noise.bin"), ("cat", path, "Data3\\Sub\\Inner\\x.k12")):
            got = ktool(*args)
            check(got.returncode in (0, 1), "damaged copy %d, %s: status %d" % (n, args[0], got.returncode))
            if got.returncode == 1:
                check(got.stderr.strip() != b"", "damaged copy %d, %s: no message" % (n, args[0]))

    # Cut archives in particular are refused with a message.
    with open(path, "wb") as f:
        f.write(original[:60])
    got = ktool("cat", path, "Data3\\ver.txt")
    check(got.returncode == 1 and b"ktool:" in got.stderr, "cut archive: %d %r" % (got.returncode, got.stderr))

    got = ktool("ls", os.path.join(folder, "missing.qz7"))
    check(got.returncode == 1, "missing archive: status %d" % got.returncode)
    got = ktool("frobnicate")
    check(got.returncode == 2, "unknown command: status %d" % got.returncode)

finish("ktool archives")
