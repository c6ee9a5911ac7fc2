#!/usr/bin/env bash
# Start-up refusals and warnings.
source "$(dirname "$0")/lib.sh"

# Without the music archive each program refuses with its own text and ends with status 0; a line
# on standard error names the file it missed and the folder it looked in.
declare -A refusal=(
  [kestrel2x]="ツールを起動できません！"
  [kestrel2]="ゲームを起動できません！"
  [kestrel1]="ゲームを起動できません！"
)
for program in kestrel2x kestrel2 kestrel1; do
  dir="$WORK/nodata-$program"
  make_program_dir "$dir"
  rm "$dir/DATA4.QZ7"
  run_game "$program" "$dir" "answer ok"
  expect_status 0
  expect_log "msgbox type=0x80"
  expect_log "${refusal[$program]}"
  expect_log "exit 0"
  expect_no_log "task 4"
  expect_stderr "$program: not started: no DATA4.QZ7 in $dir/"
done

# Game I also requires data2.qz7.
dir="$WORK/nodata2"
make_program_dir "$dir"
rm "$dir/data2.qz7"
run_game kestrel1 "$dir" "answer ok"
expect_status 0
expect_log "ゲームを起動できません！"
expect_stderr "kestrel1: not started: no DATA2.QZ7 in $dir/"
# Game II needs it too, for its data version: the archive's not-found box, then the window's.
run_game kestrel2x "$dir" "answer ok
answer ok"
expect_status 0
expect_log "data2.qz7 が見つかりません"
expect_log "ウインドウを作成できませんでした。"
expect_no_log "task 4"

# Less than 10 MB free: the warning, then start-up goes on.
dir="$WORK/lowspace"
make_program_dir "$dir"
KESTREL_FREE_MB=9 run_game kestrel2x "$dir" "answer ok
dialog 103 press 1
wait frames 3
quit"
expect_status 0
expect_log "now free space = 9MB"
expect_log "msgbox type=0x80"
expect_log "task 4"
expect_log "window 640x480"
KESTREL_FREE_MB=10 run_game kestrel2x "$dir" "dialog 103 press 1
wait frames 3
quit"
expect_status 0
expect_no_log "msgbox"

# A message box that the script does not answer ends the run with status 3.
KESTREL_FREE_MB=9 run_game kestrel2x "$dir" "wait frames 3
quit"
expect_status 3
expect_log "no answer"
# A quit before the first frame closes the window and skips only the initialisation: the start-up
# options still come, their dialog ends at once unanswered and the options file is written, and no
# frame runs. With "/sv" and one save, the wait for a partner comes instead and ends the same way.
dir="$WORK/quit"
make_program_dir "$dir"
run_game kestrel2x "$dir" "quit"
expect_status 0
expect_log "dialog 103"
expect_log "result=-1"
expect_no_log "task 4"
[ -f "$dir/k_opt.sys" ] || fail "the options file was not written"
"$KESTREL_TOOLS/ktool" save new "$dir" --hero 0 --name テスト --slot 1 >/dev/null
printf 'quit\n' > "$WORK/script"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
STATUS=0
KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" KESTREL_TRADE_PORT=$port \
  timeout 120 "$KESTREL_BIN/kestrel2x" /sv NAME || STATUS=$?
expect_status 0
expect_log "dialog 106"
expect_no_log "dialog 103"
expect_no_log "task 4"
echo "1 passed, 0 failed"
