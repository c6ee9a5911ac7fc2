#!/usr/bin/env bash
# The base from a save made by ktool: the title, the save-slot screen, then the base at the saved
# turn and phase (the tools edition shows its instructions box first); ending phase 1 and phase 2
# with a banner and a save each time; every save passes the save check.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

saved_phase() {
  "$KTOOL" save check "$1/k_save1.dat" >/dev/null || fail "the save does not pass the check"
  save_field "$1/k_save1.dat" progress.phase
}

dir="$WORK/x"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 >/dev/null
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
answer ok
wait task HandleBaseSceneInput 8000
wait frames 5
screenshot $WORK/phase1.bmp
click 40 269
wait frames 5
click 250 290
wait ms 4000
wait frames 5
screenshot $WORK/phase2.bmp
click 40 210
wait frames 5
click 250 290
wait ms 4000
wait frames 5
quit"
expect_status 0
expect_log "task 4 EnterBaseScene"
expect_log "caption=\"Kestrelmoor裏技ツールNew\""
expect_log "task 5 HandleBaseSceneInput"
# The loaded game's banner, then the banners of phases 2 and 3, each with a save.
[ "$(grep -c '^write k_save1.dat.tmp$' "$WORK/log")" -eq 3 ] || fail "three saves expected"
[ "$(grep -c '^sound play 9$' "$WORK/log")" -eq 4 ] || fail "four banners expected (arrival and three phases)"
[ "$(saved_phase "$dir")" = 3 ] || fail "the save does not hold phase 3"
[ "$(wc -c < "$WORK/phase1.bmp")" -gt 300000 ] || fail "no screenshot of phase 1"
cmp -s "$WORK/phase1.bmp" "$WORK/phase2.bmp" && fail "phase 2 looks like phase 1"

# The regular edition loads the same save without the tools' instructions box.
"$KTOOL" save new "$dir" --hero 1 --name ミナ --slot 1 >/dev/null
run_game kestrel2 "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
wait task HandleBaseSceneInput 8000
quit"
expect_status 0
expect_no_log "msgbox"
[ "$(saved_phase "$dir")" = 1 ] || fail "the loaded game's banner did not save phase 1"
