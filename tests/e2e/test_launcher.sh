#!/usr/bin/env bash
# The launcher in script mode, from a folder with a blank in its name: each entry starts the right
# program from GMDATA with no arguments (stand-ins record how they were started) or opens the page;
# the settings file holds the last start and the next run shows it; a missing game is reported.
source "$(dirname "$0")/lib.sh"

dir="$WORK/Kestrel Folder"
mkdir -p "$dir/GMDATA" "$dir/SoundTrack"
cp "$KESTREL_BIN/kestrelmenu" "$dir/"
echo '<html></html>' > "$dir/SoundTrack/km_sound.html"
started="$WORK/started.log"
for game in kestrel1 kestrel2 kestrel2x; do
  # The stand-in adds one line: the path it was started by, its argument count and its arguments.
  printf '#!/bin/sh\n{ printf "%%s|%%s" "$0" "$#"; for a in "$@"; do printf "|%%s" "$a"; done; echo; } >> "%s"\n' \
    "$started" \
    > "$dir/GMDATA/$game"
  chmod +x "$dir/GMDATA/$game"
done

# run_menu SCRIPT-TEXT: runs the launcher of $dir (its folder comes from its own path).
run_menu() {
  printf '%s\n' "$1" > "$WORK/script"
  STATUS=0
  KESTREL_SCRIPT="$WORK/script" KESTREL_LOG="$WORK/log" timeout 60 "$dir/kestrelmenu" || STATUS=$?
}
settings() { od -An -tx1 "$dir/kmenu_sys.dat" | tr -d ' \n'; }
# wait_started N: until the stand-ins have written N lines.
wait_started() {
  for i in $(seq 1 200); do
    [ "$(cat "$started" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.05
  done
  fail "$(cat "$started" 2>/dev/null | wc -l) starts recorded, expected $1"
}

# No settings file: entry 0 is shown, and the file is written with 0. The manual and the makers'
# home page open in the browser.
run_menu "dialog 103 press 1010
dialog 103 press 1009
dialog 103 press 2"
expect_status 0
expect_log "open https://kestrelmoor.example/manual/"
expect_log "open https://kestrelmoor.example/"
expect_log 'dialog 103 title="Kestrelmoor Lumenhold - Menu" 1000=on 1001=off 1002=off 1003=off 1007="　以前の版'
expect_log 'result=255'
[ "$(settings)" = "00" ] || fail "kmenu_sys.dat holds $(settings), expected 00"

radios=(1000 1001 1002 1003)
programs=(kestrel1 kestrel2 kestrel2x)
count=0
for index in 3 2 1 0; do
  radio=${radios[$index]}
  run_menu "dialog 103 check $radio on
dialog 103 press 1
dialog 103 press 2"
  expect_status 0
  expected=$(printf '%02x' $((index << 3)))
  [ "$(settings)" = "$expected" ] || fail "entry $index: kmenu_sys.dat holds $(settings), expected $expected"
  if [ "$index" -eq 3 ]; then
    expect_log "open $dir/SoundTrack/km_sound.html"
  else
    count=$((count + 1))
    wait_started "$count"
    line=$(sed -n "${count}p" "$started")
    [ "$line" = "$dir/GMDATA/${programs[$index]}|0" ] || fail "entry $index started as: $line"
  fi
  # The next start shows the stored entry; closing keeps the byte.
  run_menu "dialog 103 press 2"
  on=$(grep -o '100[0-3]=on' "$WORK/log")
  [ "$on" = "$radio=on" ] || fail "entry $index: the next start shows $on"
  [ "$(settings)" = "$expected" ] || fail "entry $index: closing changed the byte to $(settings)"
done

# An index beyond the entries shows entry 0; bit 7 is kept when nothing starts.
printf '\xa8' > "$dir/kmenu_sys.dat"
run_menu "dialog 103 press 2"
expect_log "1000=on 1001=off 1002=off 1003=off"
[ "$(settings)" = "80" ] || fail "kmenu_sys.dat holds $(settings), expected 80"

# A game that is missing is reported and the launcher stays: the next start still works.
rm "$dir/GMDATA/kestrel1"
run_menu "dialog 103 check 1000 on
dialog 103 press 1
answer ok
dialog 103 check 1001 on
dialog 103 press 1
dialog 103 press 2"
expect_status 0
expect_log "ゲームを起動できませんでした。\n\n[ GMDATA/kestrel1 ]"
wait_started $((count + 1))
[ "$(tail -n 1 "$started")" = "$dir/GMDATA/kestrel2|0" ] || fail "the second start was: $(tail -n 1 "$started")"
[ "$(settings)" = "08" ] || fail "kmenu_sys.dat holds $(settings), expected 08"

# The build folder holds the launcher with the games in GMDATA and the page beside it.
for game in kestrel1 kestrel2 kestrel2x; do
  [ -x "$KESTREL_BIN/GMDATA/$game" ] || fail "the build has no GMDATA/$game"
done
[ -f "$KESTREL_BIN/SoundTrack/km_sound.html" ] || fail "the build has no sound-track page"
echo "1 passed, 0 failed"
