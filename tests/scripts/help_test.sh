#!/usr/bin/env bash
# Every script of scripts/ answers --help with its usage on standard output, exits 0 and does nothing
# else: each runs from a copy of scripts/ in an empty folder, which must hold nothing new afterwards (no
# build folder configured, no demo installation written).
#   tests/scripts/help_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: help_test.sh SOURCE_DIR}
failed=0
for script in "$src"/scripts/*; do
  name=$(basename "$script")
  root=$(mktemp -d)
  cp -a "$src/scripts" "$root/scripts"
  before=$(cd "$root" && find . | sort)
  status=0
  "$root/scripts/$name" --help >"$root.out" 2>"$root.err" </dev/null || status=$?
  after=$(cd "$root" && find . | sort)
  first=$(head -n 1 "$root.out")
  problem=""
  if [ "$status" -ne 0 ]; then
    problem="exit status $status"
  elif [[ "$first" != "usage: scripts/$name"* ]]; then
    problem="first line is not its usage: '$first'"
  elif [ -s "$root.err" ]; then
    problem="wrote to standard error: $(head -n 3 "$root.err")"
  elif [ "$before" != "$after" ]; then
    problem="made files: $(comm -13 <(echo "$before") <(echo "$after") | head -n 5 | tr '\n' ' ')"
  fi
  if [ -n "$problem" ]; then
    echo "scripts/$name --help: $problem"
    failed=1
  else
    echo "scripts/$name --help: $first"
  fi
  rm -rf "$root" "$root.out" "$root.err"
done
exit $failed
