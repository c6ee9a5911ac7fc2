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

# The real dialog: the note while two times is checked, none once it is unchecked.
printf '\x23' > "$dir/k_opt.sys"
"$KESTREL_BIN/kestrel2x" > "$WORK/out" 2>&1 &
window_pid=$!
wait_focus_named "Kestrelmoor裏技ツールNew Ver 1.4U" "no OPTION dialog"
shot zoom-note
[ "$(note_ink)" -gt 100 ] || fail "the dialog shows no note"
click 42 105  # the two-times box
shot zoom-unchecked
[ "$(note_ink)" -eq 0 ] || fail "the note stayed after two times was unchecked"
click 42 105
[ "$(note_ink)" -gt 100 ] || fail "the note did not come back with two times"
xdotool key Return
game=
for _ in $(seq 100); do
  game=$(xwininfo -root -tree | grep '"kestrel2x"' | grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' | head -n 1)
  [ -n "$game" ] && [ "$(opt_byte)" = "23" ] && break
  sleep 0.1
done
case $game in
  640x480+*) ;;
  *) fail "the game window is $game, not 640x480" ;;
esac
[ "$(opt_byte)" = "23" ] || fail "k_opt.sys holds $(opt_byte), not the choice of two times"
echo "1 passed, 0 failed"
