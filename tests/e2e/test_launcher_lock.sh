#!/usr/bin/env bash
# The launcher and the instance locks: while a game runs, starting refuses with the running-game
# message; a second launcher leaves at once; once the game has ended, the game the launcher starts
# takes the lock (the launcher's probe never holds it).
source "$(dirname "$0")/lib.sh"

games="$WORK/Game Data"
make_program_dir "$games"
dir="$WORK/Menu Folder"
mkdir -p "$dir/GMDATA"
started="$WORK/started.log"
# GMDATA/kestrel2 records its start, then runs the real game with a script of its own.
printf 'dialog 103 press 1\nwait frames 5\nquit\n' > "$WORK/game.script"
cat > "$dir/GMDATA/kestrel2" <<EOS
#!/bin/sh
echo "\$0|\$#" >> "$started"
KESTREL_PROGRAM_DIR="$games" KESTREL_SCRIPT="$WORK/game.script" KESTREL_LOG="$WORK/game.log" \\
  exec "$KESTREL_BIN/kestrel2"
EOS
chmod +x "$dir/GMDATA/kestrel2"

run_menu() {
  printf '%s\n' "$1" > "$WORK/script"
  STATUS=0
  KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" \
    timeout 120 "$KESTREL_BIN/kestrelmenu" 2> "$WORK/stderr" || STATUS=$?
  cat "$WORK/stderr" >&2
}

start_running_game kestrel2x "$games"

# Pressed twice: the running-game message each time, nothing started, the choice still stored.
run_menu "dialog 103 check 1001 on
dialog 103 press 1
answer ok
dialog 103 press 1
answer ok
dialog 103 press 2"
expect_status 0
[ "$(grep -c 'msgbox type=0x00 caption="KestrelmoorⅠ＆ⅡGildane" text="既にゲームを起動させています！' "$WORK/log")" -eq 2 ] ||
  fail "the running-game message was not shown twice"
[ ! -e "$started" ] || fail "a game was started while one runs"
[ "$(od -An -tx1 "$dir/kmenu_sys.dat" | tr -d ' \n')" = "08" ] || fail "the choice was not stored"

# A launcher that stays open keeps a second one out; the second leaves without a word but a line on
# standard error naming the lock. The first
# has taken its lock once it has shown the free-space warning.
printf 'answer ok\nwait ms 60000\ndialog 103 press 2\n' > "$WORK/menu1.script"
KESTREL_FREE_MB=5 KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/menu1.script" KESTREL_LOG="$WORK/menu1.log" \
  timeout 120 "$KESTREL_BIN/kestrelmenu" &
menu=$!
wait_for_log "$WORK/menu1.log" "^msgbox" || true
grep -q "^msgbox type=0x80.*now free space = 5MB" "$WORK/menu1.log" || fail "the first launcher did not start"
run_menu "dialog 103 press 2"
expect_status 0
[ "$(cat "$WORK/log")" = "exit 0" ] || fail "the second launcher did more than exit"
expect_stderr "kestrelmenu: not started: another launcher holds the lock $KESTREL_LOCK_DIR/hTLKKestrel_MENU.lock"
kill "$menu" 2>/dev/null || true
wait "$menu" 2>/dev/null || true

# The game ends; the launcher's start now runs the game, which takes the lock and plays.
stop_running_game
run_menu "dialog 103 press 1
dialog 103 press 2"
expect_status 0
expect_no_log "msgbox"
wait_for_log "$WORK/game.log" "^exit" || true
grep -q "^task 4" "$WORK/game.log" || fail "the game the launcher started did not run: $(cat "$WORK/game.log" 2>/dev/null)"
[ "$(cat "$started")" = "$dir/GMDATA/kestrel2|0" ] || fail "the game was started as: $(cat "$started")"
echo "1 passed, 0 failed"
