#!/usr/bin/env bash
# End-to-end with the sample: the third entry edited through its name, a
# bold box and a symbol button, saved; the saved bytes are the expected ones.
#
#   sample.sh VELMORA_EXE SAMPLE.hof EXPECTED.hof
set -euo pipefail
expected=$3
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

start_program
open_main_window
load_input
# Step 2: the third entry ("Hauptbahnhof"), "Fett" of line 2, " Nord" typed
# at the end of the name, "+ µ" beside line 1.
click "$main" "$at_list_row3"
click "$main" "$at_bold2"
click "$main" "$at_name_field"
xdotool key End
xdotool type --delay 20 " Nord"
click "$main" "$at_messe1"
save_as_new
expect_saved "$expected"
finish sample
