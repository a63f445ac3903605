#!/usr/bin/env bash
# End-to-end through the real windows: a new destination after the third
# one, its name typed over "Neues Ziel", a copy of it, the copy deleted, the
# delete undone, the copy undone and redone, saved; the saved bytes are the
# expected ones. Then the search filters the list.
#
#   entryactions.sh VELMORA_EXE SAMPLE.hof EXPECTED.hof
set -euo pipefail
expected=$3
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

start_program
open_main_window
load_input
click "$main" "$at_list_row3"
click "$main" "$at_new_entry"
# The new name is selected in its field: typing replaces it.
xdotool type --delay 20 "Messe Ost"
click "$main" "$at_duplicate"
click "$main" "$at_delete"
click "$main" "$at_undo"
click "$main" "$at_undo"
click "$main" "$at_redo"
save_as_new
expect_saved "$expected"

# The search: only the destinations whose name holds "messe", in any case.
click "$main" "$at_search"
xdotool type --delay 20 "messe"
list_below_row3_empty() { ! area_darker "$1" "$area_list_below_row3" 0.999; }
wait_for 10 "the list to show only the matches" list_below_row3_empty "$main"
shot "$main" "${shot_prefix}main-actions"
finish entryactions
