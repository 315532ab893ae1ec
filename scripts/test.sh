#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds and runs the tests
# twice (a normal build, then AddressSanitizer + UndefinedBehaviorSanitizer
# with leak checking), then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== normal build"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALVANE_WERROR=ON >/dev/null
cmake --build build/ci
ctest --test-dir build/ci --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALVANE_WERROR=ON -DCALVANE_SANITIZE=ON \
      -DCALVANE_BENCH=OFF >/dev/null
cmake --build build/asan
# The editors' fault sweeps (thousands of child runs each) run in the normal
# build only; every road they replay runs under the sanitizers in its own test.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -E 'EditorSweep\.'

echo "== fuzz targets"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCALVANE_FUZZ=ON -DCALVANE_TESTS=OFF -DCALVANE_BENCH=OFF -DCALVANE_PLUGINS=OFF >/dev/null
cmake --build build/fuzz
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  echo "-- $(basename "$target")"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$target" -max_total_time=20 -print_final_stats=0 >/dev/null 2>"build/fuzz/$(basename "$target").log" || {
    tail -50 "build/fuzz/$(basename "$target").log"; exit 1; }
done
echo "fuzz targets: no crash"
