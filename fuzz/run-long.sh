#!/usr/bin/env bash
# A long fuzz run of one target: fuzz/run-long.sh <build dir> <target> [runs] [seconds]
#   e.g. fuzz/run-long.sh build/fuzz numbertext 10000000
# The run stops after `runs` executions (10 million unless given) or, when
# `seconds` is given, after that many seconds if it comes first.
# The build dir is configured with clang++ and -DTORVANE_FUZZ=ON and has built
# fuzz_<target>. The run starts from the kept corpus and regression cases and
# keeps what it finds new in <build dir>/fuzz/<target>-long/ (merge it into the
# kept corpus with -merge=1 when it is worth keeping). A finding stops the run
# and is written to <build dir>/fuzz/<target>-long/; the script then exits
# non-zero. At the end it prints the executions per second and in total.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
target=${2:?target (numbertext, geometry, ...)}
runs=${3:-10000000}
seconds=${4:-0}
binary=$build/fuzz/fuzz_$target
work=$build/fuzz/$target-long
[[ -x $binary ]] || { echo "no $binary: build it with --target fuzz_$target" >&2; exit 2; }
mkdir -p "$work/corpus"
log=$work/run.log
start=$(date +%s)
seeds=()
for dir in "fuzz/$target/corpus" "fuzz/$target/regressions"; do
  [[ -d $dir ]] && seeds+=("$dir")
done
status=0
"$binary" -runs="$runs" -max_total_time="$seconds" -max_len=1024 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
elapsed=$(($(date +%s) - start))
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "$target: ${executions:-?} executions in ${elapsed} s, ${rate:-?} per second, exit status $status"
[[ $status -eq 0 ]] || { grep -E -A3 'property failed|ERROR|runtime error' "$log" | head -20; exit "$status"; }
