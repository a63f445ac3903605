# shellcheck shell=bash
# The shared part of the end-to-end tests: each mode's script sources it
# with the program and the destination file it loads,
#   . driver.sh VELMORA_EXE INPUT.hof
# and then drives the real program in a fresh Xvfb display as a person
# would, with xdotool: load through the real open dialog, click, tick, type,
# save through the real save dialog, confirm the message box; the saved
# bytes are compared at the end. The points, sizes and titles come from
# tests/support/layout.sh; every wait polls for the condition it needs,
# with a deadline. Screenshots go to $VELMORA_SCREENSHOT_DIR when it is set.
#
# VELMORA_EXE may be velmora.exe: the Windows program then runs under Wine,
# with Wine's own open and save dialogs, in the Wine session and display that
# tests/windows/test-under-wine.sh started (WINEPREFIX and DISPLAY); its
# screenshots are named windows-*.png, and closing its main window must end
# it with exit code 0.
#
# Gives: $work/in/input.hof (the input), $work/out (the save folder),
# shot_prefix, start_program, open_main_window (sets main), load_input,
# open_stops_trips (sets stops),
# save_as_new, expect_saved and finish; and all of tests/support/xsession.sh.

exe=$1
input=$2

# shellcheck source=../support/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
trap session_cleanup EXIT

# The program's own folder, with the ns folder its settings live in.
mkdir -p "$work/prog/ns" "$work/in" "$work/out"
cp "$input" "$work/in/input.hof"

if [[ $exe == *.exe ]]; then
  [ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || fail "velmora.exe runs in the session of tests/windows/test-under-wine.sh"
  # shellcheck source=../windows/wine-session.sh
  . "$(dirname "${BASH_SOURCE[0]}")/../windows/wine-session.sh"
  shot_prefix=windows-
  cp "$exe" "$work/prog/velmora.exe"
  # The dialogs take the Windows name of a file.
  dialog_path() { windows_path "$1"; }
  # Wine titles its folder picker itself, whatever the program asks for.
  title_map_dialog='Select Folder'
else
  shot_prefix=""
  cp "$exe" "$work/prog/velmora"
  dialog_path() { printf '%s' "$1"; }
  start_xvfb
fi

# start_program [FILE]: the program from its folder, in the background
# (app_pid); FILE (a path of this system) goes to it as its argument.
start_program() {
  local arguments=()
  [ $# -gt 0 ] && arguments=("$(dialog_path "$1")")
  if [[ $exe == *.exe ]]; then
    "$wine" "$work/prog/velmora.exe" "${arguments[@]}" >>"$work/app.log" 2>&1 &
  else
    QT_QPA_PLATFORM=xcb "$work/prog/velmora" "${arguments[@]}" >>"$work/app.log" 2>&1 &
  fi
  app_pid=$!
}

# open_main_window: waits for the main window past the intro, checks its
# title and gives it the focus; main is its window.
open_main_window() {
  main=$(wait_for_main_window)
  expect_title "$main" "$title_main"
  focus "$main"
}

# load_input: step 1, "Durchsuchen..." (Button4) and the open dialog.
load_input() {
  click "$main" "$at_open_browse"
  run_dialog "$title_open_dialog" "$(dialog_path "$work/in/input.hof")"
  # The load runs once the dialog has closed; clicks before it is done are lost.
  wait_for 10 "the destination list to fill" list_filled "$main"
}

# save_as_new: step 3, "Durchsuchen..." (Button5) and the save dialog, to
# out/neu; the name rule adds ".hof".
save_as_new() {
  click "$main" "$at_save_browse"
  run_dialog "$title_save_dialog" "$(dialog_path "$work/out/neu")"
  confirm_message "$title_saved"
  [ -f "$work/out/neu.hof" ] || fail "no file was saved"
}

# open_stops_trips: "Haltestellen und Fahrten" from the button in step 2,
# shown with its tab "Haltestellen"; stops is its window. Strg+H is the
# window tests' part. A click on the heading first makes the main window the
# active one, which Wine needs before a button takes a click.
open_stops_trips() {
  click "$main" "$at_heading"
  focus "$main"
  click "$main" "$at_stops_trips"
  wait_for 10 "the window of stops and trips" visible_window "$title_stopstrips"
  stops=$(visible_window "$title_stopstrips")
  focus "$stops"
  click "$stops" "$at_stops_tab"
}

# expect_saved EXPECTED: the saved file holds exactly these bytes.
expect_saved() {
  if ! cmp "$1" "$work/out/neu.hof"; then
    cmp -l "$1" "$work/out/neu.hof" | head -n 20 >&2 || true
    fail "the saved file differs from the expected bytes"
  fi
}

# with_crlf_line_changed LINE AWK_ACTION: the input with CR LF line ends and
# the action done on line LINE (fields split at tabs) into
# $work/expected.hof; the action may `exit 1` to refuse the line.
with_crlf_line_changed() {
  awk -v n="$1" 'BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n"; FS = OFS = "\t" } NR == n { '"$2"' } { print }' \
    "$work/in/input.hof" >"$work/expected.hof"
}

# finish MODE: the Windows program is closed as a user closes it, not
# killed, and must end with exit code 0.
finish() {
  if [[ $exe == *.exe ]]; then
    close_wine_program "$main"
  fi
  echo "PASS: $1"
}
