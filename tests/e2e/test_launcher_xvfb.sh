#!/usr/bin/env bash
# Under Xvfb the launcher is a real window, answered with real clicks and keys: a click on a radio
# button shows its description, "ゲーム開始" starts the tools edition from GMDATA and opens the page
# with the desktop's opener (stand-ins record how they were started), Esc closes and the choice is
# stored; without an opener the page's failure box comes up. The folder has a blank in its name. With KESTREL_SHOTS set, screenshots are written there.
if [ "${1:-}" != "--inside" ]; then
  : "${KESTREL_BIN:?the folder of the built programs}"
fi
source "$(dirname "$0")/xvfb_lib.sh" "$0" "$@"

fail() {
  echo "FAIL: $*" >&2
  echo "--- started" >&2
  cat "$WORK/started.log" >&2 || true
  echo "--- errors" >&2
  cat "$WORK/err" >&2 || true
  echo "--- settings" >&2
  od -An -tx1 "$dir/kmenu_sys.dat" >&2 || true
  exit 1
}

dir="$WORK/Menu Folder"
mkdir -p "$dir/GMDATA" "$dir/SoundTrack" "$WORK/path"
cp "$KESTREL_BIN/kestrelmenu" "$dir/"
echo '<html></html>' > "$dir/SoundTrack/km_sound.html"
# The stand-ins add one line each: the path they were started by, their argument count and arguments.
for program in "$dir/GMDATA/kestrel2x" "$WORK/path/xdg-open"; do
  printf '#!/bin/sh\n{ printf "%%s|%%s" "$0" "$#"; for a in "$@"; do printf "|%%s" "$a"; done; echo; } >> "%s"\n' \
    "$WORK/started.log" > "$program"
  chmod +x "$program"
done
export PATH="$WORK/path:$PATH"

# wait_for TITLE: until the window with this title has the input focus (30 s at the most).
wait_for() {
  for _ in $(seq 300); do
    if [ "$(xdotool getwindowfocus getwindowname 2> /dev/null || true)" = "$1" ]; then
      sleep 0.2
      return 0
    fi
    sleep 0.1
  done
  fail "no window \"$1\" (focus: $(xdotool getwindowfocus getwindowname 2> /dev/null || true))"
}

# wait_started N: until N lines are recorded.
wait_started() {
  for _ in $(seq 300); do
    [ "$(cat "$WORK/started.log" 2> /dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "$(cat "$WORK/started.log" 2> /dev/null | wc -l) starts recorded, expected $1"
}

"$dir/kestrelmenu" > "$WORK/out" 2> "$WORK/err" &
window_pid=$!
wait_for "Kestrelmoor Lumenhold - Menu"
shot 1-launcher

# The tools edition: a click on its radio button, then on "ゲーム開始".
click 40 139
shot 2-tools-edition
click 76 333
wait_started 1
[ "$(sed -n 1p "$WORK/started.log")" = "$dir/GMDATA/kestrel2x|0" ] || fail "the tools edition was started wrongly"

# The sound-track page, then Enter, which is "ゲーム開始" too: the page opens twice.
click 40 165
click 76 333
xdotool key Return
wait_started 3
[ "$(sed -n 2p "$WORK/started.log")" = "$WORK/path/xdg-open|1|$dir/SoundTrack/km_sound.html" ] ||
  fail "the page was opened wrongly"

# Esc closes the launcher, which stores the last start.
xdotool key Escape
wait_ended "Esc did not close the launcher"
[ "$program_status" -eq 0 ] || fail "the launcher ended with status $program_status"
[ "$(od -An -tx1 "$dir/kmenu_sys.dat" | tr -d ' \n')" = "18" ] || fail "kmenu_sys.dat holds the wrong byte"

# No opener to start: the stored choice, the sound-track page, cannot be opened, and the box says so
# with the page's name whole (its underscore a line of ink at least 7 of its 8 pixels long).
mkdir -p "$WORK/no-programs"
PATH="$WORK/no-programs" "$dir/kestrelmenu" > "$WORK/out" 2> "$WORK/err" &
window_pid=$!
wait_for "Kestrelmoor Lumenhold - Menu"
click 76 333
wait_for "KestrelmoorⅠ＆ⅡGildane"
shot 3-page-not-opened
xwd -id "$(xdotool getwindowfocus)" -silent > "$WORK/box.xwd"
underline=$(python3 "$xvfb_here/underline_ink.py" "$WORK/box.xwd" -1)
[ "$underline" -ge 7 ] || fail "the underscore of km_sound.html shows $underline dark pixels"
xdotool key Return
wait_for "Kestrelmoor Lumenhold - Menu"
xdotool key Escape
wait_ended "Esc did not close the launcher after the box"
[ "$program_status" -eq 0 ] || fail "the launcher ended with status $program_status"
[ "$(wc -l < "$WORK/started.log")" -eq 3 ] || fail "something was started without an opener"
echo "1 passed, 0 failed"
