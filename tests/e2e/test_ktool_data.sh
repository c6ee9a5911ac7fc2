#!/usr/bin/env bash
# The data kit's archives beside the programs: their listing, the version texts, the start-up
# pictures as ktool and an independent reader see them, and the kit's determinism.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_data.py"
