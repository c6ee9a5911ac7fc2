#!/usr/bin/env bash
# Game I from an empty program folder: the title, the opening story skipped with Esc, the hero and
# the name, the base's first turn through its three phases, one expedition into the first dungeon
# (off the start gate, back onto it and out), the results pages and the next turn's save. The save
# passes the check, and game II loads it from its save-slot screen.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

dir="$WORK/game"
make_program_dir "$dir"
SAVE="$dir/k_save1.dat"
check_save() {
  "$KTOOL" save check "$SAVE" >/dev/null || fail "$1: the save does not pass the check"
  local check value
  for check in "${@:2}"; do
    value=$(save_field "$SAVE" "${check%%=*}")
    [ "$value" = "${check#*=}" ] || fail "$1: the save has ${check%%=*} = $value, not ${check#*=}"
  done
}
# The end of a phase: the menu's command at y, Yes, and the next phase's banner with its save.
end_phase() {
  printf '%s\n' "click 40 $1" "wait frames 5" "click 250 290" "wait frames 30" "wait ms 4000" "wait frames 5"
}

run_game kestrel1 "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
screenshot $WORK/title.bmp
press enter
wait task HandleSaveSlotInput 2000
press f1
wait task OpeningScrollInput 3000
wait frames 30
press esc
wait task HandleHeroChoiceInput 400
press left
wait task HandleNameEntryInput 2000
wait frames 3
click 113 113
wait frames 5
press enter
wait frames 3
press enter
$(game1_tutorial)
wait frames 5
screenshot $WORK/phase1.bmp
quit"
expect_status 0
expect_log "task 4 StartOpeningStory"
check_save "new game" progress.turn=1 progress.phase=1 units.0.name=ア

# Phase 1 ends from the menu's eighth command, phase 2 from its sixth.
run_game kestrel1 "$dir" "$(open_slot1 kestrel1)
$(end_phase 269)
screenshot $WORK/phase2.bmp
$(end_phase 213)
screenshot $WORK/phase3.bmp
quit"
expect_status 0
check_save "phases 1 and 2" progress.turn=1 progress.phase=3

# Phase 3: the first dungeon from the map and its first floor. The floor's gate lies across the
# map from where the team stands, so the script's test hook fells the floor's monsters: the stage is
# cleared, the gate question answered Yes, and the three results pages follow.
run_game kestrel1 "$dir" "$(open_slot1 kestrel1)
click 390 205
wait frames 20
click 140 97
wait frames 10
press enter
wait task TickDungeonScene 8000
wait frames 10
screenshot $WORK/floor.bmp
hook clear-floor
wait frames 100
screenshot $WORK/gate.bmp
press enter
wait frames 100
screenshot $WORK/results.bmp
click 320 240
wait frames 20
click 320 240
wait frames 20
click 320 240
wait task HandleBaseSceneInput 8000
wait frames 10
screenshot $WORK/turn2.bmp
quit"
expect_status 0
grep -A1000 "task 5 TickDungeonScene" "$WORK/log" | grep -q "^task 4 EnterBaseScene" || fail "the base did not follow the dungeon"
for shot in title phase1 phase3 floor gate results turn2; do
  [ "$(shot_colours "$WORK/$shot.bmp")" -gt 30 ] || fail "$shot.bmp shows no picture"
done
check_save "the expedition" progress.turn=2 progress.phase=1 progress.depthTotal=1 units.0.battles=1

# Game II loads game I's save from its save-slot screen. A company without game II's hero flag
# arrives at the regular edition's base as a newcomer, shown round the base before its first phase.
run_game kestrel2 "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
wait frames 200
wait frames 200
screenshot $WORK/game2.bmp
quit"
expect_status 0
expect_log "task 4 EnterBaseScene"
expect_no_log "msgbox"
[ "$(shot_colours "$WORK/game2.bmp")" -gt 30 ] || fail "game II shows no base"
echo "1 passed, 0 failed"
