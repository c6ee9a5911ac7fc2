#!/usr/bin/env bash
# The hand pointer of a help page points at the mouse: on the records page of game II and game I, the
# hand's fingertip stands on the mouse's spot, bobbing 0 to 5 pixels below it frame by frame.
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
HERE="$(cd "$(dirname "$0")" && pwd)"
export HERE

SPOT_X=590  # a plain part of the ranking block in both games' records pages
SPOT_Y=285
for program in kestrel2 kestrel1; do
  dir="$WORK/$program"
  make_program_dir "$dir"
  game=2
  [ "$program" = kestrel1 ] && game=1
  "$KESTREL_TOOLS/ktool" save new "$dir" --hero 0 --name テスト --slot 1 --mercenaries 3 --team 3 --phase 2 \
    --game $game >/dev/null
  shots=""
  for n in 0 1 2 3 4 5 6; do shots+="wait frames 1
screenshot $WORK/$program-$n.bmp
"; done
  run_game $program "$dir" "$(open_slot1 $program)
click 40 20
wait frames 3
mouse 200 330
wait frames 3
screenshot $WORK/$program-away.bmp
mouse $SPOT_X $SPOT_Y
${shots}click 300 300
wait frames 20
quit"
  expect_status 0
  # The hand's pixels are those that differ from the shot with the pointer away; its lowest one is
  # the fingertip.
  python3 - "$WORK/$program" $SPOT_X $SPOT_Y <<'PY' || fail "$program: the hand does not point at the mouse"
import os, sys
sys.path.insert(0, os.environ["HERE"])
from compare_shots import indices
stem, mx, my = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
away = indices(stem + "-away.bmp")
offsets = []
for n in range(7):
    shot = indices(stem + "-%d.bmp" % n)
    hand = [(x, y) for y in range(my - 30, my + 12) for x in range(mx - 24, mx + 16) if shot[y][x] != away[y][x]]
    if not hand:
        sys.exit("no hand near the mouse in shot %d" % n)
    lowest = max(y for _, y in hand)
    tip = [x for x, y in hand if y == lowest]
    offsets.append((tip, lowest - my))
if any(tip != [mx] for tip, _ in offsets) or sorted({dy for _, dy in offsets}) != [0, 1, 2, 3, 4, 5]:
    sys.exit("the fingertip stands at %r from the mouse (columns, rows below)" % offsets)
PY
done
echo "1 passed, 0 failed"
