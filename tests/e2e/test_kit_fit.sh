#!/usr/bin/env bash
# The data kit's pictures and texts fit the room the screens give them: the hand pointer's tip and
# the dungeon's controls message, in both games' data.
set -euo pipefail
exec python3 "$(dirname "$0")/kit_fit.py"
