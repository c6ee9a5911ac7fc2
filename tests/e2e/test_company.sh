#!/usr/bin/env bash
# Managing the company in both editions of game II, from a save made by ktool: hiring an offer,
# buying a weapon and selling it back, handing a weapon of the armoury to a mercenary, a team of
# four with one member moved on the grid; then the automatic organisation; and the refusals of a
# full company. Each result is read back from the phase banner's save.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE="$(cd "$(dirname "$0")" && pwd)"

# Reading a save in python is slow: each save is read once, into a file of its facts.
FIELDS="gold phase hired armoury armoury-prices weapons team offsets shop offers"
read_facts() { python3 "$HERE/company_save.py" "$1" $FIELDS > "$1.facts"; }
# ktool's JSON dump of the save shows the same facts as the format reader.
check_dump() {
  "$KTOOL" save dump "$1" --json | python3 "$HERE/company_save.py" --json $FIELDS > "$1.dumped" ||
    fail "ktool cannot dump $1"
  diff "$1.facts" "$1.dumped" >&2 || fail "ktool's dump of $1 differs from the format reader"
}
facts() {
  local i=1 f
  for f in $FIELDS; do
    if [ "$f" = "$2" ]; then sed -n "${i}p" "$1.facts"; return; fi
    i=$((i + 1))
  done
}

# Menu rows (x 40): phase 1 and phase 2 menus; a list row r is at y 98 + 23 r; Yes and No of the
# message window; the phase banner's question takes Yes at (250, 290).
row_y() { echo $((98 + 23 * $1)); }
YES="click 253 293"
NO="click 383 293"
# Yes to the end of the phase, and the banner with its save.
BANNER="click 250 290
wait ms 4000
wait frames 5"

play_organising() {
  local program=$1 dir="$WORK/$1"
  make_program_dir "$dir"
  "$KTOOL" save new "$dir" --hero 0 --name アレス --slot 1 --mercenaries 3 >/dev/null
  local start="$WORK/start.dat"
  cp "$dir/k_save1.dat" "$start"
  read_facts "$start"
  local gold offer_price shop_price
  gold=$(facts "$start" gold)
  offer_price=$(facts "$start" offers | awk '{split($1, a, ":"); print a[2]}')
  shop_price=$(facts "$start" shop | awk '{split($1, a, ":"); print a[2]}')
  # The bought weapon's row in the sell list: the armoury sorted by price, highest first, equal
  # prices in their order, the new weapon behind the stored ones.
  local sell_row
  sell_row=$(facts "$start" armoury-prices | awk -v p="$shop_price" '{n = 0; for (i = 1; i <= NF; ++i) if ($i >= p) ++n; print n}')

  run_game "$program" "$dir" "$(open_slot1 "$program")
click 40 98
wait frames 10
click 300 $(row_y 0)
wait frames 10
$YES
wait frames 10
$NO
wait frames 10
click 40 156
wait frames 10
click 300 $(row_y 0)
wait frames 10
$YES
wait frames 10
click 40 185
wait frames 10
click 300 $(row_y "$sell_row")
wait frames 10
$YES
wait frames 10
click 40 213
wait frames 10
click 300 $(row_y 1)
wait frames 10
click 300 $(row_y 1)
wait frames 30
click 300 300
wait frames 30
click 40 269
wait frames 5
$BANNER
click 40 127
wait frames 10
click 300 $(row_y 1)
wait frames 5
click 300 $(row_y 2)
wait frames 5
click 300 $(row_y 3)
wait frames 5
click 40 156
wait frames 10
screenshot $WORK/formation.bmp
click 200 $(row_y 1)
wait frames 5
click 352 90
wait frames 5
click 40 213
wait frames 5
$BANNER
quit"
  expect_status 0
  local save="$dir/k_save1.dat"
  read_facts "$save"
  check_dump "$save"
  "$KTOOL" save check "$save" >/dev/null || fail "$program: the save does not pass the check"
  [ "$(facts "$save" phase)" = 3 ] || fail "$program: the save is not of phase 3"
  local expected=$((gold - offer_price - shop_price + shop_price / 2))
  [ "$(facts "$save" gold)" = "$expected" ] || fail "$program: gold $(facts "$save" gold), expected $expected"
  local offer
  offer=$(facts "$start" offers | awk '{split($1, a, ":"); print a[1]}')
  facts "$save" hired | grep -qw "$offer" || fail "$program: $offer was not hired"
  [ "$(facts "$save" hired | wc -w)" = 4 ] || fail "$program: four mercenaries expected"
  # The weapon bought was sold again: the armoury holds its four, one of them now the sword that a
  # mercenary gave up for the thunder sword.
  [ "$(facts "$save" armoury | wc -w)" = 4 ] || fail "$program: armoury $(facts "$save" armoury)"
  facts "$save" weapons | grep -Eq '(^| )([2-9]|[1-3][0-9]):サンダーソード' || fail "$program: no mercenary took the sword"
  facts "$save" armoury | grep -qv サンダーソード || fail "$program: the sword is still in the armoury"
  [ "$(facts "$save" team | wc -w)" = 4 ] || fail "$program: team $(facts "$save" team)"
  facts "$save" offsets | grep -q ':3,3' || fail "$program: no member stands in the grid's corner: $(facts "$save" offsets)"
  expect_log "sound play 12"
}

play_auto_organise() {
  local program=$1 dir="$WORK/auto-$1"
  make_program_dir "$dir"
  "$KTOOL" save new "$dir" --hero 0 --name アレス --slot 1 --mercenaries 5 >/dev/null
  run_game "$program" "$dir" "$(open_slot1 "$program")
click 40 269
wait frames 5
$BANNER
click 40 98
wait frames 10
$YES
wait frames 30
click 300 300
wait frames 30
$YES
wait ms 4000
wait frames 5
quit"
  expect_status 0
  local save="$dir/k_save1.dat"
  read_facts "$save"
  check_dump "$save"
  [ "$(facts "$save" team | wc -w)" = 6 ] || fail "$program: the organised team is $(facts "$save" team)"
  # The leader in the centre, everyone else on a cell of its own.
  local offsets
  offsets=$(facts "$save" offsets)
  [ "$(echo "$offsets" | tr ' ' '\n' | cut -d: -f2 | sort -u | wc -l)" = 6 ] || fail "$program: cells shared: $offsets"
  [ "$(echo "$offsets" | tr ' ' '\n' | grep -c ':0,0$')" = 1 ] || fail "$program: only the leader stands at 0,0: $offsets"
}

# A full company: the 36th mercenary is refused whatever the gold, and nothing changes.
play_refusal() {
  local program=$1 dir="$WORK/full-$1"
  make_program_dir "$dir"
  "$KTOOL" save new "$dir" --hero 0 --name アレス --slot 1 --mercenaries 35 >/dev/null
  local gold
  read_facts "$dir/k_save1.dat"
  gold=$(facts "$dir/k_save1.dat" gold)
  run_game "$program" "$dir" "$(open_slot1 "$program")
click 40 98
wait frames 10
click 300 $(row_y 0)
wait frames 10
click 319 293
wait frames 10
click 40 269
wait frames 5
$BANNER
quit"
  expect_status 0
  expect_log "sound play 18"
  read_facts "$dir/k_save1.dat"
  [ "$(facts "$dir/k_save1.dat" phase)" = 2 ] || fail "$program: the phase did not end"
  [ "$(facts "$dir/k_save1.dat" hired | wc -w)" = 35 ] || fail "$program: the company grew past 35"
  [ "$(facts "$dir/k_save1.dat" gold)" = "$gold" ] || fail "$program: gold changed"
}

for program in kestrel2x kestrel2; do
  play_organising "$program"
  play_auto_organise "$program"
  play_refusal "$program"
done
