#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers, and runs every test;
# then builds the fuzz targets with clang and runs each for a short, bounded time on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWENDREL_SANITIZE=ON >/dev/null
cmake --build build/asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

# Fuzz targets (libFuzzer, clang) in a build of their own. New inputs go to build/fuzz/corpus, and an
# input that breaks a target to build/fuzz/crashes, where it can be replayed: build/fuzz/.../fuzz_X FILE.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DWENDREL_SANITIZE=ON -DWENDREL_FUZZ=ON -DWENDREL_BENCH=OFF >/dev/null
cmake --build build/fuzz --target wendrel_fuzzers
mkdir -p build/fuzz/crashes
for target in settings_box driver_script data_db; do
  mkdir -p "build/fuzz/corpus/$target"
  if ! "build/fuzz/tools/reliability/fuzz_$target" -max_total_time="${WENDREL_FUZZ_SECONDS:-20}" \
      -artifact_prefix="build/fuzz/crashes/$target-" "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" \
      >"build/fuzz/$target.log" 2>&1; then
    tail -n 40 "build/fuzz/$target.log"
    echo "fuzz target $target failed; see build/fuzz/$target.log and build/fuzz/crashes"
    exit 1
  fi
  echo "fuzz target $target: $(grep -E '^Done [0-9]+ runs' "build/fuzz/$target.log")"
done
