#!/usr/bin/env bash
# Under an X server the real window shows the title exactly as the scripted screenshot of it.
source "$(dirname "$0")/lib.sh"

for tool in xvfb-run xwd xwininfo python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 0
  fi
done

dir="$WORK/game"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
screenshot $WORK/title.bmp
quit"
expect_status 0

# The same run in a real window, kept at the title while the window is dumped.
printf 'dialog 103 press 1\nwait task HandleTitleInput 2000\nwait frames 200000\nquit\n' > "$WORK/script"
cat > "$WORK/inside.sh" <<INSIDE
KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" SDL_VIDEODRIVER=x11 \
  "$KESTREL_BIN/kestrel2x" &
game=\$!
result=1
for i in \$(seq 1 240); do
  sleep 0.25
  grep -q "^task 5 HandleTitleInput" "$WORK/log" 2>/dev/null || continue
  geometry=\$(xwininfo -root -tree | grep '"kestrel2x"' | grep -o '640x480+[0-9]*+[0-9]*' | head -n 1)
  [ -n "\$geometry" ] || continue
  xwd -root -silent -out "$WORK/window.xwd"
  x=\$(echo "\$geometry" | cut -d+ -f2)
  y=\$(echo "\$geometry" | cut -d+ -f3)
  python3 "$(dirname "$0")/compare_window.py" "$WORK/window.xwd" "$WORK/title.bmp" "\$x" "\$y" > "$WORK/differences"
  if [ "\$(cat "$WORK/differences")" -eq 0 ]; then
    result=0
    break
  fi
done
kill "\$game" 2>/dev/null
wait "\$game" 2>/dev/null
exit \$result
INSIDE
STATUS=0
timeout 120 bash "$(dirname "$0")/with_xvfb.sh" 1280x1024x24 bash "$WORK/inside.sh" || STATUS=$?
[ "$STATUS" -eq 0 ] || fail "the window never showed the title ($(cat "$WORK/differences" 2>/dev/null) pixels differ)"
echo "1 passed, 0 failed"
