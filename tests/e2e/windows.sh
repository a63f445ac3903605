#!/usr/bin/env bash
# End-to-end pictures of the four windows and the open dialog: the intro
# while it shows, the main window with an entry selected, the settings and
# the info window (no title, each closed with its own button). Qt's own
# texts in the open dialog are German ("Suchen in:", "Dateiname:",
# "Abbrechen"): kept in its picture.
#
#   windows.sh VELMORA_EXE SAMPLE.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

# Wine fills its dialog's folder tree (the left pane, this area of Wine's
# dialog) last.
dialog_drawn() {
  [[ $exe == *.exe ]] || return 0
  area_darker "$1" 140x80+10+45 0.98
}
# Called by run_dialog once the dialog is up.
dialog_shown() {
  wait_for 10 "the dialog to be drawn" dialog_drawn "$1"
  shot "$1" "${shot_prefix}open-dialog"
}

start_program
# The intro shows for about 1.5 s; catch it while it is there.
wait_for 10 "the intro window" window_of_size "$size_intro"
shot "$(window_of_size "$size_intro")" "${shot_prefix}intro"

open_main_window
load_input
click "$main" "$at_list_row3"
shot "$main" "${shot_prefix}main"

click "$main" "$at_settings_button"
wait_for 10 "the settings window" window_of_size "$size_settings"
settings=$(window_of_size "$size_settings")
expect_title "$settings" "$title_settings"
shot "$settings" "${shot_prefix}settings"
click "$settings" "$at_settings_cancel" # "Abbrechen"
wait_for 10 "the settings window to close" no_window_of_size "$size_settings"

click "$main" "$at_info_button"
wait_for 10 "the info window" window_of_size "$size_info"
info=$(window_of_size "$size_info")
expect_title "$info" "$title_info"
shot "$info" "${shot_prefix}info"
click "$info" "$at_info_close" # "Schließen"
wait_for 10 "the info window to close" no_window_of_size "$size_info"
finish windows
