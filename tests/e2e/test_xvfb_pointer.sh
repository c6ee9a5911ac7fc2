#!/usr/bin/env bash
# In a real window the game draws its pointer where the mouse is: the pointer put once on a place
# of the window (no further motion) shows there, as in the scripted picture with the mouse there.
# The system's pointer is hidden there, and shows over the dialogs and message boxes: over the
# OPTION dialog and over the version box (Ctrl+V) the X pointer's image has visible pixels.
if [ "${1:-}" != "--inside" ]; then
  : "${KESTREL_BIN:?the folder of the built programs}"
  : "${KESTREL_TOOLS:?the folder of the built tools}"
  [ -x "$KESTREL_TOOLS/cursor_image" ] || { echo "skipped: cursor_image is not built"; exit 0; }
fi
xvfb_tools=xwininfo
source "$(dirname "$0")/xvfb_lib.sh" "$0" "$@"

dir="$WORK/game"
game_folder "$dir"
"$KESTREL_TOOLS/ktool" save new "$dir" --slot 1 --hero 0 --name ファイン > /dev/null  # no import question
export KESTREL_PROGRAM_DIR="$dir"

# The title with the pointer at each place, as the scripted run draws it.
places="600 460
130 90"
script="dialog 103 press 1
wait task HandleTitleInput 2000"
n=0
while read -r x y; do
  script+="
mouse $x $y
wait frames 3
screenshot $WORK/ref-$n.bmp"
  n=$((n + 1))
done <<< "$places"
printf '%s\nquit\n' "$script" > "$WORK/script"
KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" SDL_VIDEODRIVER=dummy \
  timeout 120 "$KESTREL_BIN/kestrel2x" || fail "the scripted run ended with status $?"
rm -f "$dir/k_opt.sys"

"$KESTREL_BIN/kestrel2x" > "$WORK/out" 2>&1 &
window_pid=$!
wait_focus_named "Kestrelmoor裏技ツールNew Ver 1.4U" "no OPTION dialog"
pointer_is "the OPTION dialog" $(focus_middle) shown
shot pointer-option
xdotool key Return  # the OPTION dialog: a window at zoom 1
wait_window "Kestrelmoor 裏技ツールNew" 640x480 "no 640x480 game window"
left=$(echo "$window_geometry" | cut -d+ -f2)
top=$(echo "$window_geometry" | cut -d+ -f3)

n=0
while read -r x y; do
  xdotool mousemove $((left + x)) $((top + y))
  differences=
  for _ in $(seq 60); do
    sleep 0.25
    xwd -root -silent > "$WORK/screen.xwd"
    differences=$(python3 "$xvfb_here/compare_window.py" "$WORK/screen.xwd" "$WORK/ref-$n.bmp" "$left" "$top")
    [ "$differences" -eq 0 ] && break
  done
  [ "$differences" -eq 0 ] || { shot "pointer-$n"; fail "with the mouse at $x $y the window differs in $differences pixels"; }
  pointer_is "the game at $x $y" $((left + x)) $((top + y)) hidden
  n=$((n + 1))
done <<< "$places"

# The version box (Ctrl+V) over the title: a message box shows the pointer; back on the title it
# hides again.
xdotool keydown ctrl keydown v
sleep 0.3
xdotool keyup v keyup ctrl
wait_focus_named "Kestrelmoor裏技ツールNew" "no version box"
pointer_is "the version box" $(focus_middle) shown
shot pointer-version-box
xdotool key Return
pointer_is "the game after the box" $((left + 130)) $((top + 90)) hidden
echo "1 passed, 0 failed"
