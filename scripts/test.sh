#!/usr/bin/env bash
# Sets up, checks the source format, builds and runs every test: the model,
# real-file round trips, the windows (offscreen and under Xvfb), the model
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the Windows
# program under Wine, and a short fuzz run; clang-tidy over the sources
# before the last tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
# Every build here treats a compiler warning as an error; the Windows and
# fuzz scripts read this too.
export VELMORA_WERROR=ON

echo "== Source format"
bash scripts/check-format.sh

echo "== Sanitizer build of the model (clang, ASan + UBSan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_UI=OFF -DVELMORA_WERROR=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

# The Windows program (with the static Qt for MinGW-w64, built once into its
# cache outside the clone) and its tests under Wine: the model, the windows,
# velmora.exe end to end, the behaviour only Windows shows, the zip, 150 %.
bash tests/windows/test-under-wine.sh build/windows

echo "== Fuzzing the model for a minute"
bash fuzz/run-fuzz.sh build/fuzz "${VELMORA_FUZZ_SECONDS:-60}"

echo "== Build and all tests"
# The benchmarks are built too, so that they compile and are checked.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_BENCH=ON \
  -DVELMORA_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"

echo "== clang-tidy"
# It needs the built trees' compile commands; the fuzz build brings the fuzz
# target's.
bash scripts/check-tidy.sh build/release build/fuzz

ctest --test-dir build/release --output-on-failure
