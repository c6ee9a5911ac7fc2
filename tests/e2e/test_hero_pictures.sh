#!/usr/bin/env bash
# The heroes' pictures in game II and game I. The hero choice shows both names whole, also the one of
# the hero not pointed at, which is drawn through a checker pattern (hero_choice_names.py). Each hero
# has one look: the hair the hero choice shows the hero with is the hair of the hero's portrait on
# the detail page, of the hero's face on the formation grid and of the hero's figure on a floor
# (hero_looks.py).
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
HERE="$(cd "$(dirname "$0")" && pwd)"

# The hero choice of a new game, with the pointer on each hero's button in turn (the pointed hero is
# drawn plainly, the other through a checker pattern).
hero_choice() {
  local program=$1 dir="$WORK/$1-new" shots=$2
  make_program_dir "$dir"
  # Game II offers to bring in game I's saves when it finds none of its own; game I tells its
  # opening story first.
  local to_slots="press enter
answer no" to_choice="press 1"
  if [ "$program" = kestrel1 ]; then
    to_slots="press enter"
    to_choice="press 1
wait task OpeningScrollInput 2000
press esc"
  fi
  run_game "$program" "$dir" "dialog 103 press 1
wait task HandleTitleInput 2000
$to_slots
wait task HandleSaveSlotInput 2000
$to_choice
wait task HandleHeroChoiceInput 2000
mouse 270 215
wait frames 10
screenshot $shots/choice0.bmp
mouse 460 215
wait frames 10
screenshot $shots/choice1.bmp
quit"
  expect_status 0
}

# The formation and the hero's detail page of a company led by the hero.
company() {
  local program=$1 ktool=$2 hero=$3 shots=$4 dir="$WORK/$1-$3"
  make_program_dir "$dir"
  "$KESTREL_TOOLS/$ktool" save new "$dir" --hero "$hero" --name アレス --slot 1 --mercenaries 3 --phase 2 \
    --team 3 >/dev/null || fail "$ktool cannot make the save"
  run_game "$program" "$dir" "$(open_slot1 "$program")
click 40 156
wait frames 10
mouse 616 420
wait frames 3
screenshot $shots/formation$hero.bmp
click 40 69
wait frames 10
click 200 98
wait frames 10
screenshot $shots/detail$hero.bmp
quit"
  expect_status 0
}

for game in "kestrel2 ktool" "kestrel1 ktool1"; do
  read -r program ktool <<< "$game"
  shots="$WORK/$program-shots"
  mkdir -p "$shots"
  hero_choice "$program" "$shots"
  company "$program" "$ktool" 0 "$shots"
  company "$program" "$ktool" 1 "$shots"
  # Columns through the middle of each portrait: the hero pictures at (185, 136) and (345, 136)
  # with the portrait at their left, the detail page's portrait at (494, 50), 126 wide, and the
  # leader's cell of the grid at (452, 190), 40 wide.
  places=()
  for hero in 0 1; do
    places+=("$hero:hero choice:choice$hero.bmp:$((207 + 160 * hero)),139"
             "$hero:detail page:detail$hero.bmp:557,62"
             "$hero:formation grid:formation$hero.bmp:472,194")
  done
  python3 "$HERE/hero_choice_names.py" "$shots/choice0.bmp" "$shots/choice1.bmp" ||
    fail "$program: the hero choice loses a hero's name (screenshots in $shots)"
  python3 "$HERE/hero_looks.py" "$KESTREL_BIN/data2.qz7" "$shots" "${places[@]}" ||
    fail "$program: a hero looks different across the pictures (screenshots in $shots)"
done
