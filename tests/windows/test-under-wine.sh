#!/usr/bin/env bash
# The Windows program, built with MinGW-w64 against the static Qt, tested
# under Wine in an Xvfb display of its own: the model tests, the window tests
# (Qt Test on Qt's Windows platform), the real velmora.exe driven with
# xdotool through Wine's open and save dialogs, the portable zip, and the
# behaviour only Windows shows (file sharing, the shell, the exit code, a
# display at 150 %, small and scaled screens). One Wine prefix serves them
# all; `wineserver -k` at the end leaves no Windows process behind. Exits non-zero on the first failure.
#
# Usage: tests/windows/test-under-wine.sh [--model-only] [build folder]
#   (default build/windows); --model-only builds no Qt and runs the model
#   tests alone.
# Environment: VELMORA_WERROR=ON stops the build on a warning;
# VELMORA_SCREENSHOT_DIR receives the screenshots of the windows.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
model_only=""
if [ "${1:-}" = --model-only ]; then
  model_only=1
  shift
fi
build="${1:-$root/build/windows}"
build="$(mkdir -p "$build" && cd "$build" && pwd)"

stage_start=$SECONDS
stage() {
  echo "   ($((SECONDS - stage_start)) s)"
  stage_start=$SECONDS
  echo "== $*"
}

# shellcheck source=../support/xsession.sh
. "$root/tests/support/xsession.sh"
# shellcheck source=wine-session.sh
. "$root/tests/windows/wine-session.sh"
trap 'stop_wine; session_cleanup' EXIT

if [ -n "$model_only" ]; then
  echo "== Windows build of the model (MinGW-w64)"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_UI=OFF -DVELMORA_GTEST_FROM_SOURCE=ON \
    -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target velmora_model_tests
  echo "== Model tests under Wine"
  # Console programs only: no display.
  unset DISPLAY WAYLAND_DISPLAY
  start_wine
  run_wine "$build/tests/velmora_model_tests.exe" --gtest_brief=1 || fail "model tests"
  exit 0
fi

echo "== Windows build (MinGW-w64, static Qt)"
zip_file=$(VELMORA_WINDOWS_TESTS=ON bash "$root/scripts/build-windows.sh" "$build" | tail -n 1)
# The window tests that hold the Windows-relevant paths: start-up and fade,
# the window rule, the main window's dialogs, messages and round trip, the
# settings window (folders with "\" and drive letters) and the layout (also
# at 150 % below). The others test what does not differ from Linux.
ui_tests=(StartupTest WindowRuleTest MainWindowTest SettingsWindowTest LayoutTest UnsavedChangesTest ScreenFitTest
  ScaledLayoutTest StopsTripsWindowTest)
cmake --build "$build" -j "$(nproc)" --target velmora_model_tests velmora_test_helper "${ui_tests[@]}"

stage "Wine session (Xvfb, prefix, fonts)"
start_xvfb
start_wine 96
# The session for the scripts below; Wine starts a program and its dialogs
# slower than Linux does, so their deadlines are longer.
export DISPLAY WINEPREFIX
export VELMORA_WAIT_SCALE=${VELMORA_WAIT_SCALE:-3}

stage "Model tests under Wine"
run_wine "$build/tests/velmora_model_tests.exe" --gtest_brief=1 || fail "model tests"

stage "Window tests under Wine"
# On Qt's Windows platform, as on Windows. The display has no window manager:
# Wine, drawing the frames itself, then no longer waits for one to take each
# hidden window away (a second each).
wine_frames_by_wine on
for test in "${ui_tests[@]}"; do
  WINEQT_FORCE_STDERR_LOGGING=1 run_wine "$build/tests/ui/$test/$test.exe" -silent || fail "window test $test"
done
wine_frames_by_wine off

stage "End-to-end: velmora.exe under Wine"
bash "$root/tests/e2e/sample.sh" "$build/app/velmora.exe" "$root/examples/beispiel.hof" \
  "$root/tests/e2e/beispiel-expected.hof"
real_file="$root/../shared/data/real/landkreis-glesien.hof"
if [ -f "$real_file" ]; then
  bash "$root/tests/e2e/realfile.sh" "$build/app/velmora.exe" "$real_file"
else
  echo "SKIP: realfile (no $real_file)"
fi
czech_file="$root/../shared/data/real/corpus/Kacerov_Buse.hof"
if [ -f "$czech_file" ]; then
  bash "$root/tests/e2e/czech.sh" "$build/app/velmora.exe" "$czech_file"
else
  echo "SKIP: czech (no $czech_file)"
fi
faulty_file="$root/../shared/data/real/corpus/Krummenaab_2020.hof"
if [ -f "$faulty_file" ]; then
  bash "$root/tests/e2e/stopstrips.sh" "$build/app/velmora.exe" "$faulty_file"
else
  echo "SKIP: stopstrips (no $faulty_file)"
fi
timetable="$root/../shared/data/ttdata"
if [ -d "$timetable" ]; then
  bash "$root/tests/e2e/import.sh" "$build/app/velmora.exe" "$root/tests/import/neu.hof" "$timetable" \
    "$build/app/import/velmora-import.exe" "$wine"
else
  echo "SKIP: import (no $timetable)"
fi
bash "$root/tests/e2e/windows.sh" "$build/app/velmora.exe" "$root/examples/beispiel.hof"
bash "$root/tests/e2e/entryactions.sh" "$build/app/velmora.exe" "$root/examples/beispiel.hof" \
  "$root/tests/e2e/beispiel-actions-expected.hof"
bash "$root/tests/e2e/unsaved.sh" "$build/app/velmora.exe" "$root/examples/beispiel.hof"

stage "velmora-check.exe under Wine"
# Its lines, exit statuses, JSON and help, as UTF-8 bytes.
bash "$root/tests/check/command-test.sh" "$build/app/check/velmora-check.exe" "$wine"

stage "velmora-import.exe under Wine"
# The small map into a new file, byte for byte; its lines, exit statuses and help.
bash "$root/tests/import/command-test.sh" "$build/app/import/velmora-import.exe" "$wine"

stage "Windows behaviour: dialogs, file sharing, the shell"
bash "$root/tests/windows/windows-behaviour.sh" "$build/app/velmora.exe" "$build/tests/windows/velmora_test_helper.exe" \
  "$root/examples/beispiel.hof"

stage "The portable zip under Wine"
bash "$root/tests/package/package-test-windows.sh" "$zip_file" "$root"

stage "A display at 150 % (Wine at 144 dpi)"
stop_wine
stop_xvfb
start_xvfb 2000x1600
start_wine 144
export DISPLAY
wine_frames_by_wine on
WINEQT_FORCE_STDERR_LOGGING=1 run_wine "$build/tests/ui/LayoutTest/LayoutTest.exe" -silent ||
  fail "window test LayoutTest at 150 %"
wine_frames_by_wine off
bash "$root/tests/windows/high-dpi.sh" "$build/app/velmora.exe"

stage "Small and scaled screens (Wine at 144, 120 and 96 dpi)"
# SCREEN DPI PERCENT SCALE: the scale the rule gives the screen at that dpi,
# Wine drawing the frames as Windows does.
for run in "1920x1080 144 150 1.25" "1920x1080 120 125 1.25" "1366x768 144 150 0.85" "1366x768 120 125 0.85" \
  "1366x768 96 100 0.85"; do
  read -r screen dpi percent scale <<<"$run"
  stop_wine
  stop_xvfb
  start_xvfb "$screen"
  start_wine "$dpi"
  export DISPLAY
  wine_frames_by_wine on
  bash "$root/tests/windows/screen-fit.sh" "$build/app/velmora.exe" "$screen" "$percent" "$scale" \
    "$root/examples/beispiel.hof"
done

stage "No Windows process left"
prefix=$WINEPREFIX
stop_wine
left=$(wine_processes_in "$prefix")
[ -z "$left" ] || fail "Windows processes left after wineserver -k: $left"

stage "done"
