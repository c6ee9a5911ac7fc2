#!/usr/bin/env bash
# Game I and game II trade on loopback from their command lines: a weapon goes from game I to game II.
set -euo pipefail
exec python3 "$(dirname "$0")/trade_game1.py"
