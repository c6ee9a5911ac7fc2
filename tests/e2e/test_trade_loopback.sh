#!/usr/bin/env bash
# Two programs trade on loopback from their command lines.
set -euo pipefail
exec python3 "$(dirname "$0")/trade_loopback.py"
