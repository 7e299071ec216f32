#!/usr/bin/env bash
# scripts/run with client arguments refuses to start (exit 1, before it installs or builds anything)
# while it has no game data folder to run the client on, and says on standard error how to give one:
# no --data at all, and --data naming a folder whose share/ holds none of the game's folders. Each case
# runs from a copy of scripts/ in an empty folder, which must hold nothing new afterwards.
#   tests/scripts/run_data_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: run_data_test.sh SOURCE_DIR}
failed=0
check() {
  local name=$1 want_status=$2 want_text=$3
  shift 3
  local root
  root=$(mktemp -d)
  cp -a "$src/scripts" "$root/scripts"
  mkdir -p "$root/empty/share/notes" "$root/empty/rarir"
  local before after status=0
  before=$(cd "$root" && find . | sort)
  (cd "$root" && "$root/scripts/run" "$@") >"$root.out" 2>"$root.err" </dev/null || status=$?
  after=$(cd "$root" && find . | sort)
  local problem=""
  [ "$status" -eq "$want_status" ] || problem+="exit status $status, not $want_status; "
  grep -qF -- "$want_text" "$root.err" || problem+="standard error lacks '$want_text'; "
  grep -qF -- "scripts/demo" "$root.err" || problem+="standard error does not name scripts/demo; "
  [ "$before" = "$after" ] || problem+="made files: $(comm -13 <(echo "$before") <(echo "$after") | head -n 5 | tr '\n' ' ')"
  if [ -z "$problem" ]; then
    echo "$name: refused as it should: $(head -n 1 "$root.err")"
  else
    echo "$name: $problem (standard error: $(head -n 3 "$root.err"))"
    failed=1
  fi
  rm -rf "$root" "$root.out" "$root.err"
}
check "no data folder given" 1 "scripts/run --data FOLDER -gwsip 127.0.0.1 -gwsport 1" -gwsip 127.0.0.1 -gwsport 1
check "an installation without data" 1 "empty/share/ (none of dat/, pic/, font/, role/)" \
  --data empty -gwsip 127.0.0.1 -gwsport 1
exit $failed
