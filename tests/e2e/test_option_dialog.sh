#!/usr/bin/env bash
# The OPTION dialog at start-up, answered by the script: the options file and the window follow it.
source "$(dirname "$0")/lib.sh"

opt_byte() { od -An -tx1 "$1/k_opt.sys" | tr -d ' \n'; }

# No options file: the boxes start from 3; two times zoom gives 0x23 and a 1280x960 client area.
dir="$WORK/zoom"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 check 1018 on
dialog 103 press 1
wait frames 3
quit"
expect_status 0
expect_log 'dialog 103 title="Kestrelmoor裏技ツールNew Ver 1.4U" 1002=on 1003=on 1018=on 1004=off 1017=off 1019="" result=1'
expect_log "window 1280x960"
[ "$(opt_byte "$dir")" = "23" ] || fail "k_opt.sys holds $(opt_byte "$dir"), expected 23"

# Ctrl held on OK asks about full screen; answered OK the game starts in full screen at zoom one.
# The script's lines act where they stand: Ctrl goes up only after the question is answered.
dir="$WORK/fullscreen"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 check 1018 on
key down ctrl
dialog 103 press 1
answer ok
key up ctrl
wait frames 3
quit"
expect_status 0
expect_log "msgbox type=0x42"
expect_log "フルスクリーンで起動しますか？"
expect_log "window fullscreen"
expect_no_log "window 1280x960"
expect_no_log "unused answer"
[ "$(opt_byte "$dir")" = "17" ] || fail "k_opt.sys holds $(opt_byte "$dir"), expected 17"

# Ctrl let go before OK: no question.
dir="$WORK/ctrl-released"
make_program_dir "$dir"
run_game kestrel2x "$dir" "dialog 103 check 1018 on
key down ctrl
key up ctrl
dialog 103 press 1
wait frames 3
quit"
expect_status 0
expect_no_log "msgbox"
expect_log "window 1280x960"
[ "$(opt_byte "$dir")" = "23" ] || fail "k_opt.sys holds $(opt_byte "$dir"), expected 23"

# Cancel keeps the stored byte; three times zoom. Game I names itself in the title.
dir="$WORK/cancel"
make_program_dir "$dir"
printf '\x39' > "$dir/k_opt.sys"
run_game kestrel1 "$dir" "dialog 103 check 1002 off
dialog 103 press 2
wait frames 3
quit"
expect_status 0
expect_log 'dialog 103 title="Kestrelmoor Lumenhold Ver 1.4" 1002=off 1003=off 1018=off 1004=on 1017=on 1019="" result=-1'
expect_log "window 1920x1440"
[ "$(opt_byte "$dir")" = "39" ] || fail "k_opt.sys holds $(opt_byte "$dir"), expected 39"

# A script without lines for the dialog ends the run with status 3, as an unanswered box does.
dir="$WORK/unanswered"
make_program_dir "$dir"
run_game kestrel2 "$dir" "wait frames 3
quit"
expect_status 3
expect_log 'dialog 103 title="Kestrelmoor Lumenhold Ver 1.4" 1002=on 1003=on 1018=off 1004=off 1017=off 1019="" result=-1'
expect_log "no answer"
echo "1 passed, 0 failed"
