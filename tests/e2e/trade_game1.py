"""Game I and game II trade on loopback, in script mode: kestrel1 waits with "/sv", kestrel2 connects
with "/ip"; game I gives a weapon with a magic effect and a power for nothing in return. Afterwards
the weapon lies in game II's armoury with every field as game I sent it and is gone from game I's,
each side counted one trade, game I's save keeps its own progress flags, and both saves check."""

import shutil
import struct
import sys

import save_format as sf
import trade_peer as tp
import trade_saves as ts

PF_HERO_CREATED = 0x01
PF_ALL_DUNGEONS_CLEARED = 0x10
FLAGS = sf.PROGRESS + 616
VAMPIRE = 15  # the effect whose power game II's lists leave out
POWER = 12

HOST_SCRIPT = """\
wait lines 107 1008 4
dialog 107 dblclick 1008 0
wait lines 107 1009 1
dialog 107 press 1012
wait text 107 1011 トレードを行いました
dialog 107 press 2
"""


def make_game_one_company(folder):
    """Slot 1 as game I leaves it: only game I's flag set, and weapon 01 a Vampire weapon with a
    power. Answers the weapon's 56 bytes."""
    raw = ts.read_slot(folder)
    struct.pack_into("<I", raw, FLAGS, PF_ALL_DUNGEONS_CLEARED)
    at = sf.ARMOURY
    raw[at + 24], raw[at + 25] = VAMPIRE, POWER
    ts.write_slot(folder, raw)
    return bytes(raw[at:at + sf.WEAPON_SIZE])


def weapons(folder):
    raw = ts.read_slot(folder)
    return [bytes(raw[sf.ARMOURY + p * sf.WEAPON_SIZE:sf.ARMOURY + (p + 1) * sf.WEAPON_SIZE]) for p in range(48)
            if raw[sf.ARMOURY + p * sf.WEAPON_SIZE]]


def main():
    root = tp.work_root()
    try:
        host = tp.Folder(root, "game1", "ALPHA")
        client = tp.Folder(root, "game2", "BETA")
        ts.add_mercenary(client.path, "GAMMA", 4321)  # also gives the client's weapons other ids
        given = make_game_one_company(host.path)
        before_host, before_client = weapons(host.path), weapons(client.path)
        codes, logs = tp.run_pair(host, ("kestrel1", ["/sv", "ALPHA"], HOST_SCRIPT),
                                  client, ("kestrel2", ["/ip", "127.0.0.1", "BETA"], tp.AGREEING_PARTNER_SCRIPT))
        assert codes == (0, 0), "exit %s\n--- game I\n%s--- game II\n%s" % (codes, *logs)
        assert "トレード相手 = BETA" in logs[0] and "トレード相手 = ALPHA" in logs[1], logs

        after_host, after_client = weapons(host.path), weapons(client.path)
        assert after_host == before_host[1:], "game I still holds the weapon it gave"
        assert after_client == before_client + [given], "game II's armoury does not end with the weapon as sent"
        assert ts.contents(host.path)[2] == 1 and ts.contents(client.path)[2] == 1, "each side counts one trade"
        assert ts.contents(client.path)[0] == ["GAMMA"], "game II's mercenary went away"
        flags = struct.unpack_from("<I", ts.read_slot(host.path), FLAGS)[0]
        assert flags == PF_ALL_DUNGEONS_CLEARED, "game I's flags changed to %#x" % flags
        tp.check_save(host)
        tp.check_save(client)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
