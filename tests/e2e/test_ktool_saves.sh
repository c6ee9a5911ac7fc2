#!/usr/bin/env bash
# ktool's save commands against an independent reader and writer of the save files, damaged files
# and a write that fails part-way.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_saves.py"
