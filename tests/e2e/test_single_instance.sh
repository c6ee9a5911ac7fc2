#!/usr/bin/env bash
# A second game started while one runs exits 0 at once, showing nothing; a line on standard error
# names the lock it found taken. A link planted at the lock's place is not followed: the game and the
# launcher start no further and say so on standard error and in a stop box, never that another
# program holds the lock. A lock file that others could read, left by an earlier build, is made the
# user's alone by the game that takes it.
source "$(dirname "$0")/lib.sh"

dir="$WORK/game"
make_program_dir "$dir"
touch "$KESTREL_LOCK_DIR/hTLKKestrel_1_2.lock"
chmod 644 "$KESTREL_LOCK_DIR/hTLKKestrel_1_2.lock"
start_running_game kestrel2x "$dir"
rights=$(stat -c %a "$KESTREL_LOCK_DIR/hTLKKestrel_1_2.lock")
[ "$rights" = 600 ] || fail "the running game's lock file has rights $rights, not 600"

for program in kestrel2x kestrel2 kestrel1; do
  run_game "$program" "$dir" "quit"
  expect_status 0
  lines=$(grep -vc '^exit 0$' "$WORK/log" || true)
  [ "$lines" -eq 0 ] || fail "$program (second instance) did more than exit"
  expect_stderr "$program: not started: another game holds the lock $KESTREL_LOCK_DIR/hTLKKestrel_1_2.lock"
done

stop_running_game

menu="$WORK/menu"
mkdir -p "$menu"
for program in kestrel2 kestrelmenu; do
  lock=$KESTREL_LOCK_DIR/hTLKKestrel_1_2.lock
  [ "$program" = kestrelmenu ] && lock=$KESTREL_LOCK_DIR/hTLKKestrel_MENU.lock
  rm -f "$lock"
  ln -s "$WORK/pointed_at" "$lock"
  [ "$program" = kestrelmenu ] && folder=$menu || folder=$dir
  run_game "$program" "$folder" "answer ok
quit"
  expect_status 0
  [ ! -e "$WORK/pointed_at" ] || fail "$program made a file where the link points"
  grep -q "^$program: not started: the lock cannot be used: $lock is a symbolic link" "$WORK/stderr" ||
    fail "$program did not say why it did not start"
  expect_log "msgbox type=0x20"
  expect_log "ロックファイルを使えない為、起動できません。"
  expect_no_log "task 4"
  rm -f "$lock"
done
echo "1 passed, 0 failed"
