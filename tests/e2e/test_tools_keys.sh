#!/usr/bin/env bash
# The tools edition's keys in the base, as its instructions box tells them: Ctrl+I opens the
# rare-weapon dialog, whose transfer puts the chosen weapon into the armoury with the tools' stamp;
# R on a roster row takes a FORCE MAX unit's level cap off; N on a row renames the unit through the
# name entry. Each result is read back from the phase banner's save. The regular edition does none of
# this: Ctrl+I opens nothing and N on a row only shows the unit.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE="$(cd "$(dirname "$0")" && pwd)"

# A company of four whose hero stands at FORCE MAX (level byte 95).
new_company() {
  make_program_dir "$1"
  "$KTOOL" save new "$1" --hero 0 --name アレス --slot 1 --mercenaries 3 >/dev/null
  python3 - "$1/k_save1.dat" <<'PY'
import os, sys
sys.path.insert(0, os.environ["HERE"])
import save_format as sf
path = sys.argv[1]
data = open(path, "rb").read()
raw = bytearray(sf.read_save(data))
raw[sf.UNITS + sf.UNIT_SIZE + 67] = 95
open(path, "wb").write(sf.write_save(bytes(raw), data[20]))
PY
}
export HERE

# Roster rows (x 300): the hero on row 0, a mercenary on row 1.
HERO_ROW="click 300 95"
OTHER_ROW="click 300 118"

dir="$WORK/tools"
new_company "$dir"
run_game kestrel2x "$dir" "$(open_slot1 kestrel2x)
key down ctrl
key down i
dialog 111 select 1008 6
dialog 111 press 1
answer ok
answer ok
dialog 111 press 2
key up i
key up ctrl
wait frames 10
key down r
$HERO_ROW
answer ok
key up r
wait frames 5
key down n
$OTHER_ROW
answer ok
key up n
wait task HandleNameEntryInput 3000
wait frames 5
press backspace
wait frames 3
press enter
wait frames 3
press enter
wait task HandleBaseSceneInput 8000
wait frames 5
$(end_phase_and_quit)"
expect_status 0
expect_log 'dialog 111 title="レア武器転送" result=2'
expect_log "msgbox type=0x00 caption=\"Kestrelmoor裏技ツールNew\" text=\"武器庫へ転送しました！\""
renamed=$(sed -n 's/^msgbox .* text="\[ \(.*\) \] の名前を変更しますか？".*/\1/p' "$WORK/log")
[ -n "$renamed" ] || fail "N on a roster row did not ask to rename"

"$KTOOL" save dump "$dir/k_save1.dat" --json > "$WORK/save.json" || fail "ktool cannot dump the save"
python3 - "$WORK/save.json" "$renamed" <<'PY' || fail "the save does not show the tools' work"
import json, sys
d = json.load(open(sys.argv[1]))
renamed = sys.argv[2]
assert d["progress"]["phase"] == 2, "the phase did not end"
rare = [w for w in d["armoury"] if w["name"] == "アリエス"]
assert len(rare) == 1, "armoury %r" % [w["name"] for w in d["armoury"]]
w = rare[0]
assert (w["stamp"], w["effect"], w["power"], w["attack"], w["hit"]) == ("GILDANE", 5, 20, 60, 90), w
assert len(d["armoury"]) == 5, "the four weapons of the new company and the rare one"
units = {u["index"]: u for u in d["units"]}
assert units[1]["level"] == 81, "the hero's level cap is still on: level %d" % units[1]["level"]
names = [u["name"] for u in d["units"] if u["index"] <= 37]
assert renamed[:-1] in names and renamed not in names, "no %s renamed to %s: %r" % (renamed, renamed[:-1], names)
PY

# The regular edition: the same keys open nothing and ask nothing; a row click with N or R held only
# shows the unit's detail page, closed by the next click.
dir="$WORK/regular"
new_company "$dir"
names=$(python3 "$HERE/company_save.py" "$dir/k_save1.dat" hired)
run_game kestrel2 "$dir" "$(open_slot1 kestrel2)
key down ctrl
key down i
wait frames 10
key up i
key up ctrl
key down n
$OTHER_ROW
wait frames 10
key up n
click 300 300
wait frames 10
key down r
$HERO_ROW
wait frames 10
key up r
click 300 300
wait frames 10
$(end_phase_and_quit)"
expect_status 0
! grep -q "^dialog 111" "$WORK/log" || fail "the regular edition opened the rare-weapon dialog"
! grep -q "^msgbox" "$WORK/log" || fail "the regular edition asked about a roster row"
"$KTOOL" save dump "$dir/k_save1.dat" --json > "$WORK/save.json" || fail "ktool cannot dump the save"
python3 - "$WORK/save.json" "アレス $names" <<'PY' || fail "the regular edition changed the company"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["progress"]["phase"] == 2, "the phase did not end"
assert [w["stamp"] for w in d["armoury"]] == ["KESTREL-STAMP"] * 4, d["armoury"]
units = {u["index"]: u for u in d["units"]}
assert units[1]["level"] == 96, units[1]["level"]
assert " ".join(u["name"] for u in d["units"] if u["index"] <= 37) == sys.argv[2]
PY
echo "ok"
