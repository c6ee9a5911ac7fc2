#!/usr/bin/env bash
# Two programs trade on loopback, started from their command lines or from the SYSTEM dialog.
set -euo pipefail
exec python3 "$(dirname "$0")/trade_loopback.py"
