#!/usr/bin/env bash
# A second game started while one runs exits 0 at once, showing nothing.
source "$(dirname "$0")/lib.sh"

dir="$WORK/game"
make_program_dir "$dir"

# The first game runs until the test lets it go.
printf 'dialog 103 press 1\nwait frames 5\n' > "$WORK/first.script"
for i in $(seq 1 400); do printf 'wait frames 50\n' >> "$WORK/first.script"; done
printf 'quit\n' >> "$WORK/first.script"
KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/first.script" KESTREL_LOG="$WORK/first.log" \
  timeout 120 "$KESTREL_BIN/kestrel2x" &
first=$!
for i in $(seq 1 600); do
  grep -q "^task 4" "$WORK/first.log" 2>/dev/null && break
  sleep 0.05
done
grep -q "^task 4" "$WORK/first.log" || fail "the first game did not start"

for program in kestrel2x kestrel2 kestrel1; do
  run_game "$program" "$dir" "quit"
  expect_status 0
  lines=$(grep -vc '^exit 0$' "$WORK/log" || true)
  [ "$lines" -eq 0 ] || fail "$program (second instance) did more than exit"
done

kill "$first" 2>/dev/null || true
wait "$first" 2>/dev/null || true
echo "1 passed, 0 failed"
