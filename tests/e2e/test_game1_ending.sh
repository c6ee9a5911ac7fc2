#!/usr/bin/env bash
# Game I's ending frames drawn with the stand-in pictures: the rising title, the staff roll mid-way
# inside its window, and the last picture with the play time.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool1_ending.py"
