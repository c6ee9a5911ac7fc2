#!/usr/bin/env bash
# Game I's way onto a floor: a company in the free phase opens the first dungeon's list from the map,
# picks its first floor and the dungeon scene starts on it with the dungeon's own tile sheet and the
# team on the floor; the unit panel and the floor's name stand where game I puts them.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

dir="$WORK/free"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --mercenaries 3 --team 3 --turn 9 --phase 3 --game 1 >/dev/null
run_game kestrel1 "$dir" "$(open_slot1 kestrel1)
click 390 205
wait frames 20
click 140 97
wait frames 10
press enter
wait task TickDungeonScene 8000
wait frames 10
screenshot $WORK/floor.bmp
quit"
expect_status 0
expect_log "task 4 EnterDungeonScene"
expect_log "task 4 DrawDungeonScene"
expect_log "task 5 TickDungeonScene"
[ "$(shot_colours "$WORK/floor.bmp")" -gt 30 ] || fail "floor.bmp shows no floor"
# The floor is drawn above the panel row, and the four members' slots stand in the panel row.
lit=$(python3 - "$WORK/floor.bmp" <<'PY'
import sys
d = open(sys.argv[1], "rb").read()[1078:]
rows = [d[(479 - y) * 640:(480 - y) * 640] for y in range(370)]
print(sum(sum(1 for p in row if p != 16) for row in rows) * 100 // (370 * 640))
PY
)
[ "$lit" -gt 25 ] || fail "only $lit % of the floor view is lit"
for x in 50 160 265 370; do
  [ "$(shot_pixel "$WORK/floor.bmp" $x 402)" != "$(shot_pixel "$WORK/floor.bmp" 580 402)" ] ||
    fail "no member slot at x $x"
done

echo "1 passed, 0 failed"
