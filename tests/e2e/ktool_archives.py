import os
import random
import resource
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import check, finish, ktool  # noqa: E402
from qz7_format import write_archive  # noqa: E402



def write_chain_archive(path, folder_name, depth):
    """Data3 with a chain of depth folders of one name and the file deep.txt at its bottom. The
    directory goes into the stream as literals only, which every unpacker reads."""
    record = struct.pack("<BxxxII", len(folder_name), 0, 0) + folder_name
    file_record_size = 16 + len(b"deep.txt")
    directory = bytearray(struct.pack("<BxxxII", 5, 0, depth * len(record) + file_record_size) + b"Data3")
    for level in range(depth):
        bottom = level + 1 == depth
        below = (depth - 1 - level) * len(record) + (0 if bottom else file_record_size)
        directory += struct.pack("<BxxxII", len(folder_name), file_record_size if bottom else 0, below) + folder_name
    directory += struct.pack("<BBxxIII", 8, 0, 4, 0, 16 + len(directory) + file_record_size) + b"deep.txt"
    stream = bytearray()
    for i in range(0, len(directory), 8):
        chunk = directory[i:i + 8]
        stream += bytes([(1 << len(chunk)) - 1]) + chunk
    with open(path, "wb") as f:
        f.write(b"QZ-7" + struct.pack("<III", len(stream), len(directory), 0))
        f.write(bytes(~b & 0xFF for b in stream))
        f.write(b"deep")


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

    # Folders nested 20000 deep, and 6000 deep with names of 255 bytes: ls and cat walk them without
    # a stack frame or a copy of the path per level (the second path is too long for a command line).
    for folder_name, depth in ((b"d", 20000), (b"n" * 255, 6000)):
        deep = os.path.join(folder, "deep.qz7")
        write_chain_archive(deep, folder_name, depth)
        name = "\\".join(["Data3"] + [folder_name.decode()] * depth + ["deep.txt"])
        got = ktool("ls", deep)
        check(got.returncode == 0 and got.stdout.decode() == name + " 4 stored\n",
              "ls of %d nested folders: %d %r" % (depth, got.returncode, got.stderr[-300:]))
        if len(name) < 100000:
            got = ktool("cat", deep, name.upper())
            check(got.returncode == 0 and got.stdout == b"deep", "cat %d folders down: %d %r"
                  % (depth, got.returncode, got.stderr[-300:]))
    check(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss < 1024 * 1024, "a listing took over 1 GiB")

    got = ktool("ls", os.path.join(folder, "missing.qz7"))
    check(got.returncode == 1, "missing archive: status %d" % got.returncode)
    got = ktool("frobnicate")
    check(got.returncode == 2, "unknown command: status %d" % got.returncode)

finish("ktool archives")
