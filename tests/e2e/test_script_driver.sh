#!/usr/bin/env bash
# The script driver itself: a key pressed by a script that opens a message box or a dialog lets the
# next line answer it, as a click does.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"

# Keys that open a box or a dialog at once. Each case: program, what the folder holds (empty, or a
# save in slot 1), the script's lines after the title, the log line the box or dialog writes, and a
# log line that shows the run went on past it.
TITLE="dialog 103 press 1
wait task HandleTitleInput 2000"
CASE=0
run_case() {
  local program=$1 folder=$2 lines=$3 shown=$4 after=$5
  CASE=$((CASE + 1))
  local dir="$WORK/keys-$CASE"
  make_program_dir "$dir"
  if [ "$folder" = save ]; then "$KESTREL_TOOLS/ktool" save new "$dir" --hero 0 --name アレス --slot 1 >/dev/null; fi
  run_game "$program" "$dir" "$lines
quit"
  expect_status 0
  expect_log "$shown"
  expect_log "$after"
  expect_log "exit 0"
}
# Enter at the title of an empty folder: the import question, answered No, goes on to the slots.
for program in kestrel2 kestrel2x; do
  run_case "$program" empty "$TITLE
press enter
answer no
wait task HandleSaveSlotInput 2000" "msgbox type=0x43" "task 5 HandleSaveSlotInput"
done
# Ctrl+V at the title: the version box.
run_case kestrel1 empty "$TITLE
key down ctrl
press v
answer ok
key up ctrl
wait frames 2" "msgbox type=0x00 caption=\"Kestrelmoor Lumenhold\" text=\"Game Version : 1.4" "answer=ok"
# Ctrl+I in the tools edition's base: the rare-weapon dialog, closed by its second button.
run_case kestrel2x save "$(open_slot1 kestrel2x)
key down ctrl
press i
dialog 111 press 2
key up ctrl
wait frames 2" "dialog 111 title=" "result=2"

echo "1 passed, 0 failed"
