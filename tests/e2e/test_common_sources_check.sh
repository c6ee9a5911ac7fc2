#!/usr/bin/env bash
# The check that runs before the sources compiled once for every program: a source that asks for an
# edition, itself or through a header at any depth, stops the build with its name and the line that
# asks; sources that ask for none pass and leave the stamp with every file read as its dependencies.
# Each case is a small tree in a scratch folder; its first file is the one listed as compiled once.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/cmake/CheckCommonSources.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail=0
# files as path=text with \n for new lines, separated by ^ | exit status | text the output
# must hold (for a pass: a file the dependencies must name)
while IFS='|' read -r files want expect; do
  tree="$work/tree"
  rm -rf "$tree" && mkdir -p "$tree"
  first=
  IFS='^' read -ra entries <<< "$files"
  for entry in "${entries[@]}"; do
    path=${entry%%=*}
    mkdir -p "$tree/$(dirname "$path")"
    printf "${entry#*=}\n" > "$tree/$path"
    [ -n "$first" ] || first=$tree/$path
  done
  echo "$first" > "$work/list"
  rm -f "$work/stamp" "$work/stamp.d"
  out=$(cmake -DROOT="$tree" -DSOURCES_FILE="$work/list" -DSTAMP="$work/stamp" -P "$check" 2>&1)
  got=$?
  if [ "$got" -ne 0 ]; then got=1; fi
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $files: exit $got, expected $want"
    echo "$out"
    fail=1
  elif [ "$want" -eq 1 ] && ! grep -qF -- "$expect" <<< "$out"; then
    echo "FAIL: $files: the output does not say \"$expect\":"
    echo "$out"
    fail=1
  elif [ "$want" -eq 0 ] && { [ ! -f "$work/stamp" ] || ! grep -qF -- "$tree/$expect" "$work/stamp.d"; }; then
    echo "FAIL: $files: no stamp, or its dependencies do not name $expect"
    fail=1
  fi
done <<'CASES'
game/a.cpp=int a;\n#if KESTREL_GAME == 1\n#endif|1|game/a.cpp: #if KESTREL_GAME == 1
game/a.cpp=#include "game/b.h"^game/b.h=#include "game/c.h"^game/c.h=#if TOOLS_EDITION\n#endif|1|game/a.cpp, through game/c.h: #if TOOLS_EDITION
game/a.cpp=#include "b.h"^game/b.h=constexpr int kGame = KESTREL_GAME;|1|game/a.cpp, through game/b.h: constexpr int kGame = KESTREL_GAME;
game/a.cpp=#include "game/b.h"^game/b.h=#pragma once\n#include "game/b.h"\n#include "game/c.h"^game/c.h=int c;|0|game/c.h
game/a.cpp=#include "game/missing.h"\n#include <vector>|0|game/a.cpp
CASES
exit $fail
