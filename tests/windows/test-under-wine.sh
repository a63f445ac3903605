#!/usr/bin/env bash
# Cross-compiles the model and its tests for 64-bit Windows with MinGW-w64
# and runs them under Wine, headless, in a Wine prefix of their own that is
# removed afterwards. Exits with the tests' status.
#
# Usage: tests/windows/test-under-wine.sh [build folder]   (default build/windows)
# With VELMORA_WERROR=ON in the environment, warnings stop the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/windows}"

echo "== Windows build of the model (MinGW-w64)"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_BUILD_UI=OFF -DVELMORA_GTEST_FROM_SOURCE=ON -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" >/dev/null
# Only the model tests: they hold every Windows code path of the model.
cmake --build "$build" -j "$(nproc)" --target velmora_model_tests

# Debian installs the 64-bit loader outside PATH when wine32 is missing.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

export WINEDEBUG=-all
export WINEPREFIX
WINEPREFIX="$(mktemp -d -t velmora-wine.XXXXXX)"
# Console programs need no display, and no Mono or Gecko install dialogs.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT

echo "== Model tests under Wine"
wineserver -p
# Creates the prefix first, so its chatter stays out of the test output.
"$wine" wineboot --init >/dev/null 2>&1
status=0
"$wine" "$build/tests/velmora_model_tests.exe" --gtest_brief=1 || status=$?
exit "$status"
