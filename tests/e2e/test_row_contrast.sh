#!/usr/bin/env bash
# The lit rows of the base's lists keep their text readable, in game II and game I: the team's
# members in the team list, the picked and the pointed member of the formation, the player's place
# in the ranking, and the chosen command of the menu. Each lit row is compared with the same place
# unlit, and its text colours with its highlight; the ranking's place number, which its band is
# drawn over, shows through it (row_contrast.py).
source "$(dirname "$0")/lib.sh"
: "${KESTREL_TOOLS:?the folder of the built tools}"
HERE="$(cd "$(dirname "$0")" && pwd)"

row_y() { echo $((87 + 23 * $1)); }
AWAY="mouse 616 420
wait frames 3"

check_game() {
  local program=$1 ktool=$2 archive=$3 folder=$4 ranking_y=$5
  local dir="$WORK/$program" shots="$WORK/$program-shots"
  make_program_dir "$dir"
  mkdir -p "$shots"
  "$KESTREL_TOOLS/$ktool" save new "$dir" --hero 0 --name アレス --slot 1 --mercenaries 6 --turn 10 --phase 2 \
    --team 0 >/dev/null || fail "$ktool cannot make the save"
  local place
  place=$(save_field "$dir/k_save1.dat" progress.place)
  # Phase 2: the team list before and after rows 1 and 3 join, the formation before and after row 1
  # is picked with row 2 pointed at; then the phase ends and phase 3 shows the ranking.
  run_game "$program" "$dir" "$(open_slot1 "$program")
click 40 127
wait frames 10
$AWAY
screenshot $shots/team0.bmp
click 300 $(($(row_y 1) + 11))
wait frames 5
click 300 $(($(row_y 3) + 11))
wait frames 5
$AWAY
screenshot $shots/team1.bmp
click 40 156
wait frames 10
$AWAY
screenshot $shots/formation0.bmp
click 200 $(($(row_y 1) + 11))
wait frames 5
mouse 314 $(($(row_y 2) + 11))
wait frames 3
screenshot $shots/formation1.bmp
$(end_phase_and_quit 213 | sed '$d')
click 40 $ranking_y
wait frames 10
$AWAY
screenshot $shots/ranking.bmp
quit"
  expect_status 0
  local band=$((92 + 23 * place - 2)) other=$((92 + 23 * (place - 2) - 2))
  # The place number, centred at x 127 in digits 8 pixels apart and 14 rows high.
  local digits=$(($(printf '%d' $((place + 1)) | wc -c) * 8))
  python3 "$HERE/row_contrast.py" "$KESTREL_BIN/$archive" "$folder" "$shots" \
    "$program team row 1:team1.bmp:100,$(($(row_y 1) + 2)),522,19:team0.bmp:100,$(($(row_y 1) + 2))" \
    "$program team row 3:team1.bmp:100,$(($(row_y 3) + 2)),522,19:team0.bmp:100,$(($(row_y 3) + 2))" \
    "$program picked member:formation1.bmp:98,$(row_y 1),220,23:formation0.bmp:98,$(row_y 1)" \
    "$program pointed member:formation1.bmp:98,$(row_y 2),220,23:formation0.bmp:98,$(row_y 2)" \
    "$program ranking place:ranking.bmp:100,$band,522,19:ranking.bmp:100,$other" \
    "$program ranking place:ranking.bmp:100,$band,522,19:under:$((127 - digits / 2)),$((band + 2)),$digits,14" \
    "$program chosen command team:team1.bmp:1,113,90,26:formation1.bmp:1,113" \
    "$program chosen command formation:formation1.bmp:1,142,90,26:team1.bmp:1,142" ||
    fail "$program: a lit row's text does not stand out (screenshots in $shots)"
}

check_game kestrel2 ktool data3.qz7 'Data3\' 127
check_game kestrel1 ktool1 data.qz7 'Data\' 185
