#!/usr/bin/env bash
# Builds the Debian package torvane_<version>_<arch>.deb in build/package
# (optimised, without tests) and prints how to install it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh run package
dir=build/package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANE_SANITIZE=OFF -DTORVANE_TESTS=OFF \
  -DTORVANE_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/torvane_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/torvane_*.deb)
echo "Built $deb"
echo "Install it with: sudo apt install ./$deb"
