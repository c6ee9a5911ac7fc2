#!/usr/bin/env bash
# The rare-weapon dialog and its table are built into the tools edition alone: the regular edition
# and game I define none of their symbols, the tools edition defines them all.
set -uo pipefail
: "${KESTREL_BIN:?the folder of the built programs}"

defined() {
  nm -C --defined-only "$KESTREL_BIN/$1" > "$work/symbols" || { echo "FAIL: nm cannot read $1"; exit 1; }
  grep -oE 'ShowRareWeaponDialog|BuildRareWeapon|g_rareWeapons|g_rareWeaponCount' "$work/symbols" |
    LC_ALL=C sort -u | paste -sd ' ' -
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
# program | the symbols it defines
while IFS='|' read -r program want; do
  got=$(defined "$program")
  if [ "$got" != "$want" ]; then
    echo "FAIL: $program defines [$got], expected [$want]"
    fail=1
  fi
done <<'CASES'
kestrel2x|BuildRareWeapon ShowRareWeaponDialog g_rareWeaponCount g_rareWeapons
kestrel2|
kestrel1|
CASES
exit $fail
