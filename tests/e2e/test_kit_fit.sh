#!/usr/bin/env bash
# The data kit's pictures and texts fit the room the screens give them: the hand pointer's tip, the
# dungeon's controls message, the function-key labels beside the list rows, the bands that light a
# list row and the records page's counter labels, in both games' data.
set -euo pipefail
exec python3 "$(dirname "$0")/kit_fit.py"
