#!/usr/bin/env bash
# ktool frame draws a played floor with the stand-in pictures: the same picture for the same
# arguments, the floor in the view and the HUD below it.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_frame.py"
