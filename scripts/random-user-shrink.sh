#!/usr/bin/env bash
# random-user-shrink.sh <action log> [build dir]
# Cuts a failing random-user action log down to a short list that still fails
# when replayed (greedy removal of ever smaller runs of actions; an action
# keeps the "answer" lines that follow it). Prints the list; build dir
# build/sanitize unless told.
set -uo pipefail
cd "$(dirname "$0")/.."
log=$1
build=${2:-build/sanitize}
binary=$build/bin/tst_random_user
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

units=()
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  if [[ $line == answer\ * && ${#units[@]} -gt 0 ]]; then
    units[-1]+=$'\n'$line
  else
    units+=("$line")
  fi
done <"$log"

fails() { # the units given by index still fail
  : >"$work/try"
  for i in "$@"; do printf '%s\n' "${units[$i]}" >>"$work/try"; done
  TORVANE_RANDOM_REPLAY=$work/try timeout 300 tests/support/run-on-xvfb.sh "$binary" regressions >/dev/null 2>&1
  (($? != 0))
}

kept=("${!units[@]}")
fails "${kept[@]}" || { echo "the log does not fail when replayed" >&2; exit 1; }
chunk=$(((${#kept[@]} + 1) / 2))
while ((chunk >= 1)); do
  start=0
  while ((start < ${#kept[@]})); do
    trial=("${kept[@]:0:start}" "${kept[@]:start+chunk}")
    if ((${#trial[@]} > 0)) && fails "${trial[@]}"; then
      kept=("${trial[@]}")
    else
      start=$((start + chunk))
    fi
  done
  chunk=$((chunk / 2))
done
for i in "${kept[@]}"; do printf '%s\n' "${units[$i]}"; done
