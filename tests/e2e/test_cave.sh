#!/usr/bin/env bash
# The cave from a save at turn 2 in phase 3 with a team of four. The regular edition: the cave
# command and its question, the title card, the first floor drawn, F1's controls over it, the hero
# walking off the start gate and back and leaving by it, the three results pages, then turn 3 phase 1
# saved with one cave visit and one battle more. The tools edition refuses the cave with its message.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

# colours BMP: the number of distinct pixel values of a screenshot (8 or 24/32 bits a pixel).
colours() {
  python3 - "$1" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
off = struct.unpack_from("<I", d, 10)[0]
print(len(set(d[off:])))
PY
}

dir="$WORK/x"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --mercenaries 3 --team 3 --turn 2 --phase 3 >/dev/null
load="dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
wait task HandleBaseSceneInput 8000
wait frames 5"

run_game kestrel2 "$dir" "$load
click 40 97
wait frames 10
screenshot $WORK/question.bmp
press enter
wait task TickDungeonScene 8000
wait frames 10
press f1
wait frames 10
screenshot $WORK/controls.bmp
press enter
wait frames 5
key down ctrl
press s
key up ctrl
wait frames 3
key down down
wait frames 12
key up down
wait frames 10
key down up
wait frames 12
key up up
wait frames 20
screenshot $WORK/gate.bmp
press enter
wait frames 100
screenshot $WORK/battle_page.bmp
click 320 240
wait frames 20
screenshot $WORK/growth_page.bmp
click 320 240
wait frames 20
screenshot $WORK/loot_page.bmp
click 320 240
wait task HandleBaseSceneInput 8000
wait frames 10
quit"
expect_status 0
expect_log "task 4 EnterDungeonScene"
expect_log "task 5 TickDungeonScene"
# Leaving by the start gate goes back to the base, where the next turn's first phase is saved.
grep -A1000 "task 5 TickDungeonScene" "$WORK/log" | grep -q "^task 4 EnterBaseScene" || fail "the base did not follow"
grep -A1000 "task 4 EnterBaseScene" "$WORK/log" | grep -q "^write k_save1.dat.tmp" || fail "no save at the banner"
[ -f "$dir/scr_shot.bmp" ] || fail "Ctrl+S wrote no screenshot of the floor"
[ "$(colours "$dir/scr_shot.bmp")" -gt 40 ] || fail "the floor's screenshot is nearly blank"
# F1 on the floor shows the floor's controls, message 3 of the dungeon's message sheet.
"$KTOOL" cat "$KESTREL_BIN/data3.qz7" 'Data3\DG_mboxT.k12' > "$WORK/DG_mboxT.k12" &&
  "$KTOOL" png "$WORK/DG_mboxT.k12" 3 "$WORK/controls.png" >/dev/null || fail "ktool cannot draw the controls message"
python3 "$(dirname "$0")/message_shown.py" "$WORK/controls.bmp" "$WORK/controls.png" 120 100 0.9 >/dev/null ||
  fail "F1 on the floor does not show the controls"
for page in question gate battle_page growth_page loot_page; do
  [ -f "$WORK/$page.bmp" ] || fail "no screenshot $page"
done
cmp -s "$WORK/battle_page.bmp" "$WORK/growth_page.bmp" && fail "the growth page looks like the battle page"
cmp -s "$WORK/growth_page.bmp" "$WORK/loot_page.bmp" && fail "the loot page looks like the growth page"

"$KTOOL" save check "$dir/k_save1.dat" >/dev/null || fail "the save does not pass the check"
for check in "progress.turn=3" "progress.phase=1" "dungeon.caveProgress.expeditions=1" \
             "dungeon.caveProgress.returns=1" "units.0.battles=1" "progress.gold=8001"; do
  value=$(save_field "$dir/k_save1.dat" "${check%%=*}")
  [ "$value" = "${check#*=}" ] || fail "the save has ${check%%=*} = $value, not ${check#*=}"
done

# The tools edition refuses the cave and stays in the base.
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --mercenaries 3 --team 3 --turn 2 --phase 3 >/dev/null
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
answer ok
wait task HandleBaseSceneInput 8000
wait frames 5
click 40 97
answer ok
wait frames 10
quit"
expect_status 0
expect_log 'text="裏技ツールでは、洞窟へ入れません！"'
expect_no_log "task 4 EnterDungeonScene"
