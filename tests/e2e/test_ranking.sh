#!/usr/bin/env bash
# A ranking battle in the tools edition, from a save at turn 2 in phase 3 with a team of four: the
# ranking list, the challenge of the rival directly above the player (place 11 of 12, the last
# rival) and its question, the battle run to its end, the results pages, and the phase banner's
# save. The battle's outcome follows the simulation: a win pays the rival's prize (300), counts
# the win and moves the player up to the rival's place; a loss pays a tenth of the prize and keeps
# the place; both are checked from the save.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
SHOTS=${KESTREL_SHOTS:-$WORK}

dir="$WORK/x"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --turn 2 --phase 3 --team 4 --mercenaries 6 >/dev/null
start_gold=$(save_field "$dir/k_save1.dat" progress.gold)
start_place=$(save_field "$dir/k_save1.dat" progress.place)
[ "$start_place" = 11 ] || fail "a new save starts in place $start_place, not the last (11)"

# The ranking command is the third entry of the phase-3 menu; the rival in place 10 is row 10 (button 53).
run_game kestrel2x "$dir" "$(open_slot1 kestrel2x)
click 40 126
wait frames 20
screenshot $SHOTS/ranking.bmp
click 300 325
wait frames 10
screenshot $SHOTS/challenge.bmp
click 253 293
wait task TickRankingBattleScene 8000
wait frames 150
screenshot $SHOTS/arena.bmp
wait task none 6000
wait frames 60
screenshot $SHOTS/battle_page.bmp
# The pages: the team's battle and growth, the reserve team's battle and growth, the loot with the
# gold; after a loss the hero-down message (its OK button); a further click falls on the base map.
$(for page in growth_page reserve_page reserve_growth loot_page; do
    printf 'click 319 293\nwait frames 20\nscreenshot %s/%s.bmp\n' "$SHOTS" $page
  done)
click 319 293
wait frames 30
click 319 293
wait frames 20
wait task HandleBaseSceneInput 8000
wait frames 10
quit"
expect_status 0
expect_log "task 4 EnterRankingBattleScene"
expect_log "task 5 TickRankingBattleScene"
grep -A1000 "task 5 TickRankingBattleScene" "$WORK/log" | grep -q "^write k_save1.dat.tmp" || fail "no save after the battle"
for page in ranking challenge arena battle_page growth_page loot_page; do
  [ -f "$SHOTS/$page.bmp" ] || fail "no screenshot $page"
done
cmp -s "$SHOTS/ranking.bmp" "$SHOTS/challenge.bmp" && fail "the challenge asked no question"
cmp -s "$SHOTS/battle_page.bmp" "$SHOTS/growth_page.bmp" && fail "the growth page looks like the battle page"

"$KTOOL" save check "$dir/k_save1.dat" >/dev/null || fail "the save does not pass the check"
save="$WORK/save.json"
"$KTOOL" save dump "$dir/k_save1.dat" --json > "$save" || fail "ktool cannot read the save"
# The outcome and the gold the rules give it: the prize on a win; a tenth of it on a loss, and two
# thirds of everything (and a turn more) when the hero fell.
read -r won hero_down fights wins place gold turn rb < <(python3 - "$save" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
p = d["progress"]
r = d["rivals"][10]
# The hero's fall costs a turn on top of the base entry's: turn 4 instead of 3.
print(r["wins"], 1 if p["turn"] == 4 else 0, r["fights"], r["wins"], p["place"], p["gold"], p["turn"],
      p["rankingBattle"])
PY
)
echo "ranking battle: $([ "$won" = 1 ] && echo won || echo lost)$([ "$hero_down" = 1 ] && echo ", the hero fell")"
[ "$fights" = 1 ] || fail "the rival has $fights fights, not 1"
[ "$rb" = 0 ] || fail "the ranking-battle flag stays set"
if [ "$won" = 1 ]; then
  [ "$place" = 10 ] || fail "a win leaves the player in place $place, not 10"
  expect=$((start_gold + 300))
else
  [ "$wins" = 0 ] || fail "a loss counted a win"
  [ "$place" = "$start_place" ] || fail "a loss moved the player to place $place"
  expect=$((start_gold + 30))
fi
case $turn in
  3) ;;
  4) expect=$((expect * 2 / 3)) ;;
  *) fail "the turn after the battle is $turn, not 3 (or 4 when the hero fell)" ;;
esac
[ "$gold" = "$expect" ] || fail "the gold after the battle is $gold, not $expect"
