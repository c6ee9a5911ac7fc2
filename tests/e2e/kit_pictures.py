"""The data kit's pictures as the kit checks read them: each game's archive and folder, a picture's
frames out of an archive, and a frame's drawn pixels."""
import functools
import os

from ktool_harness import check, ktool
from qz7_format import read_k12

BIN = os.environ["KESTREL_BIN"]
GAMES = (("data3.qz7", "Data3\\"), ("data.qz7", "Data\\"))


@functools.lru_cache(maxsize=None)
def frames(archive, path):
    got = ktool("cat", os.path.join(BIN, archive), path)
    check(got.returncode == 0, "cat %s from %s failed" % (path, archive))
    return read_k12(got.stdout) if got.returncode == 0 else []


def pixels(frame, at=(0, 0)):
    """{(x, y): colour} of the frame's drawn pixels, drawn with its corner at `at`."""
    _, _, _, top, _, rows = frame
    return {(at[0] + x, at[1] + top + y): c for y, row in enumerate(rows) for x, c in row.items()}
