# Shared helpers of the end-to-end tests: each test runs a program in script mode in a folder of
# its own, with the program's data beside it.
set -euo pipefail

: "${KESTREL_BIN:?the folder of the built programs}"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export KESTREL_LOCK_DIR="$WORK/lock"
mkdir -p "$KESTREL_LOCK_DIR"

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$WORK/log" ]; then
    echo "--- event log" >&2
    cat "$WORK/log" >&2
  fi
  exit 1
}

# make_program_dir DIR: the data files of the build, or empty stand-ins where the build has none.
make_program_dir() {
  local dir=$1
  mkdir -p "$dir"
  local name
  for name in data.qz7 data2.qz7 data3.qz7 DATA4.QZ7; do
    if [ -f "$KESTREL_BIN/$name" ]; then
      cp "$KESTREL_BIN/$name" "$dir/"
    else
      : > "$dir/$name"
    fi
  done
}

# run_game PROGRAM DIR SCRIPT-TEXT: runs the program with DIR as its folder; the log goes to
# $WORK/log, the exit status to $STATUS, standard error to $WORK/stderr (and on to the test's).
run_game() {
  local program=$1 dir=$2 script=$3
  printf '%s\n' "$script" > "$WORK/script"
  STATUS=0
  KESTREL_PROGRAM_DIR="$dir" KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" \
    timeout 120 "$KESTREL_BIN/$program" 2> "$WORK/stderr" || STATUS=$?
  cat "$WORK/stderr" >&2
}

expect_status() {
  [ "$STATUS" -eq "$1" ] || fail "exit status $STATUS, expected $1"
}

expect_log() {
  grep -qF -- "$1" "$WORK/log" || fail "log has no line with: $1"
}

# expect_stderr LINE: the last run wrote this whole line to standard error.
expect_stderr() {
  grep -qxF -- "$1" "$WORK/stderr" || fail "standard error has no line: $1 (it has: $(cat "$WORK/stderr"))"
}

expect_no_log() {
  if grep -qF -- "$1" "$WORK/log"; then fail "log unexpectedly has: $1"; fi
}

# wait_for_log FILE PATTERN: until a line of FILE matches the grep pattern; false after 30 s.
wait_for_log() {
  local i
  for i in $(seq 1 600); do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

# start_running_game PROGRAM DIR: the game runs in the background with DIR as its folder, holding
# the games' instance lock, until stop_running_game. Its log is $WORK/running.log.
start_running_game() {
  printf 'dialog 103 press 1\nwait frames 5\n' > "$WORK/running.script"
  for i in $(seq 1 400); do printf 'wait frames 50\n' >> "$WORK/running.script"; done
  printf 'quit\n' >> "$WORK/running.script"
  KESTREL_PROGRAM_DIR="$2" KESTREL_SCRIPT="$WORK/running.script" KESTREL_LOG="$WORK/running.log" \
    timeout 120 "$KESTREL_BIN/$1" &
  RUNNING_GAME=$!
  wait_for_log "$WORK/running.log" "^task 4" || fail "the running game did not start"
}

stop_running_game() {
  kill "$RUNNING_GAME" 2>/dev/null || true
  wait "$RUNNING_GAME" 2>/dev/null || true
}

# Screenshots (8-bit 640x480 bitmaps, rows stored bottom-up) and the save index.
# shot_pixel FILE X Y: the colour index of a pixel.
shot_pixel() {
  od -An -tu1 -j $((1078 + (479 - $3) * 640 + $2)) -N1 "$1" | tr -d ' '
}
# shot_colours FILE: how many palette indices the picture uses.
shot_colours() {
  tail -c 307200 "$1" | od -An -tu1 -v | tr -s ' ' '\n' | grep -v '^$' | sort -u | wc -l
}
# index_hero DIR SLOT: the hero-choice byte of the slot's entry in DIR's save index (0 = empty).
index_hero() {
  od -An -tu1 -j $((28 * $2 + 17)) -N1 "$1/k_index.dat" | tr -d ' '
}

# save_field FILE PATH: one value of `ktool save dump --json` of the slot file, PATH a dotted path
# of keys and list positions (progress.turn, units.0.name); fails the test when ktool cannot read it.
save_field() {
  local json
  json=$("$KESTREL_TOOLS/ktool" save dump "$1" --json) || fail "ktool cannot read $1"
  printf '%s' "$json" | python3 -c '
import json, sys
value = json.load(sys.stdin)
for key in sys.argv[1].split("."):
    value = value[int(key)] if isinstance(value, list) else value[key]
print(value)' "$2"
}

# end_phase_and_quit [MENU-Y]: the script lines that end the phase from the base's menu (its end
# entry at y 269 in phase 1, 213 in phase 2), answer the phase question with Yes, wait out the next
# phase's banner and its save, and quit.
end_phase_and_quit() {
  printf '%s\n' "click 40 ${1:-269}" "wait frames 5" "click 250 290" "wait ms 4000" "wait frames 5" "quit"
}

# type_kana N: the script lines that click the first N kana of the name entry's first block row by
# row (ア イ ウ エ オ, then カ キ ...), two frames each.
type_kana() {
  local i
  for ((i = 0; i < $1; ++i)); do
    printf '%s\n' "click $((113 + 25 * (i % 5))) $((113 + 25 * (i / 5)))" "wait frames 2"
  done
}

# game1_tutorial: the script lines that close game I's new-game tutorial pages, each once it has
# stood long enough, and wait for the base.
game1_tutorial() {
  printf '%s\n' "wait frames 150" "press enter" "wait frames 12" "press enter" "wait frames 12" "press enter" \
    "wait frames 40" "press enter" "wait frames 12" "press enter" "wait frames 40" "press enter" \
    "wait frames 200" "press enter" "wait task HandleBaseSceneInput 3000"
}

# open_slot1 PROGRAM: the opening lines of a script that loads save slot 1 from the title and waits
# for the base scene; the tools edition first shows its instructions box, answered OK.
open_slot1() {
  printf '%s\n' "dialog 103 press 1" "wait task HandleTitleInput 3000" "press enter" \
    "wait task HandleSaveSlotInput 3000" "click 120 100"
  if [ "$1" = kestrel2x ]; then echo "answer ok"; fi
  printf '%s\n' "wait task HandleBaseSceneInput 8000" "wait frames 5"
}
