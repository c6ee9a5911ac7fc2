#!/usr/bin/env bash
# Game I's start-up: it refuses without data2.qz7 or DATA4.QZ7 (before any window), finds its data
# files whatever their letter case, needs no data3.qz7, reaches its own title, and its version box
# names version 1.4 under the program's caption.
source "$(dirname "$0")/lib.sh"

refusal="ゲームを起動できません！"
for missing in data2.qz7 DATA4.QZ7; do
  dir="$WORK/no-$missing"
  make_program_dir "$dir"
  rm "$dir/$missing"
  run_game kestrel1 "$dir" "answer ok"
  expect_status 0
  expect_log "msgbox type=0x80 caption=\"Kestrelmoor Lumenhold\" text=\"$refusal"
  expect_log "exit 0"
  expect_no_log "window "
  expect_no_log "dialog 103"
done

# A full folder without data3.qz7, the names in other letter cases: the title, then the version box.
dir="$WORK/full"
make_program_dir "$dir"
rm "$dir/data3.qz7"
mv "$dir/data2.qz7" "$dir/DATA2.QZ7"
mv "$dir/DATA4.QZ7" "$dir/data4.qz7"
run_game kestrel1 "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
wait frames 5
screenshot $WORK/title.bmp
key down ctrl
key down v
answer ok
key up v
key up ctrl
wait frames 2
quit"
expect_status 0
expect_log "dialog 103 title=\"Kestrelmoor Lumenhold Ver 1.4\""
expect_log "task 5 HandleTitleInput"
expect_log "msgbox type=0x00 caption=\"Kestrelmoor Lumenhold\" text=\"Game Version : 1.4"
expect_no_log "data3.qz7"
[ -f "$WORK/title.bmp" ] || fail "no screenshot of the title"
# Game I's own title picture is on the screen: far more than a handful of colours.
colours=$(shot_colours "$WORK/title.bmp")
[ "$colours" -gt 40 ] || fail "the title picture is not on the screen ($colours colours)"
echo "1 passed, 0 failed"
