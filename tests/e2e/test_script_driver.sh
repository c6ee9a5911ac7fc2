#!/usr/bin/env bash
# The script driver itself: a key pressed by a script that opens a message box or a dialog lets the
# next line answer it, as a click does; the driver's own files (the script, the log) are taken only
# when they are regular files, a script of at most 1 MiB, and anything else is refused at once.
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

# The driver's own files. A script that is no regular file, or larger than 1 MiB, is refused at once
# with status 3 and the reason on the standard error stream as well as in the log.
dir="$WORK/files"
make_program_dir "$dir"
mkfifo "$WORK/fifo"
head -c 1048577 /dev/zero | tr '\0' '#' > "$WORK/large.script"
for script in /dev/zero "$WORK/fifo" "$WORK/large.script" "$WORK" "$WORK/missing.script"; do
  case $script in
    "$WORK/large.script") reason="larger than 1048576 bytes" ;;
    "$WORK/missing.script") reason="No such file or directory" ;;
    *) reason="not a regular file" ;;
  esac
  rm -f "$WORK/log"
  STATUS=0
  KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$script" KESTREL_LOG="$WORK/log" \
    timeout 20 "$KESTREL_BIN/kestrel2" 2> "$WORK/stderr" || STATUS=$?
  expect_status 3
  expect_log "script error 0: cannot read $script: $reason"
  grep -qF "script error 0: cannot read $script: $reason" "$WORK/stderr" || fail "$script: no error on stderr"
done

# A FIFO as the log is refused at once (nothing reads it, and a writer would wait for a reader
# forever): the log goes to the standard error stream and the run goes on.
printf '%s\n' "$TITLE" quit > "$WORK/script"
STATUS=0
KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/fifo" \
  timeout 20 "$KESTREL_BIN/kestrel2" 2> "$WORK/log" || STATUS=$?
expect_status 0
expect_log "event log: cannot create $WORK/fifo: not a regular file"
expect_log "task 5 HandleTitleInput"
expect_log "exit 0"
echo "1 passed, 0 failed"
