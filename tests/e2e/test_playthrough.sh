#!/usr/bin/env bash
# Game II's regular edition played as a player would, from an empty program folder to turn 3: a new
# game (slot, hero, a typed name), two mercenaries hired, a weapon bought and handed to one of them,
# the team chosen, the cave entered and left through its results pages, then in the next turn more
# mercenaries, the automatic organisation and a ranking battle against the rival above, won (the
# company's stats are raised in the save first, see below). The game is quit after each save and
# loaded again, so that every save passes `ktool save check` and shows what the step did. The
# screenshots of each scene are kept in $KESTREL_ARTEFACTS/playthrough (as PNG) when that variable
# is set, also when the test fails.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE="$(cd "$(dirname "$0")" && pwd)"
SHOTS="$WORK/shots"
mkdir -p "$SHOTS"

keep_shots() {
  if [ -n "${KESTREL_ARTEFACTS:-}" ]; then
    mkdir -p "$KESTREL_ARTEFACTS/playthrough"
    python3 "$HERE/bmp_to_png.py" "$KESTREL_ARTEFACTS/playthrough" "$SHOTS"/*.bmp || true
  fi
  rm -rf "$WORK"
}
trap keep_shots EXIT

dir="$WORK/game"
make_program_dir "$dir"
SAVE="$dir/k_save1.dat"

# After each run: the save passes the check, and its facts are read once into $WORK/facts.
check_save() {
  "$KTOOL" save check "$SAVE" >/dev/null || fail "$1: the save does not pass the check"
  "$KTOOL" save dump "$SAVE" --json | python3 "$HERE/playthrough_save.py" > "$WORK/facts" ||
    fail "$1: ktool cannot read the save"
}
fact() { sed -n "s/^$1=//p" "$WORK/facts"; }
expect_fact() {
  [ "$(fact "$2")" = "$3" ] || fail "$1: the save has $2 = $(fact "$2"), not $3"
}
shot() { printf 'wait frames 3\nscreenshot %s/%s.bmp\n' "$SHOTS" "$1"; }

YES="click 253 293"
NO="click 383 293"
row_y() { echo $((98 + 23 * $1)); }
# The end of a phase: the menu's last command, Yes, and the banner of the next phase with its save.
end_phase() {
  printf '%s\n' "click 40 $1" "wait frames 5" "click 250 290" "wait frames 30"
  shot "$2"
  printf '%s\n' "wait ms 4000" "wait frames 5"
}

# --- A new game in slot 1: the first hero, named カイル on the kana panel.
run_game kestrel2 "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
$(shot 01_title)
click 300 300
answer no
wait task HandleSaveSlotInput 2000
wait frames 10
$(shot 02_slots)
press f1
wait task HandleHeroChoiceInput 2000
wait frames 10
$(shot 03_hero)
press left
wait task HandleNameEntryInput 2000
wait frames 3
click 113 138
wait frames 5
click 138 113
wait frames 5
click 162 313
wait frames 5
$(shot 04_name)
press enter
$(shot 05_name_question)
press enter
wait frames 150
$(shot 06_tutorial)
press enter
wait frames 12
press enter
wait frames 12
press enter
wait frames 12
press enter
wait task HandleBaseSceneInput 3000
wait frames 10
$(shot 07_base)
quit"
expect_status 0
check_save "new game"
for check in turn=1 phase=1 hero=カイル units=1 gold=8000; do expect_fact "new game" "${check%%=*}" "${check#*=}"; done

# --- Turn 1, phase 1: the first two offers hired, the shop's first weapon bought and handed over in
# the exchange list (sorted by price, highest first, the new weapon behind the stored ones of its
# price) to the first one who can hold it (the list shows only those).
IFS=, read -r offer1 offer2 _ <<< "$(fact recruits)"
IFS=, read -r weapon _ <<< "$(fact shop)"
weapon_row=$(fact armouryPrices | tr , '\n' | awk -v p="${weapon#*:}" '$1 >= p {n++} END {print n + 0}')
gold=$((8000 - ${offer1#*:} - ${offer2#*:} - ${weapon#*:}))
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 98
wait frames 10
$(shot 10_hire_list)
click 300 $(row_y 0)
wait frames 10
$(shot 11_hire_question)
$YES
wait frames 10
$NO
wait frames 10
click 300 $(row_y 0)
wait frames 10
$YES
wait frames 10
$NO
wait frames 10
$(shot 12_hired)
click 40 156
wait frames 10
$(shot 13_shop)
click 300 $(row_y 0)
wait frames 10
$YES
wait frames 10
click 40 213
wait frames 10
$(shot 14_exchange)
click 300 $(row_y "$weapon_row")
wait frames 10
$(shot 15_exchange_member)
click 300 $(row_y 0)
wait frames 30
$(shot 16_exchanged)
click 300 300
wait frames 30
$(end_phase 269 17_banner_phase2)
$(shot 18_phase2)
quit"
expect_status 0
check_save "phase 1"
for check in turn=1 phase=2 units=3 gold=$gold; do expect_fact "phase 1" "${check%%=*}" "${check#*=}"; done
fact names | grep -q "${offer1%:*}" || fail "phase 1: ${offer1%:*} was not hired"
fact names | grep -q "${offer2%:*}" || fail "phase 1: ${offer2%:*} was not hired"
fact weapons | cut -d, -f2- | grep -q "${weapon%:*}" || fail "phase 1: no mercenary holds ${weapon%:*}: $(fact weapons)"

# --- Turn 1, phase 2: both mercenaries join the hero's team.
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 127
wait frames 10
click 300 $(row_y 1)
wait frames 5
click 300 $(row_y 2)
wait frames 5
$(shot 20_team)
$(end_phase 213 21_banner_phase3)
$(shot 22_phase3)
quit"
expect_status 0
check_save "phase 2"
for check in turn=1 phase=3 team=3; do expect_fact "phase 2" "${check%%=*}" "${check#*=}"; done

# --- Turn 1, phase 3: the cave; off the start gate and back onto it, out, and the results pages.
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 97
wait frames 10
$(shot 30_cave_question)
press enter
wait task TickDungeonScene 8000
wait frames 10
$(shot 31_cave_floor)
key down down
wait frames 12
key up down
wait frames 10
$(shot 32_cave_walk)
key down up
wait frames 12
key up up
wait frames 20
press enter
wait frames 100
$(shot 33_cave_battle_page)
click 320 240
wait frames 20
$(shot 34_cave_growth_page)
click 320 240
wait frames 20
$(shot 35_cave_loot_page)
click 320 240
wait task HandleBaseSceneInput 8000
wait frames 10
$(shot 36_turn2)
quit"
expect_status 0
expect_log "task 5 TickDungeonScene"
check_save "cave"
for check in turn=2 phase=1 expeditions=1 returns=1 heroBattles=1; do expect_fact "cave" "${check%%=*}" "${check#*=}"; done

# --- Turn 2: six more mercenaries hired, and the team organised automatically; closing the
# organisation's help asks at once whether the phase ends.
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 98
wait frames 10
$(for i in 1 2 3 4 5 6; do printf '%s\n' "click 300 $(row_y 0)" "wait frames 10" "$YES" "wait frames 10" "$NO" "wait frames 10"; done)
$(shot 40_hired)
$(end_phase 269 41_banner_phase2)
quit"
expect_status 0
check_save "turn 2 phase 1"
for check in phase=2 units=9; do expect_fact "turn 2 phase 1" "${check%%=*}" "${check#*=}"; done
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 98
wait frames 10
$(shot 42_organise_question)
$YES
wait frames 30
$(shot 43_organised)
click 300 300
wait frames 30
$(shot 44_end_question)
click 250 290
wait frames 30
$(shot 45_banner_phase3)
wait ms 4000
wait frames 5
quit"
expect_status 0
check_save "turn 2 phase 2"
for check in phase=3 team=9; do expect_fact "turn 2 phase 2" "${check%%=*}" "${check#*=}"; done
start_gold=$(fact gold)

# The company trains hard before its first ranking battle: every member's base attack, defence and
# speed become 200 (the save edited as a test fixture, still passing the check), so that the battle
# is won whatever the simulation draws and the winner's branch is followed to the end.
python3 "$HERE/strong_team.py" "$SAVE" 200 || fail "the save cannot be edited"
check_save "training"

# --- Turn 2, phase 3: the ranking list, the challenge of the rival directly above (place 11 of 12,
# row 10) and its question, the battle run to its end, its three results pages (no reserve team
# fought); the base follows
# with turn 3 saved. The win pays the rival's prize, counts a fight and a win for the rival and
# moves the company to the rival's place.
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 126
wait frames 20
$(shot 50_ranking)
click 300 325
wait frames 10
$(shot 51_challenge)
$YES
wait task TickRankingBattleScene 8000
wait frames 60
$(shot 52_arena)
wait frames 90
$(shot 53_arena_later)
wait task none 6000
wait frames 60
$(shot 54_battle_page)
click 319 293
wait frames 20
$(shot 55_growth_page)
click 319 293
wait frames 20
$(shot 56_loot_page)
click 319 293
wait task HandleBaseSceneInput 8000
wait frames 10
$(shot 57_turn3)
quit"
expect_status 0
expect_log "task 5 TickRankingBattleScene"
check_save "ranking battle"
for check in turn=3 phase=1 rankingBattle=0 place=10 gold=$((start_gold + 300)); do
  expect_fact "ranking battle" "${check%%=*}" "${check#*=}"
done
[ "$(fact rivalFights | cut -d, -f11)/$(fact rivalWins | cut -d, -f11)" = 1/1 ] ||
  fail "ranking battle: the rival's fights and wins are $(fact rivalFights) / $(fact rivalWins), not 1 / 1 for the 11th"

# Every screen shows a picture, not a cleared screen: more than 20 colours (read in one pass).
blank=$(python3 - "$SHOTS"/*.bmp <<'PY'
import os, struct, sys
for path in sys.argv[1:]:
    data = open(path, "rb").read()
    if len(set(data[struct.unpack_from("<I", data, 10)[0]:])) <= 20:
        print(os.path.basename(path))
PY
)
[ -z "$blank" ] || fail "screens without a picture: $blank"
