#!/usr/bin/env python3
"""Facts of a save for the playthrough test, from `ktool save dump --json` on stdin: one
`name=value` line per fact (lists joined by commas; units in save order, the hero first).

usage: ktool save dump FILE --json | python3 playthrough_save.py
"""
import json
import sys


def main():
    d = json.load(sys.stdin)
    p = d["progress"]
    # The company: units 1 to 37 (the slots above hold the monsters and rivals of the last battle).
    units = [u for u in d["units"] if u["index"] <= 37]
    team = d["teams"][d["playerTeam"]]
    facts = {
        "turn": p["turn"],
        "phase": p["phase"],
        "gold": p["gold"],
        "place": p["place"],
        "rankingBattle": p["rankingBattle"],
        "hero": units[0]["name"] if units else "",
        "units": len(units),
        "names": ",".join(u["name"] for u in units),
        "weapons": ",".join(u["weapon"]["name"] for u in units),
        "armoury": ",".join(w["name"] for w in d["armoury"]),
        "team": sum(1 for m in team["members"] if m != 0),
        "expeditions": d["dungeon"]["caveProgress"]["expeditions"],
        "returns": d["dungeon"]["caveProgress"]["returns"],
        "heroBattles": units[0]["battles"] if units else 0,
        "rivalFights": ",".join(str(r["fights"]) for r in d["rivals"]),
        "rivalWins": ",".join(str(r["wins"]) for r in d["rivals"]),
        "recruits": ",".join(f'{r["name"]}:{r["price"]}' for r in d["recruits"]),
        "shop": ",".join(f'{w["name"]}:{w["price"]}' for w in d["shop"]),
        "armouryPrices": ",".join(str(w["price"]) for w in d["armoury"]),
    }
    for key, value in facts.items():
        print(f"{key}={value}")


if __name__ == "__main__":
    main()
