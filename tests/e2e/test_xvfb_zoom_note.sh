#!/usr/bin/env bash
# A zoom that the 1280x1024 desktop cannot show whole: without a window manager two times fits and
# is taken; under openbox, whose window frame leaves less than 960 rows, the OPTION dialog says that
# the window will be shown at one time (in the real dialog too, and only while two times is
# checked), the window opens at 640x480, and the options file keeps the choice of two times.
# With KESTREL_SHOTS set, the dialog with and without the note is written there as PNG.
if [ "${1:-}" != "--inside" ]; then
  : "${KESTREL_BIN:?the folder of the built programs}"
fi
xvfb_tools="openbox xprop xwininfo"
source "$(dirname "$0")/xvfb_lib.sh" "$0" "$@"

dir="$WORK/game"
game_folder "$dir"
export KESTREL_PROGRAM_DIR="$dir"
note='1019="※この画面には2倍が収まらない為、\n　1倍で表示します。"'
opt_byte() { od -An -tx1 "$dir/k_opt.sys" | tr -d ' \n'; }

# scripted WM NOTE WINDOW: the scripted start with two times stored, in this X server: the dialog's
# note as logged and the window's last size.
scripted() {
  printf '\x23' > "$dir/k_opt.sys"
  printf 'dialog 103 press 1\nwait frames 5\nquit\n' > "$WORK/script"
  KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" timeout 120 "$KESTREL_BIN/kestrel2x" ||
    fail "$1: the scripted run ended with status $?"
  grep -qF " $2 result=1" "$WORK/log" || fail "$1: the dialog was not logged with $2: $(grep '^dialog 103' "$WORK/log")"
  [ "$(grep '^window ' "$WORK/log" | tail -n 1)" = "window $3" ] || fail "$1: the window is not $3: $(grep '^window ' "$WORK/log")"
  [ "$(opt_byte)" = "23" ] || fail "$1: k_opt.sys holds $(opt_byte)"
}
scripted "no window manager" '1019=""' 1280x960
start_openbox
scripted openbox "$note" 640x480

# note_ink: the ink in the note's place of the focused dialog.
note_ink() {
  xwd -id "$(xdotool getwindowfocus)" -silent > "$WORK/dialog.xwd"
  python3 "$xvfb_here/ink_count.py" "$WORK/dialog.xwd" 32 174 312 40
}

# wait_note TEST NUMBER WHAT: until the ink in the note's place passes the test (-gt 100: the note
# shows; -eq 0: none), failing saying WHAT.
wait_note() {
  local deadline=$((SECONDS + 10)) ink=
  while [ $SECONDS -lt $deadline ]; do
    ink=$(note_ink) || ink=
    [[ $ink =~ ^[0-9]+$ ]] && [ "$ink" "$1" "$2" ] && return 0
    sleep 0.1
  done
  fail "$3 (${ink:-no} pixels of ink)"
}

# The real dialog: the note while two times is checked, none once it is unchecked.
printf '\x23' > "$dir/k_opt.sys"
stored=$(stat -c %i "$dir/k_opt.sys")
"$KESTREL_BIN/kestrel2x" > "$WORK/out" 2>&1 &
window_pid=$!
wait_focus_named "Kestrelmoor裏技ツールNew Ver 1.4U" "no OPTION dialog"
wait_note -gt 100 "the dialog shows no note"
shot zoom-note
click 42 105  # the two-times box
wait_note -eq 0 "the note stayed after two times was unchecked"
shot zoom-unchecked
click 42 105
wait_note -gt 100 "the note did not come back with two times"
xdotool key Return
# The choice is stored as the dialog closes, in a new file put in the old one's place; the window
# takes its size right after.
deadline=$((SECONDS + 10))
until [ "$(stat -c %i "$dir/k_opt.sys" 2> /dev/null)" != "$stored" ]; do
  [ $SECONDS -lt $deadline ] || fail "k_opt.sys was not written when the dialog closed"
  sleep 0.1
done
[ "$(opt_byte)" = "23" ] || fail "k_opt.sys holds $(opt_byte), not the choice of two times"
wait_window "Kestrelmoor 裏技ツールNew" 640x480 "the game window is not 640x480"
echo "1 passed, 0 failed"
