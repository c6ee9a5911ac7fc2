#!/usr/bin/env bash
# Game I's way into its base: a new game in an empty program folder tells the opening story (Esc
# skips it), goes through the hero choice and the name entry, explains the base and opens the first
# phase on the hire list with the shop, the sell list and the crest training locked; the locked shop
# answers with its message. A company in the free phase of turn 9 sees the map of the three
# dungeons, cannot challenge the ranking yet and opens a dungeon's list from the map.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"

# Colours of the stand-in pictures (palette ramps of 16): the lock mark's yellow padlock, the
# message window's frame.
PADLOCK=75

dir="$WORK/new"
make_program_dir "$dir"
run_game kestrel1 "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait task HandleSaveSlotInput 2000
press f1
wait task OpeningScrollInput 3000
wait frames 60
screenshot $WORK/story.bmp
press esc
wait task HandleHeroChoiceInput 400
press left
wait task HandleNameEntryInput 2000
wait frames 3
press enter
wait frames 3
press enter
wait frames 150
screenshot $WORK/tutorial.bmp
press enter
wait frames 12
press enter
wait frames 12
press enter
wait frames 40
press enter
wait frames 12
press enter
wait frames 40
screenshot $WORK/map_tutorial.bmp
press enter
wait frames 200
screenshot $WORK/first_help.bmp
press enter
wait task HandleBaseSceneInput 3000
wait frames 5
screenshot $WORK/hire.bmp
click 40 155
wait frames 30
screenshot $WORK/locked.bmp
press enter
wait frames 20
screenshot $WORK/closed.bmp
quit"
expect_status 0
for task in StartOpeningStory OpeningScrollFrame EnterHeroChoiceScene EnterNameEntryScene EnterBaseScene; do
  expect_log "task 4 $task"
done
expect_log "task 5 HandleBaseSceneInput"
[ -f "$dir/k_save1.dat" ] || fail "slot 1 was not written"
for check in "progress.turn=1" "progress.phase=1"; do
  value=$(save_field "$dir/k_save1.dat" "${check%%=*}")
  [ "$value" = "${check#*=}" ] || fail "the save has ${check%%=*} = $value, not ${check#*=}"
done
for shot in story tutorial map_tutorial first_help hire locked closed; do
  [ "$(shot_colours "$WORK/$shot.bmp")" -gt 30 ] || fail "$shot.bmp shows no picture"
done
# The story's title rises from the bottom of the screen; its background is the night sea.
[ "$(shot_pixel "$WORK/story.bmp" 320 2)" = 16 ] || fail "the story has no dark edge above its roll"
# The shop (menu position 3), the sell list (4) and the crest training (6) carry the padlock; hiring
# (1) does not.
for position in 3 4 6; do
  [ "$(shot_pixel "$WORK/hire.bmp" 79 $((53 + 29 * position + 17)))" = $PADLOCK ] ||
    fail "menu position $position carries no lock mark"
done
[ "$(shot_pixel "$WORK/hire.bmp" 79 $((53 + 29 + 17)))" != $PADLOCK ] || fail "hiring carries a lock mark"
# The locked shop's message covers the middle of the screen, and closing it leaves no list open.
[ "$(shot_pixel "$WORK/locked.bmp" 320 200)" != "$(shot_pixel "$WORK/closed.bmp" 320 200)" ] ||
  fail "the locked command showed no message"

# The free phase of turn 9: the map, the ranking locked, the first dungeon opened from the map.
dir="$WORK/free"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --mercenaries 3 --team 3 --turn 9 --phase 3 >/dev/null
run_game kestrel1 "$dir" "$(open_slot1 kestrel1)
mouse 390 205
wait frames 5
screenshot $WORK/map.bmp
click 40 170
wait frames 30
screenshot $WORK/ranking_locked.bmp
press enter
wait frames 20
click 390 205
wait frames 20
screenshot $WORK/dungeon_list.bmp
quit"
expect_status 0
for shot in map ranking_locked dungeon_list; do
  [ "$(shot_colours "$WORK/$shot.bmp")" -gt 30 ] || fail "$shot.bmp shows no picture"
done
# Ranking is the fifth command of the free phase (position 4) and carries the lock mark.
[ "$(shot_pixel "$WORK/map.bmp" 79 $((53 + 29 * 4 + 17)))" = $PADLOCK ] || fail "the ranking carries no lock mark"
[ "$(shot_pixel "$WORK/ranking_locked.bmp" 320 200)" != "$(shot_pixel "$WORK/map.bmp" 320 200)" ] ||
  fail "the locked ranking showed no message"
# The click on the first dungeon's place opened a list over the map.
[ "$(shot_pixel "$WORK/dungeon_list.bmp" 390 205)" != "$(shot_pixel "$WORK/map.bmp" 390 205)" ] ||
  fail "the first dungeon's place opened no list"

echo "1 passed, 0 failed"
