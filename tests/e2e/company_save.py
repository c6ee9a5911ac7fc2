"""Facts of a save for the company's end-to-end test, read by the format reader that shares no code
with the game: python3 company_save.py SAVE FIELD... prints one line per field. With --json in place
of SAVE the same facts come from `ktool save dump --json` on stdin, so that the two can be compared.

Fields: gold; phase; hired (names of units 2..37); armoury (names in place order); armoury-prices; weapons (unit: weapon of
units 1..37); team (member unit indices of team 0, leader first); offsets (unit:fx,fy of team 0's
members); shop (name:price of the shop's weapons); offers (name:price of the hire offers).
"""

import json
import struct
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import save_format as sf  # noqa: E402

TEAM_SIZE = 52


def unit_base(index):
    return sf.UNITS + index * sf.UNIT_SIZE


def named(raw, index):
    return raw[unit_base(index) + 33] != 0


def team_members(raw):
    members = struct.unpack_from("<16H", raw, sf.TEAMS + 4)
    return [m for m in members if m != 0]


def offsets(raw, index):
    fx, fy = struct.unpack_from("<bb", raw, unit_base(index) + 3)
    return fx, fy


def fact(raw, field):
    if field in ("gold", "phase"):
        return str(sf.progress(raw)[field])
    if field == "hired":
        return " ".join(sf.unit(raw, u)["name"] for u in range(2, 38) if named(raw, u))
    if field == "armoury":
        return " ".join(sf.armoury(raw))
    if field == "armoury-prices":
        count = len(sf.armoury(raw))
        return " ".join(str(struct.unpack_from("<H", raw, sf.ARMOURY + p * sf.WEAPON_SIZE + 26)[0]) for p in range(count))
    if field == "weapons":
        return " ".join("%d:%s" % (u, sf.unit(raw, u)["weapon"]) for u in range(1, 38) if named(raw, u))
    if field == "team":
        return " ".join(str(m) for m in team_members(raw))
    if field == "offsets":
        return " ".join("%d:%d,%d" % ((m,) + offsets(raw, m)) for m in team_members(raw))
    if field in ("shop", "offers"):
        base, size, name_len, price_at, count = (
            (sf.SHOP, sf.WEAPON_SIZE, 21, 26, 12) if field == "shop" else (sf.RECRUITS, 30, 13, 28, 12))
        out = []
        for i in range(count):
            at = base + i * size
            name = sf.text(raw[at:at + name_len])
            if not name:
                break
            out.append("%s:%d" % (name, struct.unpack_from("<H", raw, at + price_at)[0]))
        return " ".join(out)
    raise SystemExit("unknown field " + field)


def json_fact(d, field):
    units = {u["index"]: u for u in d["units"] if 1 <= u["index"] <= 37}
    members = [m for m in d["teams"][0]["members"] if m != 0]
    if field in ("gold", "phase"):
        return str(d["progress"][field])
    if field == "hired":
        return " ".join(u["name"] for i, u in sorted(units.items()) if i >= 2)
    if field == "armoury":
        return " ".join(w["name"] for w in d["armoury"])
    if field == "armoury-prices":
        return " ".join(str(w["price"]) for w in d["armoury"])
    if field == "weapons":
        return " ".join("%d:%s" % (i, u["weapon"]["name"]) for i, u in sorted(units.items()))
    if field == "team":
        return " ".join(str(m) for m in members)
    if field == "offsets":
        return " ".join("%d:%d,%d" % (m, units[m]["formX"], units[m]["formY"]) for m in members)
    if field in ("shop", "offers"):
        return " ".join("%s:%d" % (w["name"], w["price"]) for w in d["shop" if field == "shop" else "recruits"])
    raise SystemExit("unknown field " + field)


def main():
    if sys.argv[1] == "--json":
        d = json.load(sys.stdin)
        for field in sys.argv[2:]:
            print(json_fact(d, field))
        return
    raw = sf.read_save(open(sys.argv[1], "rb").read())
    for field in sys.argv[2:]:
        print(fact(raw, field))


if __name__ == "__main__":
    main()
