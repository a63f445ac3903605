#!/usr/bin/env bash
# End-to-end with a real destination file: "Fett" of line 1 of the first
# destination, saved; the saved file is the input with CR LF line ends and
# "*B" behind that matrix line.
#
#   realfile.sh VELMORA_EXE REAL.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

start_program
open_main_window
load_input
click "$main" "$at_list_row1"
click "$main" "$at_bold1"
save_as_new

header=$(grep -n -a -m1 -E $'^\\[addterminus(_allexit)?\\]\r?$' "$work/in/input.hof" | cut -d: -f1)
[ -n "$header" ] || fail "the real file has no destination"
with_crlf_line_changed $((header + 4)) '$0 = $0 "*B"'
expect_saved "$work/expected.hof"
finish realfile
