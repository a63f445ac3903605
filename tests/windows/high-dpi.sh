#!/usr/bin/env bash
# velmora.exe on a display at 150 %, in the Wine session of test-under-wine.sh
# started at 144 dpi: Qt scales the whole pixel layout, so the main and the
# settings window come up one and a half times their size (a screenshot of
# each goes to $VELMORA_SCREENSHOT_DIR when it is set).
#
#   high-dpi.sh VELMORA_EXE
set -euo pipefail

exe=$1

# shellcheck source=wine-test.sh
. "$(dirname "$0")/wine-test.sh"

mkdir -p "$work/prog/ns"
cp "$exe" "$work/prog/velmora.exe"
"$wine" "$work/prog/velmora.exe" >"$work/app.log" 2>&1 &
app_pid=$!

# scaled_window W H: the visible window of 1.5 times W x H (Qt rounds the
# half pixel either way).
scaled_window() {
  local id size width height
  for id in $(xdotool search --onlyvisible --classname . 2>/dev/null); do
    size=$(window_size "$id")
    width=${size%x*}
    height=${size#*x}
    if [ $((width * 2 - $1 * 3)) -ge -2 ] && [ $((width * 2 - $1 * 3)) -le 2 ] &&
      [ $((height * 2 - $2 * 3)) -ge -2 ] && [ $((height * 2 - $2 * 3)) -le 2 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
no_scaled_window() { ! scaled_window "$1" "$2"; }

wait_for 20 "the main window at 150 %" scaled_window 1065 813
wait_for 10 "the intro window to go" no_scaled_window 596 441
main=$(scaled_window 1065 813)
# pixel_is WINDOW X Y COLOUR: the window as the screen shows it.
pixel_is() {
  [ "$(import -window "$1" -crop "1x1+$2+$3" +repage -format '%[pixel:p{0,0}]' info: 2>/dev/null)" = "$4" ]
}
# Drawn at 150 %: the accent band (300, 135 at 100 %) and the white entry
# box (600, 450), where the intro lay over it before.
wait_for 10 "the main window's accent band" pixel_is "$main" 450 202 'srgb(24,151,188)'
wait_for 10 "the main window drawn where the intro was" pixel_is "$main" 900 675 'srgb(255,255,255)'
shot "$main" windows-main-150
focus "$main"
# "Einstellungen", at 1.5 times its place.
click "$main" 86 257
wait_for 10 "the settings window at 150 %" scaled_window 571 713
shot "$(scaled_window 571 713)" windows-settings-150
click "$(scaled_window 571 713)" 126 1017 # "Abbrechen"
wait_for 10 "the settings window to close" no_scaled_window 571 713
close_wine_program "$main"

echo "PASS: 150 %"
