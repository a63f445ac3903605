#!/usr/bin/env bash
# End-to-end of a destination file for a new map: Strg+N, then in
# "Haltestellen und Fahrten" "Fahrplan einlesen..." through the real folder
# dialog, the preview taken as it stands (everything ticked, Enter for
# "Übernehmen"); saved, and compared byte for byte with what velmora-import
# writes from the same timetable into the same template, made here.
#
#   import.sh VELMORA_EXE TEMPLATE.hof TIMETABLE_FOLDER VELMORA_IMPORT [RUNNER]
#
# With a RUNNER (wine), VELMORA_IMPORT is velmora-import.exe run under it.
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"
timetable=$3
import_command=$4
runner=${5:-}

# The template is what Strg+N makes; velmora-import reads the same bytes.
status=0
$runner "$import_command" "$(dialog_path "$timetable")" "$(dialog_path "$work/in/input.hof")" \
  -o "$(dialog_path "$work/expected.hof")" >"$work/import.out" 2>&1 || status=$?
[ "$status" -le 1 ] || fail "velmora-import failed: $(cat "$work/import.out")"
grep -q '^\[infosystem_trip\]' "$work/expected.hof" || fail "velmora-import added no trip"

start_program
open_main_window
# Strg+N: the new file counts as unsaved from the start.
unsaved_shown() { area_darker "$main" "$area_unsaved_mark" 0.97; }
xdotool key --clearmodifiers ctrl+n
wait_for 10 "the new file" unsaved_shown

open_stops_trips
click "$stops" "$at_import_timetable"
run_dialog "$title_map_dialog" "$(dialog_path "$timetable")"
wait_for 10 "the preview" visible_window "$title_import_preview"
shot "$(visible_window "$title_import_preview")" "${shot_prefix}import-preview"
confirm_message "$title_import_preview"
# The first trip read from the map, found by the search and selected: its
# stops fill their list.
focus "$stops"
click "$stops" "$at_trips_tab"
xdotool key --clearmodifiers ctrl+f
xdotool type --delay 20 "1101"
xdotool key --clearmodifiers Return Down
wait_for 10 "the stops of trip 1101" area_darker "$stops" "$area_trip_stops" 0.99
shot "$stops" "${shot_prefix}import-trips"

click "$main" "$at_heading"
focus "$main"
save_as_new
expect_saved "$work/expected.hof"
finish import
