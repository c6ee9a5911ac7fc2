#!/usr/bin/env bash
# ktool lists and reads archives written by an independent writer; damaged ones fail cleanly.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_archives.py"
