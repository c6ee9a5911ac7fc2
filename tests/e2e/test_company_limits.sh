#!/usr/bin/env bash
# The company's limits in the regular edition of game II, each from a save made by ktool and put
# into the state it needs: a 37th weapon bought into a full armoury, an offer hired with a gold piece
# too few, a unit of the hero's class dismissed, a 13th member added to a team of twelve, and the
# hero taken out of the team. Each is
# refused with its message in the message window (the full team with its sound alone), and the save
# of the phase's end holds the company as it was.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE="$(cd "$(dirname "$0")" && pwd)"
PROGRAM=kestrel2

# The message window (mati_mbox, 400 wide) stands centred at y 100 with its message picture
# (mati_mboxT, frame = message number) on it, and its OK button below.
"$KTOOL" cat "$KESTREL_BIN/data3.qz7" 'Data3\mati_mboxT.k12' > "$WORK/mboxT.k12"
"$KTOOL" cat "$KESTREL_BIN/data3.qz7" 'Data3\mati_mbox.k12' > "$WORK/mbox.k12"
picture() {
  "$KTOOL" png "$WORK/$1.k12" "$2" "$WORK/$1-$2.png" >/dev/null || fail "ktool cannot draw frame $2 of $1"
  echo "$WORK/$1-$2.png"
}
WINDOW_X=120
WINDOW_Y=100
OK="click 319 293"

# What a refusal must leave as it was, read from ktool's dump of a save.
FIELDS="gold hired armoury weapons team offsets offers shop"
company() {
  # shellcheck disable=SC2086
  "$KTOOL" save dump "$1" --json | python3 "$HERE/company_save.py" --json $FIELDS || fail "ktool cannot dump $1"
}

# Menu entries (x 40) and list rows (x 300, row r at y 98 + 23 r).
HIRE=98
DISMISS=127
SHOP=156
END_RECRUITING=269
TEAM=127
END_ORGANISING=213
row_y() { echo $((98 + 23 * $1)); }

# NAME | ktool save new options | edits of the save (company_edit.py) | menu entry | list row |
# message (none: no message window) | sounds from the list's opening to the next click on the menu.
# The list opens with sound 16; a refusal with a message sounds 18 and its OK 1; the full team sounds
# 1 alone, where a member joining would sound 3. The dismiss list leaves the hero out, so the
# refused unit is a hired one of the hero's class; the 13th unit of the team's list is made the
# strongest, which puts it on the row behind the hero. The hero, on the team list's first row,
# cannot leave the team. The pointer passing over rows sounds 19,
# which the check leaves out.
HOVER=19
CASES="armoury | --mercenaries 3 | armoury-full | $SHOP | 0 | 12 | 16 18 1
gold | --mercenaries 3 | gold=PRICE | $HIRE | 0 | 3 | 16 18 1
hero | --mercenaries 1 | class=2:0 | $DISMISS | 0 | 5 | 16 18 1
team | --mercenaries 12 --team 11 --phase 2 | stats=13:90 | $TEAM | 1 | none | 16 1
hero-leaves-team | --mercenaries 3 --team 2 --phase 2 | | $TEAM | 0 | 24 | 16 18 1"

# shown SHOT PICTURE FRAME [--absent]: the screenshot shows that frame at the message window's
# place (all but a few pixels that the cursor or the button may cover), or with --absent does not.
shown() {
  python3 "$HERE/message_shown.py" "$1" "$(picture "$2" "$3")" $WINDOW_X $WINDOW_Y 0.9 ${4:+"$4"} >/dev/null ||
    fail "$name: $(basename "$1") $([ -n "${4:-}" ] && echo shows || echo "does not show") frame $3 of $2"
}

run_case() {
  local name=$1 options=$2 edits=$3 entry=$4 row=$5 message=$6 expected=$7
  local dir="$WORK/$name" save="$WORK/$name/k_save1.dat"
  make_program_dir "$dir"
  # shellcheck disable=SC2086
  "$KTOOL" save new "$dir" --hero 0 --name アレス --slot 1 $options >/dev/null
  # PRICE in an edit: a gold piece less than the first offer's price.
  local price
  price=$(($(save_field "$save" recruits.0.price) - 1))
  # shellcheck disable=SC2086
  python3 "$HERE/company_edit.py" "$save" ${edits//PRICE/$price} >/dev/null
  "$KTOOL" save check "$save" >/dev/null || fail "$name: the edited save does not pass the check"
  local phase before
  phase=$(save_field "$save" progress.phase)
  before=$(company "$save")
  local answer="" end=$END_RECRUITING
  [ "$message" = none ] || answer=$OK
  [ "$phase" = 1 ] || end=$END_ORGANISING
  run_game "$PROGRAM" "$dir" "$(open_slot1 "$PROGRAM")
click 40 $entry
wait frames 10
screenshot $WORK/$name-list.bmp
click 300 $(row_y "$row")
wait frames 10
screenshot $WORK/$name.bmp
$answer
wait frames 10
$(end_phase_and_quit "$end")"
  expect_status 0
  local sounds
  sounds=$(sed -n '/HandleBaseSceneInput/,$s/^sound play //p' "$WORK/log" | grep -vx "$HOVER" | tr '\n' ' ')
  [[ "$sounds" == "$expected 16 "* ]] || fail "$name: sounds $sounds, expected $expected and then the menu's 16"
  # Before the click no message window; after it the refusal's message, or still none.
  shown "$WORK/$name-list.bmp" mbox 0 --absent
  if [ "$message" = none ]; then
    shown "$WORK/$name.bmp" mbox 0 --absent
  else
    shown "$WORK/$name.bmp" mbox 0
    shown "$WORK/$name.bmp" mboxT "$message"
  fi
  [ "$(save_field "$save" progress.phase)" = $((phase + 1)) ] || fail "$name: the phase did not end with its save"
  local after
  after=$(company "$save")
  diff <(echo "$before") <(echo "$after") >&2 || fail "$name: the refusal changed the company"
}

while IFS='|' read -r name options edits entry row message sounds; do
  # The fields' padding goes: the sounds are compared as one text.
  # shellcheck disable=SC2086,SC2116
  run_case $name "$options" "$edits" $entry $row $message "$(echo $sounds)"
done <<< "$CASES"
