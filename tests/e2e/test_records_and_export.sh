#!/usr/bin/env bash
# The tools edition on a loaded company: the records page over the roster (the roster comes back as
# it was), then the SYSTEM dialog's party export: the page and the logo beside it, the question, and
# the page handed to the desktop's opener.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
here=$(dirname "$0")

dir="$WORK/game"
make_program_dir "$dir"
"$KESTREL_TOOLS/ktool" save new "$dir" --hero 0 --name "アレス" --slot 1 --mercenaries 8 >/dev/null

run_game kestrel2x "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
answer ok
wait task HandleBaseSceneInput 8000
wait frames 30
screenshot $WORK/before.bmp
click 40 20
wait frames 40
screenshot $WORK/records.bmp
click 300 300
wait frames 30
screenshot $WORK/after.bmp
click 600 20
dialog 104 press 1020
answer yes
wait frames 30
quit"
expect_status 0

# The records page: opened with sound 1, closed with the page sound and 16; the list's rows show
# the page, and afterwards the roster as before (the rows' names, away from the pointer and the
# highlight of the row under it).
grep -A2 -x "sound play 1" "$WORK/log" | grep -q "sound play 16" || fail "the records page did not open and close"
python3 - "$WORK/before.bmp" "$WORK/records.bmp" "$WORK/after.bmp" <<'PY' || fail "the records page or the list after it is wrong"
import sys
def area(path):
    data = open(path, "rb").read()
    start = int.from_bytes(data[10:14], "little")
    rows = [data[start + (479 - y) * 640 + 150:start + (479 - y) * 640 + 290] for y in range(112, 292)]
    return b"".join(rows)
before, records, after = (area(p) for p in sys.argv[1:])
assert records != before, "the records page was not drawn"
assert after == before, "the list window did not come back as it was"
PY

# The party page of slot 1 with the logo, the question, and the page opened by path.
page="$dir/html/km2_1.htm"
[ -f "$page" ] || fail "no party page"
[ "$(head -c 6 "$dir/html/k2_logo.gif")" = "GIF89a" ] || fail "the logo was not copied out of the archive"
expect_log 'msgbox type=0x41'
expect_log "open $page"
python3 "$here/../fixtures/party_page/check_page.py" "$page" "https://kestrelmoor.example/" "アレス" ||
  fail "the party page does not parse as expected"
echo "ok"
