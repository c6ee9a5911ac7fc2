#!/usr/bin/env bash
# Under an X server a player starts a new game with real clicks in the game window: the title's
# start, slot 1, hero 0, one kana, OK and Yes; Ctrl+S at the save-slot screen, the hero choice and
# the name entry writes the pictures those screens show; the new game is saved with the typed name.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed: skipped"
    exit 0
  fi
done
: "${KESTREL_TOOLS:?the folder of the built tools}"

# The scenes as the scripted run shows them, to recognise them in the real window.
dir="$WORK/game"
make_program_dir "$dir"
"$KESTREL_TOOLS/ktool" save new "$dir" --hero 1 --name エルリア --slot 2  # no import question
run_game kestrel2x "$dir" "dialog 103 press 1
mouse 600 460
wait task HandleTitleInput 2000
screenshot $WORK/ref-title.bmp
press enter
wait task HandleSaveSlotInput 2000
wait frames 5
screenshot $WORK/ref-slots.bmp
press f1
wait task HandleHeroChoiceInput 2000
screenshot $WORK/ref-hero.bmp
press left
wait task HandleNameEntryInput 2000
screenshot $WORK/ref-name.bmp
quit"
expect_status 0
rm -f "$dir/k_opt.sys"

cat > "$WORK/inside.sh" << INSIDE
set -u
fail() { echo "FAIL: \$*" >&2; exit 1; }
# within TRIES PAUSE WHAT COMMAND...: the command again and again, PAUSE seconds apart, until it
# succeeds; after TRIES tries the test fails saying WHAT.
within() {
  local tries=\$1 pause=\$2 what=\$3 i
  shift 3
  for i in \$(seq \$tries); do
    "\$@" && return 0
    sleep \$pause
  done
  fail "\$what"
}
KESTREL_PROGRAM_DIR="$dir" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy KESTREL_LOCK_DIR="$KESTREL_LOCK_DIR" \
  "$KESTREL_BIN/kestrel2x" &
game=\$!
trap 'kill \$game 2> /dev/null; wait \$game 2> /dev/null' EXIT

# The OPTION dialog at start-up: Enter is OK.
option_focused() { [ "\$(xdotool getwindowfocus getwindowname 2> /dev/null)" = "Kestrelmoor裏技ツールNew Ver 1.4U" ]; }
within 200 0.1 "no OPTION dialog" option_focused
sleep 0.3
xdotool key Return
window=
game_focused() {
  window=\$(xdotool search --onlyvisible --pid \$game 2> /dev/null | head -n 1)
  [ -n "\$window" ] && [ "\$(xdotool getwindowfocus 2> /dev/null)" = "\$window" ]
}
within 200 0.1 "no game window with the focus" game_focused

# shot: Ctrl+S held long enough for a frame to see it; the picture lands beside the program. Every
# frame that sees the keys held writes it again, so it is taken once it is whole and stays the same
# for a moment; false when none came.
shot() {
  local last= now i
  rm -f "$dir/scr_shot.bmp"
  xdotool keydown ctrl keydown s
  sleep 0.15
  xdotool keyup s keyup ctrl
  for i in \$(seq 40); do
    now=\$(stat -c '%s %y' "$dir/scr_shot.bmp" 2> /dev/null)
    [ "\$now" = "\$last" ] && [ "\${now%% *}" = 308278 ] && return 0
    last=\$now
    sleep 0.05
  done
  return 1
}
# wait_scene REF X Y W H: until a Ctrl+S picture matches the scripted one in the rectangle.
wait_scene() {
  for i in \$(seq 120); do
    shot
    if [ "\$(python3 "$here/compare_shots.py" "$dir/scr_shot.bmp" "$WORK/\$1" \$2 \$3 \$4 \$5)" -eq 0 ]; then
      cp "$dir/scr_shot.bmp" "$WORK/real-\$1"
      return 0
    fi
    sleep 0.25
  done
  fail "the window never showed the scene of \$1"
}
click() {
  xdotool mousemove --window \$window \$1 \$2
  sleep 0.1
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
  sleep 0.3
}

xdotool mousemove --window \$window 600 460
wait_scene ref-title.bmp 0 100 640 120
click 320 300
wait_scene ref-slots.bmp 0 0 640 40
click 300 131
# The hero choice dissolves in with its header and panel; the help bar at the bottom comes with the
# scene's first frame, once the plates and heroes are drawn.
wait_scene ref-hero.bmp 0 440 560 40
click 220 150
wait_scene ref-name.bmp 97 100 25 80
click 113 113
within 10 0 "Ctrl+S before OK wrote no picture" shot
cp "$dir/scr_shot.bmp" "$WORK/before-ok.bmp"
click 524 290
# The confirmation comes up over the Yes button's place: wait until that place changes.
confirmation_shown() {
  shot && [ "\$(python3 "$here/compare_shots.py" "$dir/scr_shot.bmp" "$WORK/before-ok.bmp" 236 276 40 20)" -gt 40 ]
}
within 120 0.25 "no confirmation after OK" confirmation_shown
sleep 0.3
click 256 286
for i in \$(seq 200); do
  [ -f "$dir/k_save1.dat" ] && exit 0
  # The new game's tutorial pages wait for a click each before the first phase saves.
  [ \$((i % 10)) -eq 0 ] && click 320 300
  sleep 0.1
done
fail "the new game was not saved"
INSIDE
STATUS=0
timeout 200 bash "$here/with_xvfb.sh" 1280x1024x24 bash ${KESTREL_TRACE:+-x} "$WORK/inside.sh" || STATUS=$?
[ "$STATUS" -eq 0 ] || fail "the new game in the real window failed ($STATUS)"
for scene in slots hero name; do
  [ "$(shot_colours "$WORK/real-ref-$scene.bmp")" -gt 30 ] || fail "Ctrl+S at the $scene screen wrote no picture"
done
[ "$(save_field "$dir/k_save1.dat" units.0.name)" = "ア" ] || fail "the saved hero is not the typed name"
echo "1 passed, 0 failed"
