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
echo "1 passed, 0 failed"
