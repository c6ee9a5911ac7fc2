"""A reader and writer of the save files written from their format description alone, to check the
game's save code against something that shares no code with it.

k_saveN.dat: a 32-byte header {magic "1Km\\0", u32 raw size 238520, u32 check of the raw image,
u32 check of the stored body, u32 stored length, u8 scramble seed, 11 reserved bytes}, then the
stored body: the raw image LZSS-packed (the archives' coder) and scrambled: a running value x starts
at the seed, each byte becomes byte ^ x and x that new byte. A check value is the sum of the bytes
times 0x9E3779B1, in 32 bits. The file is exactly 32 + stored length bytes.

k_index.dat: three entries of 28 bytes {char[17] hero name, u8 hero choice + 1, 2 reserved,
u32 turn, 4 reserved}.
"""

import struct

from qz7_format import lzss_pack, lzss_unpack

RAW_SIZE = 238520
MULTIPLIER = 0x9E3779B1

# Offsets in the raw image.
PROGRESS = 20
OPTIONS = 1660
UNITS = 1664
UNIT_SIZE = 180
TEAMS = 51704
ARMOURY = 52536
WEAPON_SIZE = 56
RECRUITS = 55224
SHOP = 55584
DUNGEON = 56256
RIVALS = 237112
TAIL = 238488


def check_value(data):
    return (sum(data) * MULTIPLIER) & 0xFFFFFFFF


def scramble(seed, data):
    out = bytearray(len(data))
    x = seed
    for i, b in enumerate(data):
        x = b ^ x
        out[i] = x
    return bytes(out)


def unscramble(seed, data):
    out = bytearray(len(data))
    previous = seed
    for i, b in enumerate(data):
        out[i] = b ^ previous
        previous = b
    return bytes(out)


class SaveError(Exception):
    pass


def read_save(data):
    """The raw image of a save file, or SaveError with the reason."""
    if len(data) < 32:
        raise SaveError("short header")
    magic, raw_size, raw_check, body_check, length, seed = struct.unpack_from("<4sIIIIB", data, 0)
    if magic != b"1Km\0":
        raise SaveError("magic")
    if raw_size != RAW_SIZE:
        raise SaveError("raw size")
    body = data[32:]
    if len(body) != length:
        raise SaveError("length")
    if check_value(body) != body_check:
        raise SaveError("body check")
    raw = lzss_unpack(unscramble(seed, body))
    if len(raw) != RAW_SIZE:
        raise SaveError("unpacked size %d" % len(raw))
    if check_value(raw) != raw_check:
        raise SaveError("raw check")
    return raw


def write_save(raw, seed):
    body = scramble(seed, lzss_pack(raw))
    header = struct.pack("<4sIIIIB11x", b"1Km\0", RAW_SIZE, check_value(raw), check_value(body), len(body), seed)
    return header + body


def text(field):
    return field.split(b"\0", 1)[0].decode("cp932")


def progress(raw):
    in_use, slot, place, turn, phase, gold = struct.unpack_from("<BBBxHBxxxxxxxxxi", raw, PROGRESS)
    return {"inUse": in_use, "slot": slot, "place": place, "turn": turn, "phase": phase, "gold": gold}


def unit(raw, index):
    base = UNITS + index * UNIT_SIZE
    return {
        "personality": raw[base + 29],
        "name": text(raw[base + 33:base + 52]),
        "hp": raw[base + 52],
        "force": struct.unpack_from("<H", raw, base + 54)[0],
        "level": raw[base + 67] + 1,
        "exp": raw[base + 68],
        "weapon": text(raw[base + 84:base + 84 + 21]),
    }


def armoury(raw):
    names = []
    for place in range(48):
        name = text(raw[ARMOURY + place * WEAPON_SIZE:ARMOURY + place * WEAPON_SIZE + 21])
        if not name:
            break
        names.append(name)
    return names


def read_index(data):
    entries = []
    for slot in range(3):
        name, choice, turn = struct.unpack_from("<17sB2xI4x", data, slot * 28)
        entries.append({"name": text(name), "choice": choice, "turn": turn})
    return entries


def index_entry(name, choice, turn):
    return struct.pack("<17sB2xI4x", name.encode("cp932"), choice, turn)
