#!/usr/bin/env bash
# The party page in full screen under a window manager (openbox), with no program to open pages:
# SYSTEM → 詳細部隊リストを出力 → OK minimises the game and leaves full screen; the failure box shows;
# after its OK the game is back, in full screen, showing the base again. Over the SYSTEM dialog and
# the boxes the system pointer shows; over the picture it is hidden. With KESTREL_SHOTS set, the
# screens are written there as PNG.
if [ "${1:-}" != "--inside" ]; then
  : "${KESTREL_BIN:?the folder of the built programs}"
  : "${KESTREL_TOOLS:?the folder of the built tools}"
  [ -x "$KESTREL_TOOLS/cursor_image" ] || { echo "skipped: cursor_image is not built"; exit 0; }
fi
xvfb_tools="openbox xprop xwininfo"
source "$(dirname "$0")/xvfb_lib.sh" "$0" "$@"

dir="$WORK/game"
game_folder "$dir"
"$KESTREL_TOOLS/ktool" save new "$dir" --hero 0 --name アレス --slot 1 --mercenaries 8 > /dev/null

# The title, the save-slot screen and the base as the scripted run draws them, with the pointer at
# 600 460 (of the base, the part above the help text, which follows what the pointer passed over).
cat > "$WORK/script" << SCRIPT
dialog 103 press 1
mouse 600 460
wait task HandleTitleInput 3000
screenshot $WORK/ref-title.bmp
press enter
wait task HandleSaveSlotInput 3000
wait frames 5
screenshot $WORK/ref-slots.bmp
click 120 100
answer ok
wait task HandleBaseSceneInput 8000
mouse 600 460
wait frames 30
screenshot $WORK/ref-base.bmp
quit
SCRIPT
KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" SDL_VIDEODRIVER=dummy \
  timeout 120 "$KESTREL_BIN/kestrel2x" || fail "the scripted run ended with status $?"
rm -f "$dir/k_opt.sys"

start_openbox
# The 640x480 picture twice enlarged in the middle of the 1280x1024 screen.
scale=2
left=0
top=32
caption="Kestrelmoor裏技ツールNew"

# wait_game_state STATE WHAT: until the window manager holds the game's window in STATE (Iconic,
# Normal), failing saying WHAT.
wait_game_state() {
  local deadline=$((SECONDS + 10)) state=
  while [ $SECONDS -lt $deadline ]; do
    state=$(xprop -id "$game" WM_STATE 2> /dev/null) || state=
    [[ $state == *"window state: $1"* ]] && return 0
    sleep 0.1
  done
  fail "$2 (${state:-no WM_STATE})"
}

# No program on the search path opens the page.
mkdir -p "$WORK/no-programs"
KESTREL_PROGRAM_DIR="$dir" PATH="$WORK/no-programs" "$KESTREL_BIN/kestrel2x" > "$WORK/out" 2>&1 &
window_pid=$!
wait_focus_named "$caption Ver 1.4U" "no OPTION dialog"
xdotool keydown ctrl
sleep 0.2
xdotool key Return
wait_focus_named "$caption" "no full-screen question"
xdotool key Return
sleep 0.2
xdotool keyup ctrl

# The title, the save-slot screen, slot 1 and the tools' instructions box. Once the title shows in
# full screen the dialogs are gone, and the game's window is the one it shows.
wait_screen ref-title.bmp 0 0 640 480
wait_shown_window "no game window"
game=$shown_window
press_mouse $((left + 320 * scale)) $((top + 300 * scale))  # the start button
wait_screen ref-slots.bmp 0 0 640 40
press_mouse $((left + 120 * scale)) $((top + 100 * scale))
wait_focus_named "$caption" "no instructions box"
xdotool key Return
wait_screen ref-base.bmp 0 0 640 380
pointer_is "the base" $((left + 300 * scale)) $((top + 300 * scale)) hidden

# SYSTEM, the export button, OK to the question.
press_mouse $((left + 600 * scale)) $((top + 20 * scale))
wait_focus_other "$game" "Kestrelmoor 裏技ツールNew" "no SYSTEM dialog"
pointer_is "the SYSTEM dialog" $(focus_middle) shown
shot party-system-dialog
read -r x y _ <<< "$focus_geometry"
press_mouse $((x + 357)) $((y + 26))  # 詳細部隊リストを出力(.htm)
wait_focus_named "$caption" "no question after the export"
pointer_is "the question" $(focus_middle) shown
question=$(xdotool getwindowfocus)
xdotool key Return

# The failure box, over a desktop without the game.
wait_focus_other "$question" "$caption" "no failure box"
pointer_is "the failure box" $(focus_middle) shown
shot party-failure-box
wait_game_state Iconic "the game was not minimised for the page"
xdotool key Return

# The game is back in full screen and shows the base again.
wait_game_state Normal "the game stayed minimised after the failure box"
wait_screen ref-base.bmp 0 0 640 380
geometry=$(xwininfo -id "$game" | grep -o -- '-geometry [0-9x+-]*')
case $geometry in
  "-geometry 1280x1024+0+0" | "-geometry 1280x1024-0-0") ;;
  *) fail "after the failure box the game window has $geometry, not full screen" ;;
esac
pointer_is "the base after the box" $((left + 300 * scale)) $((top + 300 * scale)) hidden
shot party-back
echo "1 passed, 0 failed"
