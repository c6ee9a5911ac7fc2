# Shared steps of the tests that drive real windows under Xvfb with xdotool. A test sources it as
# `source xvfb_lib.sh "$0" "$@"` after its own checks: outside an X server it runs the test again
# inside Xvfb (skipped when a tool is missing, also one that the test names in $xvfb_tools); inside,
# it makes the work folder $WORK, removed at exit together with the process whose id is in
# $window_pid, and gives shot, click, fail, game_folder and the steps below them.
set -euo pipefail
xvfb_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool xwd python3 ${xvfb_tools:-}; do
    if ! command -v "$tool" > /dev/null; then
      echo "skipped: $tool is not installed"
      exit 0
    fi
  done
  exec bash "$xvfb_here/with_xvfb.sh" 1280x1024x24 bash ${KESTREL_TRACE:+-x} "$1" --inside
fi

WORK=$(mktemp -d)
window_pid=
xvfb_cleanup() {
  if [ -n "$window_pid" ]; then kill -9 "$window_pid" 2> /dev/null || true; fi
  rm -rf "$WORK"
}
trap xvfb_cleanup EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy KESTREL_LOCK_DIR="$WORK"

# shot NAME: with KESTREL_SHOTS set, the screen as NAME.png there (to look at the texts).
shot() {
  [ -n "${KESTREL_SHOTS:-}" ] || return 0
  mkdir -p "$KESTREL_SHOTS"
  xwd -root -silent > "$WORK/shot.xwd"
  python3 "$xvfb_here/xwd_to_png.py" "$WORK/shot.xwd" "$KESTREL_SHOTS/$1.png"
}

# click X Y: in the client area of the focused window.
click() {
  xdotool mousemove --window "$(xdotool getwindowfocus)" "$1" "$2" click 1
  sleep 0.3
}

# fail TEXT: the test fails with that text (a test may define its own, to show more).
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# game_folder DIR: a program folder holding the game's data archives.
game_folder() {
  mkdir -p "$1"
  cp "$KESTREL_BIN"/data.qz7 "$KESTREL_BIN"/data2.qz7 "$KESTREL_BIN"/data3.qz7 "$KESTREL_BIN"/DATA4.QZ7 "$1/"
}

# wait_focus_named NAME WHAT: until the window named NAME has the input focus (fails saying WHAT);
# its place and size on the screen are then in $focus_geometry ("X Y WIDTH HEIGHT").
wait_focus_named() {
  wait_focus "$1" "" "$2"
}

# wait_focus_other ID NAME WHAT: the same for a window named NAME other than ID (the game window,
# whose title a dialog may have too).
wait_focus_other() {
  wait_focus "$2" "$1" "$3"
}

# wait_focus NAME OTHER WHAT: until a window named NAME, not the window OTHER, has held the input
# focus for a few frames. A window that goes away while it is asked about is one not there yet.
wait_focus() {
  local deadline=$((SECONDS + 20)) focus
  while [ $SECONDS -lt $deadline ]; do
    focus=$(xdotool getwindowfocus 2> /dev/null) || focus=
    if [ -n "$focus" ] && [ "$focus" != "$2" ] && [ "$(xdotool getwindowname "$focus" 2> /dev/null)" = "$1" ]; then
      sleep 0.3  # a few frames drawn
      if [ "$(xdotool getwindowfocus 2> /dev/null)" = "$focus" ] && focus_geometry=$(window_place "$focus"); then
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "${what:+$what: }$3"
}

# window_place ID: "X Y WIDTH HEIGHT" of the window on the screen; false when it is gone.
window_place() {
  local info
  info=$(xwininfo -id "$1" 2> /dev/null) || return 1
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
       END {print x, y, w, h}' <<< "$info"
}

# wait_window NAME SIZE WHAT: until the window tree holds a window with NAME as its name or class
# and a size that matches the pattern SIZE (640x480, or * for any); its geometry in its parent
# ("WIDTHxHEIGHT+X+Y") is then in $window_geometry. xwininfo fails when a window is destroyed while
# it walks the tree: the window is then only not found yet.
wait_window() {
  local deadline=$((SECONDS + 20)) tree found seen=
  while [ $SECONDS -lt $deadline ]; do
    if tree=$(xwininfo -root -tree 2> /dev/null); then
      seen=$(awk -v name="\"$1\"" 'index($0, name) && match($0, /[0-9]+x[0-9]+[+-]-?[0-9]+[+-]-?[0-9]+/) {
        print substr($0, RSTART, RLENGTH) }' <<< "$tree")
      for found in $seen; do
        # shellcheck disable=SC2254  # SIZE is a pattern
        case $found in $2+*) window_geometry=$found && return 0 ;; esac
      done
    fi
    sleep 0.1
  done
  seen=${seen//$'\n'/, }
  fail "${what:+$what: }$3 (in the window tree: ${seen:-none})"
}

# wait_shown_window WHAT: until the program $window_pid has a window shown; its id is then in
# $shown_window (the first one, when it shows several).
wait_shown_window() {
  local deadline=$((SECONDS + 20)) found
  while [ $SECONDS -lt $deadline ]; do
    if found=$(xdotool search --onlyvisible --pid "$window_pid" 2> /dev/null) && [ -n "$found" ]; then
      shown_window=${found%%$'\n'*}
      return 0
    fi
    sleep 0.1
  done
  fail "${what:+$what: }$1"
}

# wait_ended WHAT: until the program $window_pid has ended (fails saying WHAT); its exit status is
# then in $program_status.
wait_ended() {
  local deadline=$((SECONDS + 30))
  while kill -0 "$window_pid" 2> /dev/null; do
    [ $SECONDS -lt $deadline ] || fail "${what:+$what: }$1"
    sleep 0.1
  done
  program_status=0
  wait "$window_pid" || program_status=$?
  window_pid=
}

# focus_middle: "X Y", the screen place in the middle of the window that wait_focus_* found.
focus_middle() {
  local x y w h
  read -r x y w h <<< "$focus_geometry"
  echo $((x + w / 2)) $((y + h / 2))
}

# pointer_is WHAT X Y shown|hidden: with the mouse at X Y of the screen, the X pointer's image has
# visible pixels (shown) or none (hidden), within a few seconds.
pointer_is() {
  local image= seen=
  xdotool mousemove "$2" "$3"
  for _ in $(seq 40); do
    sleep 0.1
    image=$("$KESTREL_TOOLS/cursor_image")
    if [ "${image##* }" -eq 0 ]; then seen=hidden; else seen=shown; fi
    [ "$seen" = "$4" ] && return 0
  done
  shot "pointer-$4-not-$seen"
  fail "${what:+$what: }over $1 the system pointer is $seen ($image), not $4"
}

# press_mouse X Y: a left click at X Y of the screen, held long enough for a frame to see it.
press_mouse() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
}

# wait_screen REF RX RY RW RH: until the screen shows the rectangle of the scripted picture $WORK/REF
# enlarged $scale times with its corner at $left $top. The pointer is kept where the scripted run
# had it (600 460), moved a little each time so that the game sees it wherever its window now lies.
wait_screen() {
  local differences= deadline=$((SECONDS + 40))
  while [ $SECONDS -lt $deadline ]; do
    xdotool mousemove $((left + 600 * scale)) $((top + 460 * scale - 1)) mousemove_relative 0 1
    sleep 0.1
    xwd -root -silent > "$WORK/screen.xwd"
    differences=$(python3 "$xvfb_here/compare_window.py" "$WORK/screen.xwd" "$WORK/$1" $left $top $scale "$2" "$3" "$4" "$5")
    [ "$differences" -eq 0 ] && return 0
    sleep 0.25
  done
  shot "${what:+$what-}not-$1"
  fail "${what:+$what: }the screen never showed $1 whole ($differences pixels differ)"
}

# start_openbox: the window manager, until the test ends; returns once it manages the screen. The
# test fails at once when openbox ends, before that or later, and shows what it printed.
start_openbox() {
  openbox > "$WORK/openbox.out" 2>&1 &
  wm_pid=$!
  trap 'kill "$wm_pid" 2> /dev/null || true; xvfb_cleanup' EXIT
  local deadline=$((SECONDS + 10)) check status
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$wm_pid" 2> /dev/null; then
      status=0
      wait "$wm_pid" || status=$?
      fail "openbox ended with status $status before it managed the screen; $(openbox_printed)"
    fi
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null) || check=
    if [[ $check == *"window id"* ]]; then
      watch_openbox
      return 0
    fi
    sleep 0.1
  done
  fail "openbox did not manage the screen within 10 s; $(openbox_printed)"
}

# watch_openbox: from now on the test fails as soon as openbox ends. A watcher signals the test's
# shell, which fails once the command it runs has returned; the watcher is stopped before openbox
# at the test's end.
watch_openbox() {
  trap 'fail "openbox ended during the test; $(openbox_printed)"' USR1
  (
    while kill -0 "$wm_pid" 2> /dev/null; do sleep 0.2; done
    kill -USR1 $$ 2> /dev/null
  ) &
  wm_watch=$!
  trap 'kill "$wm_watch" 2> /dev/null || true; kill "$wm_pid" 2> /dev/null || true; xvfb_cleanup' EXIT
}

openbox_printed() {
  if [ -s "$WORK/openbox.out" ]; then
    printf 'it printed:\n%s' "$(cat "$WORK/openbox.out")"
  else
    echo "it printed nothing"
  fi
}
