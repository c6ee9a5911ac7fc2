#!/usr/bin/env bash
# From the title to the base: a new game through the save-slot screen, the hero choice and the name
# entry in an empty program folder (the import question answered No) writes slot 1 and the index;
# the three screens show their pictures.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

TO_SLOTS="dialog 103 press 1
wait task HandleTitleInput 2000
click 300 300
answer no
wait task HandleSaveSlotInput 2000"

# The new game's four tutorial pages, each closed by a key once it has stood for seven frames.
TUTORIAL="wait frames 150
press enter
wait frames 12
press enter
wait frames 12
press enter
wait frames 12
press enter"

# A new game in slot 1 for each program and hero, OK on an empty name and Yes.
for case in "kestrel2x left 0 ファイン" "kestrel2x right 1 エルリア" "kestrel2 left 0 ファイン" \
            "kestrel2 right 1 エルリア"; do
  read -r program key hero name <<< "$case"
  dir="$WORK/$program-$hero"
  make_program_dir "$dir"
  run_game "$program" "$dir" "$TO_SLOTS
wait frames 10
screenshot $WORK/slots.bmp
press f1
wait task HandleHeroChoiceInput 2000
wait frames 10
screenshot $WORK/hero.bmp
press $key
wait task HandleNameEntryInput 2000
wait frames 3
key down ctrl
wait frames 1
press s
wait frames 1
key up ctrl
wait frames 1
press enter
wait frames 3
press enter
$TUTORIAL
wait task HandleBaseSceneInput 3000
quit"
  expect_status 0
  for task in EnterSaveSlotScene QueueHeroChoice EnterHeroChoiceScene EnterNameEntryScene EnterBaseScene; do
    expect_log "task 4 $task"
  done
  [ -f "$dir/k_save1.dat" ] || fail "$program: slot 1 was not written"
  [ "$(index_hero "$dir" 0)" = $((hero + 1)) ] || fail "$program: the index does not hold hero $hero in slot 1"
  for check in "slot=1" "progress.turn=1" "progress.phase=1" "units.0.name=$name" "units.0.index=1"; do
    value=$(save_field "$dir/k_save1.dat" "${check%%=*}")
    [ "$value" = "${check#*=}" ] || fail "$program: the save has ${check%%=*} = $value, not ${check#*=}"
  done
  # The screens show their pictures, not a cleared screen.
  for shot in "$WORK/slots.bmp" "$WORK/hero.bmp" "$dir/scr_shot.bmp"; do
    [ "$(shot_colours "$shot")" -gt 30 ] || fail "$program: $(basename "$shot") shows no picture"
  done
done

# Game I: a new game goes on through the opening story (skipped) and the hero choice to the name
# entry.
dir="$WORK/kestrel1"
make_program_dir "$dir"
run_game kestrel1 "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait task HandleSaveSlotInput 2000
press 1
wait task OpeningScrollInput 2000
press esc
wait task HandleHeroChoiceInput 2000
press left
wait task HandleNameEntryInput 2000
quit"
expect_status 0
expect_no_log "msgbox"

echo "1 passed, 0 failed"
