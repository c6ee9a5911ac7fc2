#!/usr/bin/env bash
# ktool floor --game 1 runs game I's floor generator: the same floor on every run, and game I's
# unfought boss floor shut by a gate block at both ends.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_floor_game1.py"
