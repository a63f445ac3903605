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
trap session_cleanup EXIT

mkdir -p "$work/prog/ns"
cp "$exe" "$work/prog/velmora.exe"
"$wine" "$work/prog/velmora.exe" >"$work/app.log" 2>&1 &
app_pid=$!


wait_for 20 "the main window at 150 %" scaled_window "$size_main"
wait_for 10 "the intro window to go" no_scaled_window "$size_intro"
main=$(scaled_window "$size_main")
# pixel_is WINDOW "X Y" COLOUR: the window as the screen shows it.
pixel_is() {
  local x y
  read -r x y <<<"$2"
  [ "$(import -window "$1" -crop "1x1+$x+$y" +repage -format '%[pixel:p{0,0}]' info: 2>/dev/null)" = "$3" ]
}
# Drawn at 150 %: the accent band and the white entry box, where the intro
# lay over it before.
wait_for 10 "the main window's accent band" pixel_is "$main" "$(at_150 "$at_accent_band")" "$colour_accent_band"
wait_for 10 "the main window drawn where the intro was" \
  pixel_is "$main" "$(at_150 "$at_entry_white")" "$colour_entry_white"
shot "$main" windows-main-150
focus "$main"
click "$main" "$(at_150 "$at_settings_button")"
wait_for 10 "the settings window at 150 %" scaled_window "$size_settings"
shot "$(scaled_window "$size_settings")" windows-settings-150
click "$(scaled_window "$size_settings")" "$(at_150 "$at_settings_cancel")" # "Abbrechen"
wait_for 10 "the settings window to close" no_scaled_window "$size_settings"
close_wine_program "$main"

echo "PASS: 150 %"
