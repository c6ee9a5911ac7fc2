#!/usr/bin/env bash
# A ranking battle lost by a company too weak to stand (the hero and one mercenary of base stats 1):
# the hero falls, and after the results pages (the last one closed with a click on the help panel's
# click marker) the hero-down message asks for OK. Behind the message the help panel is empty: the
# pointer of the closed help page leaves no mark there. The save has the turn the fall costs.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE="$(cd "$(dirname "$0")" && pwd)"
export HERE

dir="$WORK/x"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --turn 2 --phase 3 --mercenaries 1 --team 1 >/dev/null
python3 "$HERE/company_edit.py" "$dir/k_save1.dat" stats=1:1 stats=2:1 || fail "the save cannot be edited"

"$KTOOL" cat "$KESTREL_BIN/data3.qz7" 'Data3\mati_mboxT.k12' > "$WORK/mboxT.k12"
"$KTOOL" png "$WORK/mboxT.k12" 22 "$WORK/hero-down.png" >/dev/null || fail "ktool cannot draw message 22"

# The ranking list (the phase-3 menu's third entry), the rival above (row 10) and Yes; the battle; the
# battle and growth pages; the loot page closed on the click marker (564, 444).
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 126
wait frames 20
click 300 325
wait frames 10
click 253 293
wait task TickRankingBattleScene 8000
wait task none 20000
wait frames 60
click 319 293
wait frames 20
click 319 293
wait frames 20
click 570 450
wait frames 20
screenshot $WORK/hero-down.bmp
click 319 293
wait task HandleBaseSceneInput 8000
wait frames 5
quit"
expect_status 0
python3 "$HERE/message_shown.py" "$WORK/hero-down.bmp" "$WORK/hero-down.png" 120 100 0.9 >/dev/null ||
  fail "the hero-down message is not shown"
colours=$(python3 - "$WORK/hero-down.bmp" <<'PY'
import os, sys
sys.path.insert(0, os.environ["HERE"])
from compare_shots import indices
rows = indices(sys.argv[1])
# The help panel's text area, left of the pointer (570, 450).
print(len({rows[y][x] for y in range(376, 472) for x in range(130, 558)}))
PY
)
[ "$colours" = 1 ] || fail "the help panel behind the hero-down message holds $colours colours, not its plain ground"
[ "$(save_field "$dir/k_save1.dat" progress.turn)" = 4 ] || fail "the save's turn is not 4: the hero did not fall"
