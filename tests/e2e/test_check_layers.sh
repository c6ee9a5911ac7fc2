#!/usr/bin/env bash
# The layer check refuses an include that runs back up, also inside the game (game/state <-
# game/scene <- game/dungeon <- game/base, and game/state <- game/trade), and passes one that runs down. Each case is a one-file
# tree in a scratch folder.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail=0
# folder of the including file | the header it includes | expected exit status
while IFS='|' read -r folder header want; do
  rm -rf "$work/tree" && mkdir -p "$work/tree/$folder"
  printf '#include "%s"\n' "$header" > "$work/tree/$folder/a.cpp"
  bash "$check" "$work/tree" > /dev/null
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $folder including $header: exit $got, expected $want"
    fail=1
  fi
done <<'CASES'
game/state|game/dungeon/floor_tables.h|1
game/state|game/base/base_scene.h|1
game/state|game/trade/trade_net.h|1
game/state|game/state/records.h|0
game/state|engine/types.h|0
game/state|game/scene/scene_tasks.h|1
game/dungeon|game/state/dungeon_records.h|0
game/dungeon|game/scene/scene_handover.h|0
game/dungeon|game/base/base_scene.h|1
game/scene|game/state/records.h|0
game/scene|game/dungeon/dungeon_scene.h|1
game/scene|game/base/base_scene.h|1
game/scene|game/trade/trade_net.h|1
game/base|game/scene/scene_loading.h|0
game/base|game/dungeon/dungeon_scene.h|0
game/trade|game/state/records.h|0
game/trade|engine/types.h|0
game/trade|platform/socket.h|0
game/trade|game/trade/trade_net.h|0
game/trade|game/scene/scene_tasks.h|1
game/trade|game/dungeon/dungeon_scene.h|1
game/trade|game/base/base_scene.h|1
engine|game/state/records.h|1
game|program/spine.h|1
CASES
exit $fail
