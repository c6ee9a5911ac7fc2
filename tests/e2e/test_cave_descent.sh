#!/usr/bin/env bash
# The regular edition's cave: a cleared first floor takes the team down to the second floor without
# the base in between. A save at turn 2 in phase 3 with a team of four, trained far above the cave's
# monsters; the hero walks to the first monsters and the team fights them; then the script's test
# hook fells the rest (they flee through the maze, which a short script cannot follow), the stage is
# cleared, the descend question is answered Yes and the second floor's notice OK. The second floor
# is looked at, then left by its start gate; the base follows with the second floor booked as the
# deepest one reached in one cave visit.
source "$(dirname "$0")/lib.sh"

: "${KESTREL_TOOLS:?the folder of the built tools}"
KTOOL="$KESTREL_TOOLS/ktool"
HERE=$(cd "$(dirname "$0")" && pwd)

# shot_facts FLOOR1 FLOOR2: the number of distinct pixel values of FLOOR2, and whether the floor
# label of the status panel (bottom left) differs between the two screenshots (1) or not (0).
shot_facts() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
def pixels(path):
    d = open(path, "rb").read()
    off = struct.unpack_from("<I", d, 10)[0]
    width, height = struct.unpack_from("<ii", d, 18)
    bpp = struct.unpack_from("<H", d, 28)[0] // 8
    stride = (width * bpp + 3) & ~3
    return d[off:], width, abs(height), bpp, stride
def label(path):
    data, width, height, bpp, stride = pixels(path)
    rows = []
    for y in range(350, 368):  # screen rows of the floor label, stored bottom-up
        row = (height - 1 - y) * stride
        rows.append(data[row:row + 115 * bpp])
    return b"".join(rows)
print(len(set(pixels(sys.argv[2])[0])), int(label(sys.argv[1]) != label(sys.argv[2])))
PY
}

dir="$WORK/x"
make_program_dir "$dir"
"$KTOOL" save new "$dir" --hero 0 --name テスト --slot 1 --mercenaries 3 --team 3 --turn 2 --phase 3 >/dev/null
python3 "$HERE/strong_team.py" "$dir/k_save1.dat" 200 || fail "the save cannot be edited"
"$KTOOL" save check "$dir/k_save1.dat" >/dev/null || fail "the trained save does not pass the check"

# The walk is found by trial: the script driver's clock and calendar are virtual, so the first floor
# and its monsters are the same on every run.
run_game kestrel2 "$dir" "dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
wait task HandleBaseSceneInput 8000
wait frames 5
click 40 97
wait frames 10
press enter
wait task TickDungeonScene 8000
wait frames 10
key down kp4
wait frames 400
key up kp4
key down kp2
wait frames 150
key up kp2
key down kp4
wait frames 300
key up kp4
screenshot $WORK/floor1.bmp
hook clear-floor
wait frames 100
screenshot $WORK/question.bmp
press enter
wait frames 100
screenshot $WORK/notice.bmp
press enter
wait frames 100
screenshot $WORK/floor2.bmp
key down down
wait frames 12
key up down
wait frames 10
key down up
wait frames 12
key up up
wait frames 20
press enter
wait frames 100
click 320 240
wait frames 20
click 320 240
wait frames 20
click 320 240
wait task HandleBaseSceneInput 8000
wait frames 10
quit"
expect_status 0
expect_log "task 5 TickDungeonScene"
expect_log "hook clear-floor"
expect_no_log "unused hook"
# The monsters the team meets are fought before the hook (sound 5: a blow lands).
sed -n '/^task 5 TickDungeonScene/,/^hook clear-floor/p' "$WORK/log" | grep -q "^sound play 5$" ||
  fail "the team fought no monster before the hook"
# From the clear to the base the dungeon scene's tasks stay: the only task changes are the leaving
# of the second floor and the base's entry, and the descent's chime (sound 26) sounds on the way.
between=$(sed -n '/^hook clear-floor/,/^task 4 EnterBaseScene/p' "$WORK/log")
printf '%s\n' "$between" | grep -q "^task 4 EnterBaseScene" || fail "the base did not follow the second floor"
[ "$(printf '%s\n' "$between" | grep "^task " | tr '\n' ,)" = "task 5 none,task 4 EnterBaseScene," ] ||
  fail "a scene came between the floors"
printf '%s\n' "$between" | grep -q "^sound play 26$" || fail "no descent chime"

for shot in floor1 question notice floor2; do
  [ -f "$WORK/$shot.bmp" ] || fail "no screenshot $shot"
done
cmp -s "$WORK/floor1.bmp" "$WORK/question.bmp" && fail "the descend question is not shown"
cmp -s "$WORK/question.bmp" "$WORK/notice.bmp" && fail "the second floor's notice is not shown"
read -r colours label_changed < <(shot_facts "$WORK/floor1.bmp" "$WORK/floor2.bmp")
[ "$colours" -gt 40 ] || fail "the second floor's screenshot is nearly blank"
[ "$label_changed" = 1 ] || fail "the status panel names the same floor after the descent"

"$KTOOL" save check "$dir/k_save1.dat" >/dev/null || fail "the save does not pass the check"
for check in "progress.turn=3" "progress.phase=1" "dungeon.caveProgress.expeditions=1" \
             "dungeon.caveProgress.returns=1" "dungeon.caveProgress.deepestFloor=1" "progress.depthTotal=1"; do
  value=$(save_field "$dir/k_save1.dat" "${check%%=*}")
  [ "$value" = "${check#*=}" ] || fail "the save has ${check%%=*} = $value, not ${check#*=}"
done
