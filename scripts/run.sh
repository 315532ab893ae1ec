#!/usr/bin/env bash
# The main job: installs what is missing, builds, and drives the RPM limiter
# plug-in through the bench host on the embedded sample Calpack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVANE_TESTS=OFF -DCALVANE_BENCH=OFF >/dev/null
cmake --build build/release
./build/release/host/calbench run PlgLim --script samples/limiter-edit.json --trace "$@"
