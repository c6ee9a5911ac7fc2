#!/usr/bin/env bash
# Under an X server the real window opens at zoom 1, 2 and 3 with client areas of 640x480,
# 1280x960 and 1920x1440, and shows the cleared screen.
source "$(dirname "$0")/lib.sh"

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed: skipped"
  exit 0
fi

# Sanitizer builds: the X11 and input-method libraries that SDL loads keep allocations for the life
# of the process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

dir="$WORK/game"
make_program_dir "$dir"
for zoom in 1 2 3; do
  printf "\\x$((zoom * 10 + 3))" > "$dir/k_opt.sys"
  printf 'dialog 103 press 1\nwait frames 20\nscreenshot %s\nquit\n' "$WORK/shot$zoom.bmp" > "$WORK/script"
  STATUS=0
  KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" SDL_VIDEODRIVER=x11 \
    timeout 120 xvfb-run -a -s "-screen 0 2560x1600x24" "$KESTREL_BIN/kestrel2x" || STATUS=$?
  expect_status 0
  size=$(grep '^window ' "$WORK/log" | tail -n 1)
  case $zoom in
    1) [ "$size" = "window 640x480" ] || fail "zoom 1 gave $size" ;;
    2) [ "$size" = "window 1280x960" ] || fail "zoom 2 gave $size" ;;
    3) [ "$size" = "window 1920x1440" ] || fail "zoom 3 gave $size" ;;
  esac
  [ "$(stat -c %s "$WORK/shot$zoom.bmp")" -eq 308278 ] || fail "zoom $zoom: no screenshot"
done
echo "1 passed, 0 failed"
