#!/usr/bin/env bash
# The party page's logos in the data kit decode as GIF pictures of their size, with the game's name
# whole inside the logo's rule.
set -euo pipefail
exec python3 "$(dirname "$0")/gif_check.py"
