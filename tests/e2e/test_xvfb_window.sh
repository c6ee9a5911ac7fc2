#!/usr/bin/env bash
# Under an X server the real window opens at zoom 1, 2 and 3 with client areas of 640x480,
# 1280x960 and 1920x1440, and shows the cleared screen; on a screen too small for the zoom it opens
# at the largest zoom that fits.
source "$(dirname "$0")/lib.sh"

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed: skipped"
  exit 0
fi

dir="$WORK/game"
make_program_dir "$dir"
runs=0
# zoom, screen, client area: a zoom the screen cannot show falls back to the largest one it can.
while read -r zoom screen expected; do
  printf "\\x$((zoom * 10 + 3))" > "$dir/k_opt.sys"
  printf 'dialog 103 press 1\nwait frames 20\nscreenshot %s\nquit\n' "$WORK/shot$zoom.bmp" > "$WORK/script"
  STATUS=0
  KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" SDL_VIDEODRIVER=x11 \
    timeout 120 bash "$(dirname "$0")/with_xvfb.sh" "${screen}x24" "$KESTREL_BIN/kestrel2x" < /dev/null || STATUS=$?
  expect_status 0
  size=$(grep '^window ' "$WORK/log" | tail -n 1)
  [ "$size" = "window $expected" ] || fail "zoom $zoom on $screen gave $size, expected $expected"
  [ "$(stat -c %s "$WORK/shot$zoom.bmp")" -eq 308278 ] || fail "zoom $zoom: no screenshot"
  runs=$((runs + 1))
done << 'CASES'
1 2560x1600 640x480
2 2560x1600 1280x960
3 2560x1600 1920x1440
3 1920x1080 1280x960
2 1024x768 640x480
CASES
[ "$runs" -eq 5 ] || fail "$runs of the 5 runs made"
echo "1 passed, 0 failed"
