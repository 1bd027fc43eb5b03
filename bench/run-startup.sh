#!/usr/bin/env bash
# Runs the start-up benchmark for the suite and for a minimal Qt window, each
# several times alternately, and prints medians and the suite/minimal ratios.
# The suite is measured unused, with the calculator's school mode used once
# and its window closed again ("school"), and used once with the window still
# open ("school-open").
# Usage: bench/run-startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-9}
bin="$build/bin/torvane_bench_startup"
[ -x "$bin" ] || { echo "Build $bin first (cmake --build $build --target torvane_bench_startup)." >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

modes=(suite minimal school school-open)
declare -A ms kib
for _ in $(seq "$runs"); do
  for mode in "${modes[@]}"; do
    out=$("$bin" "$mode" 2>/dev/null)
    ms[$mode]+=" $(awk '/^shown_ms/ {print $2}' <<<"$out")"
    kib[$mode]+=" $(awk '/^rss_kib/ {print $2}' <<<"$out")"
  done
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# shellcheck disable=SC2086 # the lists are split on purpose
sm=$(median ${ms[suite]}); mm=$(median ${ms[minimal]})
# shellcheck disable=SC2086
mk=$(median ${kib[minimal]})
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }
printf 'start-up to first window shown: suite %.1f ms, minimal %.1f ms, ratio %.2f (target <= 1.00)\n' "$sm" "$mm" "$(ratio "$sm" "$mm")"
for mode in suite school school-open; do
  # shellcheck disable=SC2086
  k=$(median ${kib[$mode]})
  case $mode in
    suite) what='main window idle' ;;
    school) what='school mode used once, calculator closed' ;;
    school-open) what='school mode used once, calculator open' ;;
  esac
  printf 'resident memory, %s: %d KiB, minimal %d KiB, ratio %.3f (target <= 1.15)\n' "$what" "$k" "$mk" "$(ratio "$k" "$mk")"
done
