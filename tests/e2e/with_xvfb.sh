#!/usr/bin/env bash
# with_xvfb.sh SCREEN COMMAND...: runs the command under a new Xvfb server with one screen of
# SCREEN (WIDTHxHEIGHTxDEPTH) and answers its status. The server does not reset when its last client
# leaves, as it would by default: while it resets it refuses connections, and a program started just
# after the last one quit (openbox after a game) could not open the display. The command starts only
# once the server answers; a server that never does (its display number still held by a server that
# another test was shutting down) is given up for another, three times at most. In sanitizer builds
# the command runs with KESTREL_LSAN_PRELOAD preloaded (see tests/lsan_keep_libraries.c).
set -uo pipefail
screen=$1
shift
for attempt in 1 2 3; do
  status=0
  xvfb-run -a -s "-screen 0 $screen -noreset" bash -c '
    if command -v xdpyinfo > /dev/null; then
      for _ in $(seq 50); do
        xdpyinfo > /dev/null 2>&1 && break
        sleep 0.1
      done
      xdpyinfo > /dev/null 2>&1 || exit 75
    fi
    if [ -n "${KESTREL_LSAN_PRELOAD:-}" ]; then export LD_PRELOAD=$KESTREL_LSAN_PRELOAD; fi
    exec "$@"' with_xvfb "$@" || status=$?
  [ "$status" -eq 75 ] || exit "$status"
  echo "with_xvfb: the X server on try $attempt did not answer" >&2
done
exit 1
