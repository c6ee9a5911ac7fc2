#!/usr/bin/env bash
# A test peer drives a waiting program through bad and broken messages.
set -euo pipefail
exec python3 "$(dirname "$0")/trade_hostile.py"
