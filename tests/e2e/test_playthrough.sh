#!/usr/bin/env bash
# Game II's regular edition played as a player would, from an empty program folder to turn 3: a new
# game (slot, hero, a typed name), two mercenaries hired, a weapon bought and handed to one of them,
# the team chosen, the cave entered and left through its results pages, then in the next turn a
# ranking battle against the rival above. The game is quit after each save and loaded again, so that
# every save passes `ktool save check` and shows what the step did. The screenshots of each scene are
# kept in $KESTREL_ARTEFACTS/playthrough (as PNG) when that variable is set.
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

# --- Turn 2: phases 1 and 2 ended as they stand.
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
$(end_phase 269 40_banner_phase2)
quit"
expect_status 0
check_save "turn 2 phase 1"
expect_fact "turn 2 phase 1" phase 2
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
$(end_phase 213 41_banner_phase3)
quit"
expect_status 0
check_save "turn 2 phase 2"
expect_fact "turn 2 phase 2" phase 3
start_gold=$(fact gold)

# --- Turn 2, phase 3: the ranking list, the challenge of the rival in place 10 (row 10), the battle
# run to its end and its results pages; the base follows with turn 3 saved.
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
click 40 126
wait frames 20
$(shot 50_ranking)
click 300 325
wait frames 10
$(shot 51_challenge)
$YES
wait task TickRankingBattleScene 8000
wait frames 150
$(shot 52_arena)
wait task none 6000
wait frames 60
$(shot 53_battle_page)
$(for page in 54_growth_page 55_reserve_page 56_reserve_growth 57_loot_page; do
    printf 'click 319 293\nwait frames 20\n'; shot $page
  done)
click 319 293
wait frames 30
click 319 293
wait frames 20
wait task HandleBaseSceneInput 8000
wait frames 10
$(shot 58_turn3)
quit"
expect_status 0
expect_log "task 5 TickRankingBattleScene"
check_save "ranking battle"
expect_fact "ranking battle" rankingBattle 0
[ "$(fact rivalFights | cut -d, -f11)" = 1 ] || fail "ranking battle: the rival's fights are $(fact rivalFights)"
turn=$(fact turn)
[ "$turn" = 3 ] || [ "$turn" = 4 ] || fail "ranking battle: turn $turn after the battle, not 3 (or 4 when the hero fell)"
echo "ranking battle: $([ "$(fact rivalWins | cut -d, -f11)" = 1 ] && echo won || echo lost), turn $turn, gold $start_gold -> $(fact gold)"

# Every screen shows a picture, not a cleared screen.
for shot in "$SHOTS"/*.bmp; do
  [ "$(shot_colours "$shot")" -gt 20 ] || fail "$(basename "$shot") shows no picture"
done
