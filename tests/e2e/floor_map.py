"""Reading ktool floor's output: the printed seed, size and key points, and the map's cells."""

import struct


def parse(stdout):
    info = {}
    for line in stdout.decode().splitlines():
        words = line.split()
        if words[0] == "key":
            info["key%s" % words[1]] = (int(words[2]), int(words[3]))
        else:
            info[words[0]] = tuple(int(w) for w in words[1:])
    return info


def cell(data, x, y):
    # height (signed), terrain, object, occupant, darkness, flags, treasure, overlay
    return struct.unpack_from("<bBBBBBBB", data, (y * 128 + x) * 8)
