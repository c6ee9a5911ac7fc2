#!/usr/bin/env bash
# Game I's screens between the title and the base show finished pictures: the save-slot screen with
# a saved slot's hero portrait, the hero choice, and the name entry, whose kana panel shows a letter
# of its own on every button. On the name entry Backspace held over three frames is one press and
# removes one letter; the spinning cursor stays clear of the last letter. The rename screen's
# captions stand above their boxes, whose top edges run unbroken.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE="$(cd "$(dirname "$0")" && pwd)"

check() { python3 "$HERE/front_screens.py" "$@" || fail "$1 $(basename "$2")"; }

# A new game in slot 1 beside a saved one in slot 2 (hero 1); the pointer rests on slot 2's button
# and, on the later screens, away from every button.
dir="$WORK/new"
make_program_dir "$dir"
"$KTOOL" --game 1 save new "$dir" --hero 1 --name ミナ --slot 2 > /dev/null
run_game kestrel1 "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait task HandleSaveSlotInput 2000
mouse 300 210
wait frames 5
screenshot $WORK/slots.bmp
press 1
wait task OpeningScrollInput 2000
press esc
wait task HandleHeroChoiceInput 2000
mouse 620 240
wait frames 10
screenshot $WORK/hero.bmp
press left
wait task HandleNameEntryInput 2000
mouse 620 240
wait frames 5
screenshot $WORK/name.bmp
$(type_kana 3)
mouse 620 240
wait frames 2
screenshot $WORK/typed.bmp
key down backspace
wait frames 3
key up backspace
wait frames 2
press enter
wait frames 3
press enter
$(game1_tutorial)
quit"
expect_status 0
for shot in slots hero name; do check finished "$WORK/$shot.bmp"; done
# Slot 2's hero picture at (464, 143), shown plainly under the pointer.
check colours "$WORK/slots.bmp" 464 143 112 80 12
check kana "$WORK/name.bmp"
check cursor "$WORK/typed.bmp"
# The name entry's sounds: three letters taken (3), one removed (1), OK (3) and Yes (0).
sounds=$(sed -n '/^task 5 HandleNameEntryInput/,/^task 5 none/s/^sound play //p' "$WORK/log" | tr '\n' ' ')
[ "$sounds" = "3 3 3 1 3 0 " ] || fail "the name entry's sounds were $sounds"
[ "$(save_field "$dir/k_save1.dat" units.0.name)" = "アイ" ] ||
  fail "Backspace held for three frames left $(save_field "$dir/k_save1.dat" units.0.name), not アイ"

# Rename mode: a mercenary hired from the first phase's list, and Yes to renaming it.
dir="$WORK/rename"
make_program_dir "$dir"
"$KTOOL" --game 1 save new "$dir" --hero 0 --name アレス --slot 1 --mercenaries 3 > /dev/null
run_game kestrel1 "$dir" "$(open_slot1 kestrel1)
click 40 98
wait frames 10
click 300 98
wait frames 10
click 253 293
wait frames 10
click 253 293
wait task HandleNameEntryInput 3000
mouse 620 400
wait frames 10
screenshot $WORK/rename.bmp
quit"
expect_status 0
check captions "$WORK/rename.bmp"
echo "1 passed, 0 failed"
