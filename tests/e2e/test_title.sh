#!/usr/bin/env bash
# The logo and the title: every program reaches the title's input task; its buttons light up under
# the mouse with their sound; Esc or the quit button ends the program with status 0; Enter or the
# start button goes on to the save-slot screen. Without a sound device the game runs silent.
source "$(dirname "$0")/lib.sh"

# pixel FILE X Y: the colour index of a pixel of an 8-bit 640x480 screenshot (rows stored bottom-up).
pixel() {
  od -An -tu1 -j $((1078 + (479 - $3) * 640 + $2)) -N1 "$1" | tr -d ' '
}

for program in kestrel2x kestrel2 kestrel1; do
  dir="$WORK/$program"
  make_program_dir "$dir"
  run_game "$program" "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press esc
wait frames 200"
  expect_status 0
  expect_log "task 4 EnterTitleScene"
  expect_log "sound loop 50"      # the title music
  expect_log "sound play 19"      # the logo
  expect_log "sound play 11"      # the title
  expect_log "task 4 DrawTitleScene"
  expect_log "task 5 HandleTitleInput"
  expect_log "sound play 0"       # quit
  expect_log "exit 0"
done

# Hover: the start button lights up and plays sound effect 2 once; moving off and back plays it again.
dir="$WORK/hover"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
screenshot $WORK/plain.bmp
mouse 300 300
wait frames 3
screenshot $WORK/hover.bmp
mouse 300 310
wait frames 3
mouse 20 20
wait frames 3
mouse 300 300
wait frames 3
quit"
expect_status 0
[ "$(grep -c '^sound play 2$' "$WORK/log")" -eq 2 ] || fail "the hover sound did not play once per entry"
plain=$(pixel "$WORK/plain.bmp" 256 290)
lit=$(pixel "$WORK/hover.bmp" 256 290)
[ "$plain" != "$lit" ] || fail "the start button does not light up under the mouse ($plain)"
# The title picture itself is on the screen: far more than a handful of colours.
colours=$(tail -c 307200 "$WORK/plain.bmp" | od -An -tu1 -v | tr -s ' ' '\n' | grep -v '^$' | sort -u | wc -l)
[ "$colours" -gt 40 ] || fail "the title picture is not on the screen ($colours colours)"

# Enter, and a click on the start button, go on to the save-slot screen (saves are there, so no
# import is offered).
: > "$dir/k_index.dat"
: > "$dir/k_save1.dat"
for start in "press enter" "click 300 300"; do
  run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
$start
wait frames 120
quit"
  expect_status 0
  expect_log "task 5 none"
  expect_log "task 4 EnterSaveSlotScene"
done

# The quit button ends the program.
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
click 300 340
wait frames 200"
expect_status 0
expect_no_log "EnterSaveSlotScene"
expect_log "exit 0"

# Shift alone does nothing at the title (only Enter or Esc alone choose).
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
key down shift
press enter
wait frames 5
key up shift
wait frames 5
quit"
expect_status 0
expect_no_log "EnterSaveSlotScene"

# No sound device: the same title, silent.
SDL_AUDIODRIVER=no-such-driver run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
press enter
wait frames 120
quit"
expect_status 0
expect_log "task 4 EnterSaveSlotScene"
expect_no_log "sound "
echo "1 passed, 0 failed"
