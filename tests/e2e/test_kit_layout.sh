#!/usr/bin/env bash
# The data kit's pictures stand clear of the texts and pictures the screens draw beside them: the
# dungeon's first-visit help, the member cards, the treasure notice's badges, game II's save slots,
# the start-floor list's column headings, the hero choice's spinning figure inside its panel, and the
# phase-3 map's woods and game II's cave mouth in the place the game takes its click.
set -euo pipefail
exec python3 "$(dirname "$0")/kit_layout.py"
