#!/usr/bin/env bash
# The stand-in pictures spell the games' names as the games' own trade dialogs title them, and no
# other way (kit_names.py).
set -euo pipefail
exec python3 "$(dirname "$0")/kit_names.py"
