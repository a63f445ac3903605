#!/usr/bin/env bash
# End-to-end with a real file whose trips name stops that do not exist:
# "Fichenbühl" mended in every trip from the findings window ("Überall
# ersetzen"); in "Haltestellen und Fahrten" the stop "Tierheim" renamed
# everywhere (F2) and the way back of trip 4502 made (Strg+D, Strg+R for
# "Umkehren", another "Ziel"); saved, and compared byte for byte with the
# file as these edits must leave it, made from the input below.
#
#   stopstrips.sh VELMORA_EXE Krummenaab_2020.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

start_program
open_main_window
load_input

# The findings, Fehler by line: the second is "Fichenbühl" in trip 4502.
click_until "$main" "$at_check_button" "the findings window" visible_window "$title_findings"
findings=$(visible_window "$title_findings")
xdotool windowmove "$findings" 0 0
focus "$findings"
click "$findings" "$at_findings_list"
xdotool key --clearmodifiers Home Down
click "$findings" "$at_replace_everywhere"
# Esc closes the findings, which leaves the main window's heading free.
xdotool key --clearmodifiers Escape
wait_for 10 "the findings window to close" no_visible_window "$title_findings"

open_stops_trips

# "Tierheim" renamed in the stop and every trip.
xdotool key --clearmodifiers ctrl+f
xdotool type --delay 20 "Tierheim"
xdotool key --clearmodifiers Return F2
run_dialog "$title_rename_dialog" "Tierheim Nord"
shot "$stops" "${shot_prefix}stopstrips-stops"

# The way back of trip 4502: found by the search, copied, reversed, to 109.
focus "$stops"
click "$stops" "$at_stops_tab"
xdotool key --clearmodifiers ctrl+Tab ctrl+f
xdotool type --delay 20 "4502"
xdotool key --clearmodifiers Return Down ctrl+d ctrl+r
click "$stops" "$at_trip_destination"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "109"
# The completer's list of destinations goes.
xdotool key --clearmodifiers Escape

click "$main" "$at_heading"
focus "$main"
save_as_new
# The save's message came after every key above: once the window is drawn
# again, it shows them all.
focus "$stops"
click "$stops" "$at_trips_tab"
shot "$stops" "${shot_prefix}stopstrips-trips"

# What the edits must leave: every "Fichenbühl" of a stop list is
# "Fichtenbühl"; after trip 4502 its copy with the next free route code 4503,
# destination 109 and its stops in reverse order; every "Tierheim" (the row
# of the bus stop list and each name in a stop list) "Tierheim Nord".
LC_ALL=C awk 'BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n"; FS = OFS = "\t" }
  $0 == "Fichenb\374hl" { $0 = "Fichtenb\374hl" }
  $1 == "Tierheim" { $1 = "Tierheim Nord" }
  { line[NR] = $0 }
  line[NR - 1] == "[infosystem_trip]" && $0 == "4502" { header = NR - 1 }
  END {
    if (!header) exit 1
    list = header + 1
    while (line[list] != "[infosystem_busstop_list]") list++
    count = line[list + 1]
    last = list + 1 + count
    for (i = 1; i <= NR; i++) {
      print line[i]
      if (i != last) continue
      print ""
      for (j = header; j <= list + 1; j++)
        print (j == header + 1 ? "4503" : j == header + 3 ? "109" : line[j])
      for (j = last; j > list + 1; j--) print line[j]
    }
  }' "$work/in/input.hof" >"$work/expected.hof" || fail "the file has no trip 4502"
expect_saved "$work/expected.hof"
finish stopstrips
