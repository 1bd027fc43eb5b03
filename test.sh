#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the suite twice
# (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh run test package
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every C++ file of the project stands as clang-format writes it.
echo "== format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# Every caption has a finished translation in both interface catalogues.
echo "== translations"
./scripts/check-translations.sh

run_suite() { # <build dir> <cmake options...>
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja -DTORVANE_TESTS=ON -DTORVANE_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
}

# The optimised build also compiles the benchmarks (they are run by hand).
run_suite build/release -DCMAKE_BUILD_TYPE=Release -DTORVANE_SANITIZE=OFF -DTORVANE_BENCH=ON
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_SANITIZE=ON
# Fuzz targets (clang's libFuzzer with AddressSanitizer and UBSan) over the
# logic libraries: every kept regression case and corpus input is replayed,
# then each target fuzzes for a short, fixed time from its corpus.
echo "== build/fuzz"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTORVANE_FUZZ=ON -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_all -j "$jobs"
shopt -s nullglob
for target in fuzz/*/corpus; do
  target=$(basename "$(dirname "$target")")
  binary=build/fuzz/fuzz/fuzz_$target
  work=build/fuzz/fuzz/$target-short
  rm -rf "$work" && mkdir -p "$work"
  inputs=(fuzz/"$target"/regressions/* fuzz/"$target"/corpus/*)
  "$binary" -artifact_prefix="$work/" "${inputs[@]}" >"$work/replay.log" 2>&1 ||
    { tail -n 40 "$work/replay.log"; exit 1; }
  "$binary" -max_total_time=15 -max_len=1024 -timeout=10 -print_final_stats=1 -artifact_prefix="$work/" \
    "$work" fuzz/"$target"/corpus >"$work/fuzz.log" 2>&1 || { tail -n 40 "$work/fuzz.log"; exit 1; }
  echo "fuzz_$target: ${#inputs[@]} kept inputs replayed;" \
    "$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log") runs without a finding"
done
echo "All tests passed (optimised, sanitised and fuzz builds)."
