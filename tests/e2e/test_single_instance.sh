#!/usr/bin/env bash
# A second game started while one runs exits 0 at once, showing nothing; a line on standard error
# names the lock it found taken.
source "$(dirname "$0")/lib.sh"

dir="$WORK/game"
make_program_dir "$dir"
start_running_game kestrel2x "$dir"

for program in kestrel2x kestrel2 kestrel1; do
  run_game "$program" "$dir" "quit"
  expect_status 0
  lines=$(grep -vc '^exit 0$' "$WORK/log" || true)
  [ "$lines" -eq 0 ] || fail "$program (second instance) did more than exit"
  expect_stderr "$program: not started: another game holds the lock $KESTREL_LOCK_DIR/hTLKKestrel_1_2.lock"
done

stop_running_game
echo "1 passed, 0 failed"
