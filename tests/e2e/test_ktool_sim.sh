#!/usr/bin/env bash
# ktool sim plays floors the same way for the same arguments, and its checks hold on every cave floor.
set -euo pipefail
exec python3 "$(dirname "$0")/ktool_sim.py"
