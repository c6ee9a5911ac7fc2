#!/usr/bin/env bash
# Full screen in a real window, without and then with a window manager (openbox): Ctrl held on the
# OPTION dialog's OK and OK to the question give a window that covers the 1280x1024 screen and
# shows the whole title twice enlarged, centred; a click on the title's start button there opens
# the save-slot screen. With KESTREL_SHOTS set, the screens are written there as PNG.
if [ "${1:-}" != "--inside" ]; then
  : "${KESTREL_BIN:?the folder of the built programs}"
  : "${KESTREL_TOOLS:?the folder of the built tools}"
fi
xvfb_tools="openbox xprop xwininfo"
source "$(dirname "$0")/xvfb_lib.sh" "$0" "$@"

dir="$WORK/game"
game_folder "$dir"
"$KESTREL_TOOLS/ktool" save new "$dir" --hero 1 --name エルリア --slot 2 > /dev/null  # no import question

# The title and the save-slot screen as the scripted run draws them.
cat > "$WORK/script" << SCRIPT
dialog 103 press 1
mouse 600 460
wait task HandleTitleInput 2000
screenshot $WORK/ref-title.bmp
press enter
wait task HandleSaveSlotInput 2000
wait frames 5
screenshot $WORK/ref-slots.bmp
quit
SCRIPT
KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" SDL_VIDEODRIVER=dummy \
  timeout 120 "$KESTREL_BIN/kestrel2x" || fail "the scripted run ended with status $?"
rm -f "$dir/k_opt.sys"

# The 640x480 picture twice enlarged in the middle of the 1280x1024 screen.
scale=2
left=0
top=32

run_full_screen() {
  mode=$1
  what=$mode
  rm -f "$dir/k_opt.sys"
  "$KESTREL_BIN/kestrel2x" > "$WORK/out" 2>&1 &
  window_pid=$!
  wait_focus_named "Kestrelmoor裏技ツールNew Ver 1.4U" "no OPTION dialog"
  xdotool keydown ctrl
  sleep 0.2
  xdotool key Return
  wait_focus_named "Kestrelmoor裏技ツールNew" "no full-screen question"
  xdotool key Return
  sleep 0.2
  xdotool keyup ctrl

  wait_screen ref-title.bmp 0 0 640 480
  wait_shown_window "no game window"
  local geometry
  geometry=$(xwininfo -id "$shown_window" | grep -o -- '-geometry [0-9x+-]*')
  case $geometry in
    "-geometry 1280x1024+0+0" | "-geometry 1280x1024-0-0") ;;
    *) fail "$mode: the full-screen window has $geometry" ;;
  esac
  shot "$mode-title"

  # The start button, at 320 300 in the picture.
  press_mouse $((left + 320 * scale)) $((top + 300 * scale))
  wait_screen ref-slots.bmp 0 0 640 40
  shot "$mode-slots"
  kill "$window_pid"
  wait "$window_pid" 2> /dev/null || true
  window_pid=
  [ "$(od -An -tx1 "$dir/k_opt.sys" | tr -d ' \n')" = "17" ] || fail "$mode: k_opt.sys is not full screen"
}

export KESTREL_PROGRAM_DIR="$dir"
run_full_screen no-wm

start_openbox
run_full_screen openbox
echo "1 passed, 0 failed"
