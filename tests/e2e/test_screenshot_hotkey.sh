#!/usr/bin/env bash
# Ctrl+S writes the screen as an 8-bit bitmap beside the program; every edition ends with status 0.
source "$(dirname "$0")/lib.sh"

for program in kestrel2x kestrel2 kestrel1; do
  dir="$WORK/$program"
  make_program_dir "$dir"
  run_game "$program" "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
screenshot $dir/script_shot.bmp
key down ctrl
wait frames 1
press s
wait frames 1
key up ctrl
wait frames 2
quit"
  expect_status 0
  expect_log "write scr_shot.bmp"
  expect_log "exit 0"
  [ -f "$dir/scr_shot.bmp" ] || fail "$program wrote no screenshot"
  size=$(stat -c %s "$dir/scr_shot.bmp")
  [ "$size" -eq 308278 ] || fail "$program screenshot has $size bytes"
  [ "$(head -c 2 "$dir/scr_shot.bmp")" = "BM" ] || fail "not a bitmap"
  # The title is on the screen, and the hot key wrote what the screen showed.
  cmp -s "$dir/scr_shot.bmp" "$dir/script_shot.bmp" || fail "$program: the hot key's picture differs from the screen"
  colours=$(tail -c 307200 "$dir/scr_shot.bmp" | od -An -tu1 -v | tr -s ' ' '\n' | grep -v '^$' | sort -u | wc -l)
  [ "$colours" -gt 20 ] || fail "$program: the title picture is not on the screen ($colours colours)"
done
echo "1 passed, 0 failed"
