#!/usr/bin/env bash
# End-to-end with a Czech destination file (Windows-1250): the code page
# comes up as "Mitteleuropäisch (1250)", a "ř" typed at the end of the first
# destination's name is saved as the byte F8, and every other byte stays (a
# screenshot, main-cz, goes to $VELMORA_SCREENSHOT_DIR when it is set).
#
#   czech.sh VELMORA_EXE CZECH.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

# "ř" gets a key of its own before the program starts, the key beside the
# left Shift of a European keyboard (keycode 94): xdotool would otherwise
# lend a spare key to it for the moment of the keystroke only, which Wine
# now and then reads too late and drops, and a key outside the keyboard's
# usual ones Wine gives no Windows key code at all.
if [[ $1 == *.exe ]]; then
  xmodmap -e "keycode 94 = rcaron Rcaron"
fi

start_program
open_main_window
load_input
click "$main" "$at_list_row1"
click "$main" "$at_name_field"
xdotool key End
# The letter reached the file once the unsaved mark shows; a key lost on a
# busy display is typed again.
unsaved_shown() { area_darker "$main" "$area_unsaved_mark" 0.97; }
for attempt in 1 2 3; do
  xdotool type --delay 20 "ř"
  poll_for 5 unsaved_shown && break
  echo "\"ř\" did not arrive (attempt $attempt)" >&2
done
unsaved_shown || fail "the typed ř never reached the file"
shot "$main" "${shot_prefix}main-cz"
save_as_new

# The name line is the second after the first destination header, counted
# by the program's own line rules (a lone CR ends a line too); the byte
# itself, not its UTF-8 form, is appended.
LC_ALL=C awk 'BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n" }
  !found && /^\[addterminus(_allexit)?\]$/ { found = 1; name = NR + 2 }
  NR == name { $0 = $0 "\370" } { print }
  END { if (!found) exit 1 }' "$work/in/input.hof" >"$work/expected.hof" || fail "the Czech file has no destination"
expect_saved "$work/expected.hof"
finish czech
