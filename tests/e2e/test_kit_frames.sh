#!/usr/bin/env bash
# Every frame the programs draw from the data kit's pictures is a finished picture: no empty
# placeholder, no flat colour, no card drawn only in its card's colour.
set -euo pipefail
exec python3 "$(dirname "$0")/kit_frames.py"
