#!/usr/bin/env bash
# Fails when a text the user reads has no German or French translation: lupdate is run against
# the sources on a copy of translations/, and every message left unfinished is named.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_root"/translations/*.ts "$work"/
"$source_root/scripts/update-translations" "$work"
missing=0
for ts in "$work"/*.ts; do
  name=$(basename "$ts")
  # A message left unfinished fails whether it is new or was committed so.
  if grep -q 'type="unfinished"' "$ts"; then
    echo "translations/$name lacks translations for:"
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */  /'
    missing=1
  elif ! cmp -s "$ts" "$source_root/translations/$name"; then
    echo "translations/$name is out of date: run scripts/update-translations"
    missing=1
  fi
done
exit $missing
