#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The game alone: neither the tests nor the benchmarks, nor what they need.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDREL_TESTS=OFF -DWENDREL_BENCH=OFF >/dev/null
cmake --build build/release --target wendrel
exec ./build/release/wendrel "$@"
