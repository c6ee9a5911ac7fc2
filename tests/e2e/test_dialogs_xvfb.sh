#!/usr/bin/env bash
# Under Xvfb the dialogs and message boxes are real windows: dialogshow shows them one after the
# other and xdotool answers them with real keys and clicks; one is asked for on a worker thread, one
# ends on a message posted from another thread, the last is the tools edition's rare-weapon dialog.
# With KESTREL_SHOTS set, a screenshot of each window is written there as PNG (to look at the
# Japanese texts).
if [ "${1:-}" != "--inside" ]; then
  : "${KESTREL_TOOLS:?the folder of the built tools}"
  [ -x "$KESTREL_TOOLS/dialogshow" ] || { echo "skipped: dialogshow is not built"; exit 0; }
fi
source "$(dirname "$0")/xvfb_lib.sh" "$0" "$@"
mkdir -p "$WORK/open"
: > "$WORK/open/k_index.dat"
: > "$WORK/open/notes.txt"

fail() {
  echo "FAIL: $*" >&2
  echo "--- answers" >&2
  cat "$WORK/out" >&2 || true
  echo "--- errors" >&2
  cat "$WORK/err" >&2 || true
  exit 1
}

# wait_for TITLE: until a dialog's window with this title has the input focus (the game window has
# the same title as the system dialog).
game_window=
wait_for() {
  for _ in $(seq 100); do
    local focus
    focus=$(xdotool getwindowfocus 2> /dev/null || true)
    if [ -n "$focus" ] && [ "$focus" != "$game_window" ] &&
       [ "$(xdotool getwindowname "$focus" 2> /dev/null || true)" = "$1" ]; then
      sleep 0.2  # a few frames drawn
      return 0
    fi
    sleep 0.1
  done
  fail "no window \"$1\" (focus: $(xdotool getwindowfocus getwindowname 2> /dev/null || true))"
}

# expect LINE: dialogshow printed it (waits for it a little).
expect() {
  for _ in $(seq 50); do
    grep -qxF -- "$1" "$WORK/out" && return 0
    sleep 0.1
  done
  fail "no answer line \"$1\""
}

"$KESTREL_TOOLS/dialogshow" "$WORK/open" > "$WORK/out" 2> "$WORK/err" &
window_pid=$!

# A Yes/No/Cancel message box: Esc is Cancel.
wait_for "Kestrelmoor裏技ツールNew"
for id in $(xdotool search --name Kestrelmoor); do
  [ "$(xdotool getwindowname "$id")" = "Kestrelmoor 裏技ツールNew" ] && game_window=$id
done
[ -n "$game_window" ] || fail "no game window"
shot 1-message-box
xdotool key Escape
expect "box -1"

# The party page's question: the underscore of the page's name is a line of ink under the letters
# (at least 7 of its 8 pixels dark). Enter is OK.
wait_for "Kestrelmoor裏技ツールNew"
shot 1b-export-box
xwd -id "$(xdotool getwindowfocus)" -silent > "$WORK/box.xwd"
underline=$(python3 "$xvfb_here/underline_ink.py" "$WORK/box.xwd" 0 60)
[ "$underline" -ge 7 ] || fail "the underscore of km2_1.htm shows $underline dark pixels"
xdotool key Return
expect "export 0"

# OPTION: a click on the three-times box, then Enter for OK.
wait_for "Kestrelmoor裏技ツールNew Ver 1.4U"
click 40 131
shot 2-option
xdotool key Return
expect "option 1 33"

# SYSTEM: a wrong address gives the input-error box and keeps the dialog; Esc cancels it.
wait_for "Kestrelmoor 裏技ツールNew"
click 250 283
xdotool type --delay 50 "abc"
click 200 247
wait_for "入力エラー"
shot 3-input-error
xdotool key Return
wait_for "Kestrelmoor 裏技ツールNew"
shot 4-system
xdotool key Escape
expect "system -1 03 abc"

# The message dialog does not end on Esc, only on OK.
wait_for "KESTREL MOORⅡ"
shot 5-message
xdotool key Escape
sleep 0.3
[ "$(xdotool getwindowfocus getwindowname)" = "KESTREL MOORⅡ" ] || fail "Esc closed the message dialog"
xdotool key Return
expect "message 0"

# DATA SELECT with slots 2 and 3: Enter on the disabled first button does nothing.
wait_for "KESTREL MOORⅡ  - DATA SELECT -"
shot 6-data-select
xdotool key Return
sleep 0.3
click 166 130
expect "select 2"

# The open-file dialog: a name typed into the name box.
wait_for "「ケストレルムーアⅠ」のセーブデータ(k_index.dat)を選択して下さい"
shot 7-open-file
click 300 298
xdotool type --delay 30 "k_index.dat"
xdotool key Return
expect "open 0 $WORK/open/k_index.dat"

# DATA SELECT asked for on a worker thread: its answer reaches the worker.
wait_for "KESTREL MOORⅡ  - DATA SELECT -"
click 166 94
expect "worker 1"

# A dialog ended by a message posted from another thread.
expect "posted 7"

# The rare-weapon transfer of the tools edition: Esc closes it with 2.
wait_for "レア武器転送"
shot 8-rare-weapons
xdotool key Escape
expect "rare 2"
expect "done"
wait_ended "dialogshow did not end after its last dialog"
[ "$program_status" -eq 0 ] || fail "dialogshow ended with status $program_status"
echo "1 passed, 0 failed"
