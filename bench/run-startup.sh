#!/usr/bin/env bash
# Runs the start-up benchmark for the suite and for a minimal Qt window, each
# several times alternately, and prints medians and the suite/minimal ratios.
# Usage: bench/run-startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-9}
bin="$build/bin/torvane_bench_startup"
[ -x "$bin" ] || { echo "Build $bin first (cmake --build $build --target torvane_bench_startup)." >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

declare -a suite_ms suite_kib minimal_ms minimal_kib
for _ in $(seq "$runs"); do
  for mode in suite minimal; do
    out=$("$bin" "$mode")
    ms=$(awk '/^shown_ms/ {print $2}' <<<"$out")
    kib=$(awk '/^rss_kib/ {print $2}' <<<"$out")
    if [ "$mode" = suite ]; then suite_ms+=("$ms"); suite_kib+=("$kib"); else minimal_ms+=("$ms"); minimal_kib+=("$kib"); fi
  done
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
sm=$(median "${suite_ms[@]}"); mm=$(median "${minimal_ms[@]}")
sk=$(median "${suite_kib[@]}"); mk=$(median "${minimal_kib[@]}")
printf 'start-up to first window shown: suite %.1f ms, minimal %.1f ms, ratio %.2f (target <= 1.00)\n' "$sm" "$mm" "$(awk -v a="$sm" -v b="$mm" 'BEGIN {print a / b}')"
printf 'resident memory, main window idle: suite %d KiB, minimal %d KiB, ratio %.2f (target <= 1.15)\n' "$sk" "$mk" "$(awk -v a="$sk" -v b="$mk" 'BEGIN {print a / b}')"
