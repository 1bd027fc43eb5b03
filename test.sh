#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the suite twice
# (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every C++ file of the project stands as clang-format writes it.
echo "== format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

run_suite() { # <build dir> <cmake options...>
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja -DTORVANE_TESTS=ON -DTORVANE_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
}

run_suite build/release -DCMAKE_BUILD_TYPE=Release -DTORVANE_SANITIZE=OFF
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_SANITIZE=ON
echo "All tests passed (optimised and sanitised builds)."
