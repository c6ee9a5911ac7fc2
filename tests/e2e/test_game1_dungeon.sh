#!/usr/bin/env bash
# Game I's way onto a floor: a company in the free phase opens the first dungeon's list from the map,
# picks its first floor and the dungeon scene starts on it with the dungeon's own tile sheet and the
# team on the floor; the unit panel and the floor's name stand where game I puts them; F1 shows the
# floor's controls.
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
press f1
wait frames 10
screenshot $WORK/controls.bmp
press enter
wait frames 5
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

# F1 on the floor shows game I's controls, message 3 of its dungeon message sheet. The dungeon's
# palette is its own, a little brighter than the picture's, so most pixels match and not all; the
# floor before F1 matches far fewer.
"$KTOOL" cat "$KESTREL_BIN/data.qz7" 'Data\DG_mboxT.k12' > "$WORK/DG_mboxT.k12" &&
  "$KTOOL" png "$WORK/DG_mboxT.k12" 3 "$WORK/controls.png" >/dev/null || fail "ktool cannot draw the controls message"
python3 "$(dirname "$0")/message_shown.py" "$WORK/controls.bmp" "$WORK/controls.png" 120 100 0.75 >/dev/null ||
  fail "F1 on the floor does not show the controls"
python3 "$(dirname "$0")/message_shown.py" "$WORK/floor.bmp" "$WORK/controls.png" 120 100 0.75 --absent >/dev/null ||
  fail "the floor shows the controls before F1"

echo "1 passed, 0 failed"
