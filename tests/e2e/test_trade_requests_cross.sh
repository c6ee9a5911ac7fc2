#!/usr/bin/env bash
# Two programs ask for a trade at once through a relay that holds both requests.
set -euo pipefail
exec python3 "$(dirname "$0")/trade_requests_cross.py"
