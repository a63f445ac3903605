#!/usr/bin/env bash
# End-to-end with destinations in the list form: " Nord" typed at the end of
# the name of the list's third row, saved; the saved file is the input with
# CR LF line ends and " Nord" behind that row's name (column 2), every other
# byte as it was.
#
#   listfile.sh VELMORA_EXE LIST.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

start_program
open_main_window
load_input
# The picture is taken once the name field shows the row.
name_field() { import -window "$main" -crop "$area_name_field" +repage -format '%#' info:; }
empty_name=$(name_field)
name_shown() { [ "$(name_field)" != "$empty_name" ]; }
click "$main" "$at_list_row3"
wait_for 10 "the row's name in its field" name_shown
shot "$main" "${shot_prefix}main-list"
click "$main" "$at_name_field"
xdotool key End
xdotool type --delay 20 " Nord"
save_as_new

list=$(grep -n -a -m1 -E $'^\\[addterminus_list\\][\t ]*\r?$' "$work/in/input.hof" | cut -d: -f1)
[ -n "$list" ] || fail "the real file has no destination list"
with_crlf_line_changed $((list + 3)) 'if (NF < 3) exit 1; $3 = $3 " Nord"' ||
  fail "the list's third row has no name column"
cmp -s "$work/in/input.hof" "$work/out/neu.hof" && fail "the saved file is unchanged"
expect_saved "$work/expected.hof"
finish listfile
