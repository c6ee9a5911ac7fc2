#!/usr/bin/env bash
# A test peer's offers cross the program's trade request; both sides must end in one state.
set -euo pipefail
exec python3 "$(dirname "$0")/trade_crossing.py"
