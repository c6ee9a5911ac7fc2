# Shared steps of the tests that drive real windows under Xvfb with xdotool. A test sources it as
# `source xvfb_lib.sh "$0" "$@"` after its own checks: outside an X server it runs the test again
# inside Xvfb (skipped when a tool is missing); inside, it makes the work folder $WORK, removed at
# exit together with the process whose id is in $window_pid, and gives shot, click, fail and
# game_folder.
set -euo pipefail
xvfb_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool xwd python3; do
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
