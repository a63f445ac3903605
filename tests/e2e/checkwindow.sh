#!/usr/bin/env bash
# End-to-end with a real file that has faults: the check beside step 3
# opens the findings in a window of their own, beside the main window, which
# stays usable: a destination is selected while the findings stay open.
#
#   checkwindow.sh VELMORA_EXE FAULTY.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

start_program
open_main_window
load_input
click_until "$main" "$at_check_button" "the findings window" visible_window "$title_findings"
findings=$(visible_window "$title_findings")
expect_title "$findings" "$title_findings"
shot "$findings" "${shot_prefix}findings"
# Moved aside as a user would, the main window takes clicks while the
# findings stay open.
xdotool windowmove "$findings" 0 0
focus "$main"
click "$main" "$at_list_row1"
click "$main" "$at_bold1"
save_as_new
cmp -s "$work/in/input.hof" "$work/out/neu.hof" && fail "the edit did not reach the saved file"
xdotool search --onlyvisible --name "$title_findings" >/dev/null || fail "the findings window went away"
finish checkwindow
