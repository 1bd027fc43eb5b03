#!/usr/bin/env bash
# random-user.sh [build dir] [first seed] [campaigns] [actions each] [clipboard]
# Long random-user campaigns over every window, each on a fresh X server of its
# own (Xvfb), one seed after the other: build dir build/sanitize (the
# AddressSanitizer + UBSan build) unless told, seeds from 1000, 20 campaigns of
# 5000 actions, clipboard "empty" at the start ("text", "picture", or "mixed"
# to take turns). Prints each campaign's actions per second and the totals. A
# campaign that fails keeps its actions in <build dir>/random-user/seed-<n>.log:
# replay it with TORVANE_RANDOM_REPLAY=<log> (test function "regressions").
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/sanitize}
first=${2:-1000}
count=${3:-20}
actions=${4:-5000}
clipboard=${5:-empty}
binary=$build/bin/tst_random_user
[[ -x $binary ]] || { echo "no $binary: build the target tst_random_user first" >&2; exit 2; }
logs=$build/random-user
mkdir -p "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
clipboards=(empty text picture)
total=0 failed=0 start=$(date +%s)
for ((seed = first; seed < first + count; ++seed)); do
  state=$clipboard
  [[ $clipboard == mixed ]] && state=${clipboards[$((seed % 3))]}
  log=$logs/seed-$seed.log
  rm -f "$log"
  output=$(TORVANE_RANDOM_SEED=$seed TORVANE_RANDOM_ACTIONS=$actions TORVANE_RANDOM_CLIPBOARD=$state \
    TORVANE_RANDOM_LOG=$log timeout 3600 tests/support/run-on-xvfb.sh "$binary" campaign 2>&1)
  status=$?
  if ((status == 0)); then
    echo "seed $seed ($state): $(sed -n 's/.*seed [0-9]*: //p' <<<"$output")"
    total=$((total + actions))
    rm -f "$log"
  else
    failed=$((failed + 1))
    echo "seed $seed ($state): FAILED (exit $status), actions in $log"
    tail -n 60 <<<"$output"
  fi
done
awk -v total="$total" -v seconds="$(($(date +%s) - start))" -v failed="$failed" 'BEGIN {
  if (seconds < 1) seconds = 1
  printf "random user: %d actions without a finding in %d s (%.1f actions per second), %d failed campaigns\n",
    total, seconds, total / seconds, failed }'
((failed == 0))
