#!/usr/bin/env bash
# The roster of the tools edition on a loaded company of 17: its rows with class icons, the second
# page with the five units left, the skill column set with its personality icons, and a row click
# that opens the unit's detail page.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"

# pixel FILE X Y: the colour index of a pixel of an 8-bit 640x480 screenshot (rows stored bottom-up).
pixel() {
  od -An -tu1 -j $((1078 + (479 - $3) * 640 + $2)) -N1 "$1" | tr -d ' '
}

dir="$WORK/game"
make_program_dir "$dir"
"$KESTREL_TOOLS/ktool" save new "$dir" --hero 0 --name "アレス" --slot 1 --mercenaries 16 >/dev/null

run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait frames 100
click 150 110
answer ok
wait task HandleBaseSceneInput 8000
wait frames 30
screenshot $WORK/page1.bmp
click 336 67
wait frames 10
screenshot $WORK/skills.bmp
click 600 62
wait frames 10
screenshot $WORK/page2.bmp
click 300 95
wait frames 20
screenshot $WORK/detail.bmp
quit"
expect_status 0

knight=70   # the knight's class icon (yellow)
warrior=54  # the warrior's class icon (red: ramp 3 of the stand-in palette, position 6)
[ "$(pixel "$WORK/page1.bmp" 122 89)" -eq $knight ] || fail "the hero is not on the first row"
[ "$(pixel "$WORK/page1.bmp" 122 $((89 + 23 * 11)))" -eq $warrior ] || fail "the first page has no twelfth row"
[ "$(pixel "$WORK/page2.bmp" 122 $((89 + 23 * 4)))" -eq $warrior ] || fail "the second page has no fifth row"
[ "$(pixel "$WORK/page2.bmp" 122 $((89 + 23 * 5)))" -ne $warrior ] || fail "the second page has a sixth row"
[ "$(pixel "$WORK/page1.bmp" 498 89)" -ne 69 ] || fail "the FORCE columns show a personality icon"
[ "$(pixel "$WORK/skills.bmp" 498 89)" -eq 69 ] || fail "the skill columns show no personality icon for the hero"
[ "$(pixel "$WORK/detail.bmp" 489 100)" -eq 139 ] || fail "a row click does not open the detail page"
expect_log "sound play 16"
