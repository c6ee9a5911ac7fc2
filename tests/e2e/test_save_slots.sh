#!/usr/bin/env bash
# The save-slot screen and the name entry beyond a plain new game: a saved game loads into the base,
# a slot is deleted by a right click and Yes, the name entry refuses a seventh kana and a reserved
# name, and game I's saves are imported from a chosen folder.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

TO_SLOTS="dialog 103 press 1
wait task HandleTitleInput 2000
click 300 300
answer no
wait task HandleSaveSlotInput 2000"

# The scripts rely on ktool's saves being the same for the same arguments; another seed draws others.
for seed in "" "--seed 1" "--seed 2"; do
  # shellcheck disable=SC2086
  "$KTOOL" save new "$WORK/same${seed// /}" --hero 0 --name ミナ --slot 1 --mercenaries 3 $seed >/dev/null
done
cmp -s "$WORK/same/k_save1.dat" "$WORK/same--seed1/k_save1.dat" || fail "ktool's save changed between two runs"
cmp -s "$WORK/same/k_save1.dat" "$WORK/same--seed2/k_save1.dat" && fail "another seed drew the same save"

# A save made by ktool loads from slot 2 into the base (which shows the tools' instructions); no import
# is offered.
dir="$WORK/load"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 1 --name エルリア --slot 2
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait task HandleSaveSlotInput 2000
press f2
answer ok
wait task HandleBaseSceneInput 3000
quit"
expect_status 0
expect_no_log "msgbox type=0x43"
expect_log "task 4 EnterBaseScene"
expect_no_log "QueueHeroChoice"

# A right click on the used slot and Yes empty its index entry; the file stays.
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait task HandleSaveSlotInput 2000
wait frames 10
screenshot $WORK/before.bmp
rclick 300 211
wait frames 5
screenshot $WORK/delete.bmp
press enter
wait frames 5
quit"
expect_status 0
[ "$(index_hero "$dir" 1)" = 0 ] || fail "the deleted slot is still in the index"
[ -f "$dir/k_save2.dat" ] || fail "deleting removed the save file"
[ "$(shot_pixel "$WORK/delete.bmp" 121 121)" != "$(shot_pixel "$WORK/before.bmp" 121 121)" ] || fail "no delete question"

# The name entry: a seventh kana is refused; a reserved name shows its message and is not taken.
dir="$WORK/names"
make_program_dir "$dir"
run_game kestrel2x "$dir" "$TO_SLOTS
press f1
wait task HandleHeroChoiceInput 2000
press left
wait task HandleNameEntryInput 2000
$(type_kana 7)
press backspace
press backspace
press backspace
press backspace
press backspace
press backspace
press backspace
click 113 313
wait frames 2
click 188 163
wait frames 2
click 163 188
wait frames 2
screenshot $WORK/typed.bmp
press enter
wait frames 10
screenshot $WORK/refused.bmp
press enter
wait frames 10
quit"
expect_status 0
[ "$(grep -c '^sound play 3$' "$WORK/log")" -eq 10 ] || fail "six kana, three more and OK should each sound 3"
[ "$(grep -c '^sound play 2$' "$WORK/log")" -ge 2 ] || fail "the seventh kana and the last backspace are not refused"
expect_no_log "EnterBaseScene"
[ "$(shot_pixel "$WORK/refused.bmp" 121 93)" != "$(shot_pixel "$WORK/typed.bmp" 121 93)" ] || fail "no message for a reserved name"

# Without saves, Cancel at the import question keeps the title, whose start works again.
dir="$WORK/cancel"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
click 300 300
answer cancel
wait frames 20
click 300 300
answer no
wait task HandleSaveSlotInput 2000
quit"
expect_status 0
[ "$(grep -c '^msgbox type=0x43' "$WORK/log")" -eq 2 ] || fail "the import question was not asked twice"
expect_log "task 4 EnterSaveSlotScene"

# Import: game I's index and its slot 2 are copied from the chosen folder.
one="$WORK/game1"
"$KTOOL" save new "$one" --hero 1 --name ミナ --slot 2
dir="$WORK/import"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
click 300 300
answer yes
dialog 1536 text 1152 $one/k_index.dat
dialog 1536 press 1
wait task HandleSaveSlotInput 2000
quit"
expect_status 0
expect_log "dialog 1536"
cmp -s "$one/k_index.dat" "$dir/k_index.dat" || fail "the index was not copied"
cmp -s "$one/k_save2.dat" "$dir/k_save2.dat" || fail "slot 2 was not copied"
[ ! -e "$dir/k_save1.dat" ] || fail "a slot that game I does not have appeared"
# index_turn DIR SLOT: the turn of the slot's entry in DIR's save index.
index_turn() {
  od -An -tu4 -j $((28 * $2 + 20)) -N4 "$1/k_index.dat" | tr -d ' '
}

# loads_saved_slot DIR KEY: on the save-slot screen (a save exists: no import is offered), a
# screenshot $WORK/slots.bmp, then the key loads the slot's game into the base, no new game.
loads_saved_slot() {
  run_game kestrel2x "$1" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait task HandleSaveSlotInput 2000
wait frames 10
screenshot $WORK/slots.bmp
press $2
answer ok
wait task HandleBaseSceneInput 3000
quit"
  expect_status 0
  expect_log "task 4 EnterBaseScene"
  expect_no_log "QueueHeroChoice"
}

# A damaged index hides no save: with an empty k_index.dat the screen shows slot 2's hero, and F2
# loads that game instead of starting a new one over it.
dir="$WORK/damaged"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 1 --name エルリア --slot 2 --turn 7 >/dev/null
: > "$dir/k_index.dat"
loads_saved_slot "$dir" f2
# Slot 2's hero picture as the screen drew it beside a whole index (the first run above).
[ "$(python3 "$(dirname "$0")/compare_shots.py" "$WORK/slots.bmp" "$WORK/before.bmp" 464 143 112 80)" = 0 ] ||
  fail "slot 2's hero is not shown"

# A save stopped between its two renames: slot 1's save is at turn 4, the index still at turn 2 and
# the new index beside it under its temporary name. The slot loads at turn 4, and the next save (the
# phase banner's) leaves the pair whole.
dir="$WORK/stopped"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name ミナ --slot 1 --turn 2 >/dev/null
cp "$dir/k_index.dat" "$WORK/index-turn2"
"$KTOOL" save new "$dir" --hero 0 --name ミナ --slot 1 --turn 4 >/dev/null
mv "$dir/k_index.dat" "$dir/k_index.dat.tmp"
cp "$WORK/index-turn2" "$dir/k_index.dat"
run_game kestrel2x "$dir" "$(open_slot1 kestrel2x)
$(end_phase_and_quit)"
expect_status 0
expect_no_log "QueueHeroChoice"
[ "$(save_field "$dir/k_save1.dat" progress.turn)" = 4 ] || fail "the stopped save did not load at turn 4"
[ "$(save_field "$dir/k_save1.dat" progress.phase)" = 2 ] || fail "the phase banner did not save"
[ "$(index_turn "$dir" 0)" = 4 ] || fail "the index was not made whole: turn $(index_turn "$dir" 0)"
[ ! -e "$dir/k_index.dat.tmp" ] || fail "the temporary index is still there"
"$KTOOL" save check "$dir/k_save1.dat" >/dev/null || fail "the save does not pass the check"

# A new game in an empty slot stopped the same way: the old index has no entry for slot 3, the index
# under its temporary name has; the slot is shown and F3 loads it.
dir="$WORK/stopped-new"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 1 --name ソラ --slot 3 >/dev/null
mv "$dir/k_index.dat" "$dir/k_index.dat.tmp"
head -c 84 /dev/zero > "$dir/k_index.dat"
loads_saved_slot "$dir" f3
echo "1 passed, 0 failed"
