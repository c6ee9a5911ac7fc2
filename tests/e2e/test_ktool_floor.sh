#!/usr/bin/env bash
# ktool floor generates the same map for the same arguments and writes it in the cell layout.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_floor.py"
