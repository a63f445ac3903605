#!/usr/bin/env bash
# Builds the Windows program on Debian: the static Qt for MinGW-w64 when it is
# not in its cache yet (scripts/build-qt-mingw.sh), then velmora.exe linked
# statically (no Qt or MinGW DLL beside it) with the console programs
# velmora-check.exe and velmora-import.exe, and the portable zip with all
# three, an empty ns folder, README.md and LICENSE.
#
# Usage: scripts/build-windows.sh [build folder]   (default build/windows)
# Environment: VELMORA_QT_CACHE (see build-qt-mingw.sh); VELMORA_WINDOWS_TESTS=ON
# also builds the tests (tests/windows/test-under-wine.sh does);
# VELMORA_WERROR=ON turns warnings into errors.
# Prints the zip's path on its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/windows}"

qt_prefix=$(bash "$root/scripts/build-qt-mingw.sh" | tail -n 1)

echo "== velmora.exe (MinGW-w64, static Qt from $qt_prefix)" >&2
# Qt's own toolchain file finds the static Qt and the host tools (moc, rcc,
# uic of Debian's Qt) and hands over to the project's MinGW toolchain.
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS="${VELMORA_WINDOWS_TESTS:-OFF}" \
  -DVELMORA_GTEST_FROM_SOURCE=ON -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora velmora-check velmora-import >&2

# Self-contained: each program imports only DLLs that every Windows has.
# velmora.exe is a GUI program, which opens no console window; velmora-check.exe
# and velmora-import.exe console programs.
check_program() {
  local exe=$1 subsystem=$2 headers imports
  headers=$(x86_64-w64-mingw32-objdump -p "$exe")
  imports=$(echo "$headers" | awk '/DLL Name:/ {print $3}')
  if grep -qiE '^(qt6|libgcc|libstdc|libwinpthread)' <<<"$imports"; then
    echo "$(basename "$exe") needs DLLs that do not come with Windows:" >&2
    echo "$imports" >&2
    exit 1
  fi
  if ! grep -q "^Subsystem.*($subsystem)" <<<"$headers"; then
    echo "$(basename "$exe") is not a $subsystem program: $(echo "$headers" | grep '^Subsystem')" >&2
    exit 1
  fi
}
check_program "$build/app/velmora.exe" "Windows GUI"
check_program "$build/app/check/velmora-check.exe" "Windows CUI"
check_program "$build/app/import/velmora-import.exe" "Windows CUI"

(cd "$build" && cpack -G ZIP) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
zip_file=$(find "$build" -maxdepth 1 -name 'velmora-*-windows-*.zip' -newer "$build/app/velmora.exe" | head -n 1)
[ -n "$zip_file" ] || { cat "$build/cpack.log" >&2; exit 1; }
echo "$zip_file"
