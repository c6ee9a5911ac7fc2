"""Save files for the trade tests: a mercenary added to a company that ktool made, and what a save
holds afterwards (hired mercenaries, armoury), through the independent reader of save_format."""

import os
import struct
import subprocess

import save_format as sf


def new_company(ktool, folder, name):
    subprocess.run([ktool, "save", "new", folder, "--hero", "0", "--name", name, "--slot", "1"], check=True,
                   stdout=subprocess.DEVNULL)


def read_slot(folder):
    with open(os.path.join(folder, "k_save1.dat"), "rb") as f:
        return bytearray(sf.read_save(f.read()))


def write_slot(folder, raw):
    with open(os.path.join(folder, "k_save1.dat"), "wb") as f:
        f.write(sf.write_save(bytes(raw), 7))


def add_mercenary(folder, name, unique_id, id_shift=1000):
    """Hires a copy of the hero under another name into unit place 2 (a valid warrior), and gives
    the armoury's weapons other unique ids, so that two companies made alike hold no equal weapons."""
    raw = read_slot(folder)
    for place in range(48):
        at = sf.ARMOURY + place * sf.WEAPON_SIZE
        if raw[at]:
            struct.pack_into("<I", raw, at + 48, (struct.unpack_from("<I", raw, at + 48)[0] + id_shift) % 32768)
    hero = sf.UNITS + 1 * sf.UNIT_SIZE
    base = sf.UNITS + 2 * sf.UNIT_SIZE
    raw[base:base + sf.UNIT_SIZE] = raw[hero:hero + sf.UNIT_SIZE]
    raw[base + 2] = 0xFF  # in no team
    raw[base + 28] = 1  # warrior
    raw[base + 30] = 3  # portrait, and the sprite set that goes with it
    raw[base + 31] = 4
    encoded = name.encode("cp932")
    raw[base + 33:base + 52] = encoded + b"\0" * (19 - len(encoded))
    struct.pack_into("<I", raw, base + 172, unique_id)
    raw[base + 84:base + 140] = b"\0" * 56  # no weapon
    write_slot(folder, raw)


def contents(folder):
    """(hired mercenary names, armoury weapon names, trade count) of slot 1."""
    raw = read_slot(folder)
    names = [sf.unit(raw, i)["name"] for i in range(2, 38)]
    trades = struct.unpack_from("<I", raw, sf.PROGRESS + 592)[0]
    return [n for n in names if n], sf.armoury(raw), trades
