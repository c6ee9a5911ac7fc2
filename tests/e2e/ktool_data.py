import filecmp
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import TOOLS, check, finish, ktool  # noqa: E402
from qz7_format import lzss_pack, lzss_unpack, read_k12  # noqa: E402

BIN = os.environ["KESTREL_BIN"]
ARCHIVES = ["data.qz7", "data2.qz7", "data3.qz7", "DATA4.QZ7"]


for name in ARCHIVES:
    check(os.path.exists(os.path.join(BIN, name)), "%s is missing beside the programs" % name)
    check(ktool("ls", os.path.join(BIN, name)).returncode == 0, "ls %s failed" % name)

data3 = os.path.join(BIN, "data3.qz7")
listed = {line.split(" ")[0] for line in ktool("ls", data3).stdout.decode().splitlines()}
for path in ["Data3\\ver.txt", "Data3\\mati_falf.k12", "Data3\\sel_file_fnum.k12", "Data3\\sel_file_fkana.k12",
             "Data3\\title_curs.k12"]:
    check(path in listed, "%s not listed in data3.qz7" % path)
for archive, path in (("data3.qz7", "Data3\\ver.txt"), ("data2.qz7", "Data2\\ver.txt")):
    got = ktool("cat", os.path.join(BIN, archive), path)
    check(got.returncode == 0 and got.stdout.split()[0] == b"4", "%s in %s: %r" % (path, archive, got.stdout))

# The start-up pictures: frame counts, one palette, every frame as large as frame 0, and glyph ink
# never colour 0.
expected_frames = {"mati_falf": 68, "sel_file_fnum": 48, "sel_file_fkana": 87, "DG_fkana": 174, "title_curs": 3}
with tempfile.TemporaryDirectory() as folder:
    for name, count in expected_frames.items():
        raw = ktool("cat", data3, "Data3\\%s.k12" % name).stdout
        file = os.path.join(folder, name + ".k12")
        with open(file, "wb") as f:
            f.write(raw)
        described = ktool("k12", file).stdout.decode().splitlines()
        check(described[:2] == ["frames %d" % count, "palettes 1"], "%s: %r" % (name, described[:2]))
        frames = read_k12(raw)
        check(len(frames) == count, "%s has %d frames" % (name, len(frames)))
        w0, h0 = frames[0][0], frames[0][1]
        for n, (w, h, palette, top, bottom, rows) in enumerate(frames):
            check((w, h) == (w0, h0) and palette == 0, "%s frame %d is %dx%d palette %d" % (name, n, w, h, palette))
            check(described[2 + n] == "frame %d width %d height %d palette %d top %d bottom %d" % (n, w, h, palette, top, bottom),
                  "%s frame %d described as %r" % (name, n, described[2 + n]))
            check(all(c != 0 for row in rows for c in row.values()), "%s frame %d uses colour 0" % (name, n))
        if name != "title_curs":
            inked = sum(1 for f in frames if any(f[5]))
            check(inked >= count - 1, "%s: only %d frames have ink" % (name, inked))

    # A frame as PNG: RGBA of the frame's size, transparent where nothing is drawn.
    png = os.path.join(folder, "cursor.png")
    got = ktool("png", os.path.join(folder, "title_curs.k12"), "0", png)
    check(got.returncode == 0, "png failed: %r" % got.stderr)
    data = open(png, "rb").read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG")
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    check((width, height, depth, kind) == (16, 16, 8, 6), "PNG header %r" % ((width, height, depth, kind),))
    idat = data.index(b"IDAT")
    (length,) = struct.unpack(">I", data[idat - 4:idat])
    pixels = zlib.decompress(data[idat + 4:idat + 4 + length])
    alphas = {pixels[y * (1 + 64) + 1 + 4 * x + 3] for y in range(16) for x in range(16)}
    check(alphas == {0, 255}, "PNG alpha values %r" % alphas)
    check(pixels[1 + 3] == 0, "the cursor's corner is not transparent")
    for bad in (["png", os.path.join(folder, "title_curs.k12"), "3", png], ["png", os.path.join(folder, "title_curs.k12"), "x", png],
                ["k12", os.path.join(folder, "missing.k12")]):
        got = ktool(*bad)
        check(got.returncode == 1 and got.stderr, "%r: %d" % (bad, got.returncode))
    cut = os.path.join(folder, "cut.k12")
    with open(cut, "wb") as f:
        f.write(open(os.path.join(folder, "sel_file_fkana.k12"), "rb").read()[:-5])
    got = ktool("k12", cut)
    check(got.returncode == 1 and b"not a well-formed picture" in got.stderr, "cut picture: %r" % got.stderr)

    # The kit writes the same bytes on every run.
    kit = subprocess.run([os.path.join(TOOLS, "kestrel_datakit"), folder], capture_output=True)
    check(kit.returncode == 0, "the kit failed: %r" % kit.stderr)
    for name in ARCHIVES:
        check(filecmp.cmp(os.path.join(folder, name), os.path.join(BIN, name), shallow=False), "%s differs between runs" % name)

# LZSS through ktool, against the independent coder.
sample = b"".join(b"%05d " % (i * 7 % 1000) for i in range(3000)) + bytes(range(256)) * 3
packed = ktool("lzss", "pack", stdin=sample)
check(packed.returncode == 0 and lzss_unpack(packed.stdout) == sample, "ktool lzss pack does not decode")
check(len(packed.stdout) <= len(sample) + len(sample) // 8 + 1, "packed larger than the bound")
unpacked = ktool("lzss", "unpack", str(len(sample)), stdin=lzss_pack(sample))
check(unpacked.returncode == 0 and unpacked.stdout == sample, "ktool lzss unpack of an independent stream")
for size in (len(sample) - 1, len(sample) + 1):
    got = ktool("lzss", "unpack", str(size), stdin=packed.stdout)
    check(got.returncode == 1 and got.stderr and not got.stdout, "unpack to %d: %d" % (size, got.returncode))
check(ktool("lzss", "unpack", "huge", stdin=b"").returncode == 1, "a size that is not a number")

finish("ktool data")
